// The shop's panels: sweets and coins for diamonds, and the item package cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/ShopFixture.h"

namespace {

// Opens the shop on a panel, reads its cards through card, buyButton and the helpers here, and
// taps to see what is bought or which offer appears. Sweets and coins cards come from packaged
// tables, and a tap on one buys the row or presents an offer; a package card on sale opens its
// offer straight away. Money, flags and tables that shape the cards are set before openShop,
// except where a test changes a table under an open shop.
class ShopPanels : public ShopFixture {
protected:
    // Null stands for none or for more than one, so a non-null result also proves that a single
    // offer is up.
    OfferLayer* offerShown() {
        std::vector<OfferLayer*> found = onScene<OfferLayer>();
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Sweets, coins and package cards use one widget name for their picture. A missing child and
    // one that is no ImageView both give "", since dynamic_cast yields null for either.
    std::string pictureOf(int index) {
        auto* picture = dynamic_cast<engine::ui::ImageView*>(card(index)->getChildByName("shop1_jinbi1"));
        return picture ? picture->getPicture() : "";
    }
    /// The bitmap-font numbers on a buy button (its price).
    std::vector<std::string> numbersOn(engine::Node* button) {
        std::vector<std::string> found;
        for (engine::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->isBitmapFont())
                found.push_back(label->getString());
        return found;
    }
};

// Card i shows row 3 - i, and its buy button carries that row as its tag: card 0 is row 3 with tag
// 3, card 3 is row 0 with tag 0.
TEST_F(ShopPanels, RowsComeLastFirstWithTheirPicturesAmountsAndPrices) {
    struct Row {
        const char* picture;
        const char* amount;  // get + give
        const char* price;   // diamonds
    };
    struct Case {
        int panel;
        std::vector<Row> cards;  // the packaged table from its last row to its first
    };
    const Case cases[] = {
        {ShopScene::kSweetsPanel,
         {{"UI/UI/shop_tl4.png", "x65", "75"},
          {"UI/UI/shop_tl3.png", "x25", "32"},
          {"UI/UI/shop_tl2.png", "x12", "18"},
          {"UI/UI/shop_tl1.png", "x5", "10"}}},
        {ShopScene::kCoinsPanel,
         {{"UI/UI/shop_jinbi4.png", "x36000", "110"},
          {"UI/UI/shop_jinbi3.png", "x14000", "48"},
          {"UI/UI/shop_jinbi2.png", "x5500", "22"},
          {"UI/UI/shop_jinbi1.png", "x2000", "10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        openShop(c.panel);
        ASSERT_EQ(cardCount(), c.cards.size());
        for (size_t i = 0; i < c.cards.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& row = c.cards[i];
            EXPECT_EQ(pictureOf(int(i)), row.picture);
            EXPECT_FALSE(card(int(i))->getChildByName("Image_tiao")->isVisible()) << "rows have no name strip";
            engine::Label* amount = labelIn(card(int(i)), row.amount);
            ASSERT_NE(amount, nullptr);
            engine::Node* picture = card(int(i))->getChildByName("shop1_jinbi1");
            EXPECT_EQ(amount->getPosition(), picture->getPosition() - engine::Vec2(0, 120));
            EXPECT_EQ(amount->getScale(), 1.2f);
            EXPECT_EQ(buyButton(int(i))->getTag(), int(c.cards.size() - 1 - i));
            EXPECT_EQ(numbersOn(buyButton(int(i))), (std::vector<std::string>{row.price}));
            // The diamond icon and the price sit together in the button's middle.
            engine::Sprite* icon = nullptr;
            // The left anchor, x == 0, tells the icon from other sprites on the button.
            for (engine::Node* child : buyButton(int(i))->getChildren())
                if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->getAnchorPoint().x == 0) icon = s;
            ASSERT_NE(icon, nullptr);
            // Icon and price are centred as one group. Edges at 40 and 120 have their middle at
            // 80, which is right for a button 160 wide; up to 4 units off is accepted.
            const float left = icon->getBoundingBox().getMinX();
            const float right = labelIn(buyButton(int(i)), row.price)->getBoundingBox().getMaxX();
            EXPECT_NEAR((left + right) / 2, buyButton(int(i))->getContentSize().width / 2, 4);
        }
    }
}

// Count and order follow the table, not a fixed four rows: row 1 comes first with tag 1 and 7 + 1
// = 8 sweets, then row 0 with 1 + 0 = 1.
TEST_F(ShopPanels, ATableOfTwoRowsGivesTwoCardsWithTheLastRowFirst) {
    usePackagedDataWith({{"life.json", R"({"entities":[{"entity":{"get_heart":1,"give_heart":0,"diamond":3}},
                                                       {"entity":{"get_heart":7,"give_heart":1,"diamond":9}}]})"}});
    openShop(ShopScene::kSweetsPanel);
    ASSERT_EQ(cardCount(), 2u);
    EXPECT_EQ(buyButton(0)->getTag(), 1);
    EXPECT_NE(labelIn(card(0), "x8"), nullptr);
    EXPECT_NE(labelIn(card(1), "x1"), nullptr);
}

// Having exactly the price is enough. Sweets card 3 costs 10 and gives 5, so 100 diamonds become
// 90 and 5 sweets become 10; coins card 2 costs 22 and gives 5500, so 30 diamonds become 8 and
// 1000 coins become 6500. One diamond short buys nothing and presents an offer.
TEST_F(ShopPanels, ARowIsBoughtWhenTheDiamondsCoverItElseTheCoveringOfferShows) {
    struct Case {
        const char* name;
        int panel;
        int card;  // list item; the packaged tables put row 3 - card there
        int diamonds;
        Money after;  // from 5 sweets and 1000 coins
        int offer;    // presented instead, 0 for none
    };
    const Case cases[] = {
        {"enough", ShopScene::kSweetsPanel, 3, 100, {10, 1000, 90}, 0},
        {"exact", ShopScene::kSweetsPanel, 0, 75, {70, 1000, 0}, 0},  // sweets go past 5: no cap here
        {"short", ShopScene::kSweetsPanel, 3, 9, {5, 1000, 9}, 6},
        {"enough", ShopScene::kCoinsPanel, 2, 30, {5, 6500, 8}, 0},
        {"exact", ShopScene::kCoinsPanel, 0, 110, {5, 37000, 0}, 0},
        {"short", ShopScene::kCoinsPanel, 0, 109, {5, 1000, 109}, 9},  // 110 needs the pack of 140
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " on panel " << c.panel);
        setMoney({5, 1000, c.diamonds});
        // Stores the starting amounts, so that a purchase made in memory but not saved fails the
        // check after the restart.
        db()->saveGameConfig();
        openShop(c.panel);
        tapOn(buyButton(c.card));
        EXPECT_EQ(money(), c.after);
        EXPECT_EQ(shop->getTopBar().getDiamondLabel()->getString(), std::to_string(c.after.diamonds));
        OfferLayer* offer = offerShown();
        EXPECT_EQ(offer ? offer->getOffer() : 0, c.offer);
        restart();
        EXPECT_EQ(money(), c.after) << "stored";
    }
}

// The offer does not finish the purchase it interrupted: diamonds go from 0 to 10 while the sweets
// stay at 5. The second tap spends those 10 on 5 more sweets.
TEST_F(ShopPanels, TakingTheDiamondOfferAddsDiamondsAndLeavesTheRowUnbought) {
    setMoney({5, 1000, 0});
    openShop(ShopScene::kSweetsPanel);
    tapOn(buyButton(3));  // 10 diamonds
    OfferLayer* offer = offerShown();
    ASSERT_NE(offer, nullptr);
    offer->take();
    EXPECT_EQ(money(), (Money{5, 1000, 10}));
    EXPECT_EQ(shop->getTopBar().getDiamondLabel()->getString(), "10");
    tapOn(buyButton(3));
    EXPECT_EQ(money(), (Money{10, 1000, 0})) << "the second tap buys";
}

// The table is swapped after the cards are built, so this covers the row being read again at the
// tap. 500 diamonds would cover the price of 110, so a lack of money cannot be why nothing
// happens.
TEST_F(ShopPanels, ARowThatCannotBeReadAtTheTapDoesNothing) {
    setMoney({5, 1000, 500});
    openShop(ShopScene::kCoinsPanel);
    usePackagedDataWith({{"coin.json", R"({"entities":[]})"}});
    tapOn(buyButton(0));
    EXPECT_EQ(money(), (Money{5, 1000, 500}));
    EXPECT_EQ(offerShown(), nullptr);
}

TEST_F(ShopPanels, AnEmptyTableLeavesTheListEmptyAndTheShopGoesOn) {
    usePackagedDataWith({{"life.json", R"({"entities":[]})"}});
    openShop(ShopScene::kSweetsPanel);
    EXPECT_EQ(cardCount(), 0u);
    // Called directly to see the empty table reported as false; the tab tapped next proves that
    // the failure stays within this panel.
    EXPECT_FALSE(shop->initLifePanel());
    tapOn(shop->getTab(ShopScene::kPackagesPanel));
    EXPECT_EQ(cardCount(), 4u);
}

// One index ties a card together: card j shows package 250001 + j with picture gift j + 1 and
// opens offer j + 2. Card 0 is thus package 250001, gift1.png and offer 2.
TEST_F(ShopPanels, PackageCardsShowNameDescriptionAndTheirOffer) {
    openShop(ShopScene::kPackagesPanel);
    ASSERT_EQ(cardCount(), 4u);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        GiftPackagePrice package;
        db()->getGiftPackageByID(250001 + j, package);
        EXPECT_EQ(pictureOf(j), "UI/UI/gift" + std::to_string(j + 1) + ".png");
        EXPECT_TRUE(card(j)->getChildByName("Image_tiao")->isVisible());
        engine::Label* name = labelIn(card(j), package.name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getPosition(), card(j)->getChildByName("Label_name")->getPosition());
        EXPECT_EQ(name->getOutlineColor(), (engine::Color4B{75, 53, 65, 255}));
        engine::Label* about = labelIn(card(j), package.description);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->getWrapWidth(), 165);
        // Anchored at its top left corner, the wrapped text grows downwards, which is why its
        // lower edge is checked against the button further down.
        EXPECT_EQ(about->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(about->getPosition(),
                  card(j)->getChildByName("Label_description")->getPosition() - engine::Vec2(5, 0));
        // The description stays on the card, between the picture and the button.
        const engine::Rect plate(engine::Vec2(), card(j)->getContentSize());
        EXPECT_GE(about->getBoundingBox().getMinX(), plate.getMinX());
        EXPECT_LE(about->getBoundingBox().getMaxX(), plate.getMaxX());
        EXPECT_GT(about->getBoundingBox().getMinY(), buyButton(j)->getBoundingBox().getMaxY());

        ASSERT_TRUE(buyButton(j)->isVisible());
        EXPECT_EQ(buyButton(j)->getTag(), j);
        EXPECT_NE(labelIn(buyButton(j), text("buy_1")), nullptr);
        tapOn(buyButton(j));
        OfferLayer* offer = offerShown();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getOffer(), j + 2);
        // An offer left standing would make two in the next pass, and offerShown would then return
        // null.
        offer->decline();
    }
}

// The button is hidden and disabled, yet its position still serves the card: the label stands
// exactly there and the lock 40 above it.
TEST_F(ShopPanels, TheFourthCardIsLockedForLater) {
    openShop(ShopScene::kPackagesPanel);
    engine::ui::Button* locked = buyButton(3);
    EXPECT_FALSE(locked->isVisible());
    EXPECT_FALSE(locked->isEnabled());
    EXPECT_EQ(pictureOf(3), "UI/UI/gift4.png");
    EXPECT_NE(labelIn(card(3), text("more_packages_1")), nullptr);
    engine::Label* later = labelIn(card(3), text("info_2"));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getPosition(), locked->getPosition());
    EXPECT_EQ(later->getTextColor(), (engine::Color4B{137, 63, 42, 255}));
    bool lockShown = false;
    for (engine::Node* child : card(3)->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getPosition() == locked->getPosition() + engine::Vec2(0, 40)) lockShown = true;
    }
    EXPECT_TRUE(lockShown);
    // Taps the place of the hidden button, converted from its parent's coordinates to world ones,
    // to show that nothing reacts there.
    tap(locked->getParent()->convertToWorldSpace(locked->getPosition()));
    EXPECT_EQ(offerShown(), nullptr);
}

// The flags are keyed by package id, so 250002 belongs to card 1 and 250003 to card 2. They have
// to be set before the shop opens, as its cards are checked right after that.
TEST_F(ShopPanels, StoredFlagsShowBoughtCardsAndTakingAnOfferMarksItsCard) {
    settings()->setBoolForKey("GIFT_BUY250002", true);
    settings()->setBoolForKey("GIFT_BUY250003", true);  // nothing stores it; a card that has it shows bought
    openShop(ShopScene::kPackagesPanel);
    EXPECT_FALSE(buyButton(1)->isVisible());
    EXPECT_FALSE(buyButton(1)->isTouchEnabled());
    EXPECT_NE(labelIn(card(1), text("have_bought_1")), nullptr);
    EXPECT_FALSE(buyButton(2)->isVisible());

    ASSERT_TRUE(buyButton(0)->isVisible());
    tapOn(buyButton(0));
    ASSERT_NE(offerShown(), nullptr);
    offerShown()->take();  // package 250001, granted at once
    // The card changes in the open shop, without a new openShop, and the stored flag is of the
    // kind that makes a card show as bought when the shop opens.
    EXPECT_FALSE(buyButton(0)->isVisible());
    EXPECT_NE(labelIn(card(0), text("have_bought_1")), nullptr);
    EXPECT_TRUE(settings()->getBoolForKey("GIFT_BUY250001", false));
    EXPECT_EQ(shop->getTopBar().getCoinLabel()->getString(), std::to_string(money().coins));
}

}  // namespace
