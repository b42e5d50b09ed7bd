// The lobby's prop panel: six cards with icon, count, price and description, and the buy
// rules: one currency a row, the shop prompt or the diamond offer when short, nothing
// sold beyond 999.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "tests/support/MenuFixture.h"

namespace {

// Tells the count label apart from the price label on the same card; it has to match the tag the
// panel gives its count.
constexpr int kCountTag = 2015;

// Builds a lobby over chosen money and prop counts, taps the buy buttons and compares the wallet,
// the counts, the labels and the dialogs that come up. The card helpers reach through the lobby
// pointer, so open() must run before them, and each further open() replaces that pointer with the
// new lobby. The money and count setters work on the player data directly and do not refresh a
// lobby that is already open.
class PropPanel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Step 100 is past the tutorial, so no guide overlay stands between the taps and the
        // cards.
        state()->guideStep = 100;
        // Today's login gift is taken: it would cover the lobby.
        GameClock::setSource([] { return kNow; });
        db()->setDailyBonusTime(kNow);
    }
    static constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
    // The defaulted comparison covers both currencies, so one check on a Money also catches a
    // charge to the wrong one.
    struct Money {
        int coins, diamonds;
        bool operator==(const Money&) const = default;
    };
    static Money money() {
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        return {coins, diamonds};
    }
    static void setMoney(Money m) {
        const Money now = money();
        // The data's setter adds to what is there, so the difference is passed: going from 1000
        // coins to 499 hands it -501. Sweets get 0 and stay as they are.
        db()->setMoney(0, m.coins - now.coins, m.diamonds - now.diamonds);
    }
    static void setCount(int prop, int count) {
        int now = 0;
        db()->getPropNumByIndex(prop, now);
        // Adds as well, so a prop held 4 times and wanted 0 times is given -4.
        db()->setPropNumByIndex(prop, count - now);
    }
    static int count(int prop) {
        int n = 0;
        db()->getPropNumByIndex(prop, n);
        return n;
    }
    ReadyScene* open() {
        runScene(ReadyScene::scene());
        lobby = runningScreen<ReadyScene>();
        return lobby;
    }
    // The plate inside the list item, on which the icon, labels and buy button of a card are
    // direct children.
    engine::Node* card(int index) { return lobby->getPropList()->getItem(index)->getChildByName("ready_ditu"); }
    /// Taps a card's buy button with the list scrolled to show it.
    void buy(int index) {
        // Six cards spread over 0 to 100 percent in steps of 20: card 0 scrolls to the top and
        // card 5 to 100. A button outside the list's window might not get the tap.
        lobby->getPropList()->jumpToPercentVertical(index * 20.f);
        tapOn(buyButton(index));
    }
    engine::ui::Widget* buyButton(int index) {
        return dynamic_cast<engine::ui::Widget*>(card(index)->getChildByName("ready_goumai_anniu"));
    }
    engine::Label* countLabel(int index) { return dynamic_cast<engine::Label*>(card(index)->getChildByTag(kCountTag)); }
    // The number and its backing plate are separate nodes, and both must be visible for the count
    // to be shown.
    bool countShown(int index) {
        return countLabel(index)->isVisible() && card(index)->getChildByName("ready_djshuliang_di")->isVisible();
    }
    /// The bitmap-font label standing on the card (not the count): the price.
    engine::Label* priceLabel(int index) {
        // Label kind and tag decide, not a node name. A row without a price has no such label, and
        // the result is then nullptr.
        for (engine::Node* child : card(index)->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && label->isBitmapFont() && label->getTag() != kCountTag)
                return label;
        return nullptr;
    }
    // Matches the whole text exactly and gives nullptr when no direct child of the card carries
    // it.
    engine::Label* labelWith(int index, const std::string& text) {
        for (engine::Node* child : card(index)->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == text) return label;
        return nullptr;
    }
    PopLayer* dialog() {
        std::vector<PopLayer*> found = onScene<PopLayer>();
        // Gives a dialog only when exactly one is on the scene; none and several both come back as
        // nullptr. The offer lookup below follows the same rule.
        return found.size() == 1 ? found[0] : nullptr;
    }
    OfferLayer* offer() {
        std::vector<OfferLayer*> found = onScene<OfferLayer>();
        return found.size() == 1 ? found[0] : nullptr;
    }

    ReadyScene* lobby = nullptr;
};

TEST_F(PropPanel, SixCardsShowTheirIconPriceAndDescription) {
    struct Case {
        const char* icon;
        const char* price;
        const char* priceIcon;
    };
    // Rows 1 to 6 of the packaged prop table: the revive sells for diamonds, the others for coins.
    const Case cases[] = {
        {"UI/UI/szh.png", "10", "UI/UI/common_zuanshi.png"}, {"swfx.png", "500", "UI/UI/ready_jinbi.png"},
        {"swfx2.png", "1500", "UI/UI/ready_jinbi.png"},      {"hd.png", "800", "UI/UI/ready_jinbi.png"},
        {"swcc.png", "600", "UI/UI/ready_jinbi.png"},        {"swcc2.png", "1800", "UI/UI/ready_jinbi.png"},
    };
    open();
    ASSERT_NE(lobby->getPropList(), nullptr);
    ASSERT_EQ(lobby->getPropList()->getItems().size(), 6u);
    EXPECT_EQ(lobby->getPropList()->getItemsMargin(), -15);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        auto* icon = dynamic_cast<engine::ui::ImageView*>(card(i)->getChildByName("ready_dj"));
        EXPECT_EQ(icon->getPicture(), c.icon);
        EXPECT_EQ(icon->getScale(), 0.7f);
        auto* coinIcon = dynamic_cast<engine::ui::ImageView*>(card(i)->getChildByName("ready_djk_jb"));
        EXPECT_EQ(coinIcon->getPicture(), c.priceIcon);
        engine::Label* price = priceLabel(i);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), c.price);
        EXPECT_EQ(price->getAnchorPoint(), engine::Vec2(0, 0));
        PropsConfig row;
        // The prop table counts from 1 and the cards from 0, so card 0 shows row 1.
        db()->getPropsConfigByIndex(i + 1, &row);
        engine::Label* about = labelWith(i, row.description);
        ASSERT_NE(about, nullptr);
        // The label stands where the layout's "description" node is, so moving that node in the
        // layout moves the text too.
        EXPECT_EQ(about->getPosition(), card(i)->getChildByName("description")->getPosition());
        EXPECT_EQ(about->getWrapWidth(), 164);
        // The tag carries the card's index, which ties each button to its row.
        EXPECT_EQ(buyButton(i)->getTag(), i);
        EXPECT_NE(labelWith(i, text("buy_1")), nullptr);
        EXPECT_FALSE(countShown(i)) << "a fresh player owns none";
    }
}

TEST_F(PropPanel, CountsShrinkAsTheyGrow) {
    struct Case {
        int count;
        float scale;         // when the panel is built or a prop bought
        float refreshScale;  // after a refresh, which has no smaller step for 100 and more
    };
    // The values sit on both sides of each step: 9 and 10 for the change from 0.5 to 0.4, 99 and
    // 100 for the change to 0.3.
    const Case cases[] = {{1, 0.5f, 0.5f},  {9, 0.5f, 0.5f},   {10, 0.4f, 0.4f},
                          {99, 0.4f, 0.4f}, {100, 0.3f, 0.4f}, {999, 0.3f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Set before the lobby is built, so the first scale check sees the build and not a
        // refresh.
        setCount(3, c.count);
        open();
        ASSERT_TRUE(countShown(3));
        EXPECT_EQ(countLabel(3)->getString(), std::to_string(c.count));
        EXPECT_EQ(countLabel(3)->getScale(), c.scale);
        // Makes the open panel refresh itself. A count of 100 then goes from 0.3 to 0.4, while the
        // counts below 100 keep their scale.
        engine::NotificationCenter::getInstance()->postNotification("notification_update_money");
        EXPECT_EQ(countLabel(3)->getScale(), c.refreshScale);
    }
    // The same open lobby gets the change, so the refresh must also be able to hide a count that
    // was showing.
    setCount(3, 0);
    engine::NotificationCenter::getInstance()->postNotification("notification_update_money");
    EXPECT_FALSE(countShown(3));
}

TEST_F(PropPanel, ABuyTakesOnePriceInOneCurrency) {
    // Full comes before any look at the wallet: the cases at 999 have money enough and are still
    // refused.
    enum Answer { Bought, ShopPrompt, DiamondOffer, Full };
    struct Case {
        const char* name;
        int card;
        Money before;
        int countBefore;
        Answer answer;
        Money after;
        int offer;  // for DiamondOffer
    };
    // The before and after columns carry both currencies, so the unused one is checked too. In
    // "coins exact" card 5 costs 1800: {1800, 7} becomes {0, 7}. In "diamonds short" the price is
    // 10 against 9 held, which brings up offer 6 and leaves {5000, 9} alone.
    const Case cases[] = {
        {"coins enough", 1, {1000, 0}, 0, Bought, {500, 0}, 0},
        {"coins exact", 5, {1800, 7}, 4, Bought, {0, 7}, 0},
        {"coins short", 1, {499, 50}, 0, ShopPrompt, {499, 50}, 0},
        {"diamonds enough", 0, {1000, 15}, 2, Bought, {1000, 5}, 0},
        {"diamonds exact", 0, {0, 10}, 0, Bought, {0, 0}, 0},
        {"diamonds short", 0, {5000, 9}, 0, DiamondOffer, {5000, 9}, 6},
        {"at the cap, coins", 3, {1000, 0}, 999, Full, {1000, 0}, 0},
        {"at the cap, diamonds", 0, {0, 100}, 999, Full, {0, 100}, 0},
        {"one below the cap", 3, {800, 0}, 998, Bought, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMoney(c.before);
        setCount(c.card, c.countBefore);
        // Stores the case's starting figures, so the restart at the end of a refused buy reads
        // these and not what the case before left in storage.
        db()->saveGameConfig();
        open();
        buy(c.card);
        EXPECT_EQ(money(), c.after);
        // Just a completed purchase adds one. From 998 that reaches 999, which is still allowed.
        const int countAfter = c.answer == Bought ? c.countBefore + 1 : c.countBefore;
        EXPECT_EQ(count(c.card), countAfter);
        EXPECT_EQ(lobby->getTopBar().getCoinLabel()->getString(), std::to_string(c.after.coins));
        EXPECT_EQ(lobby->getTopBar().getDiamondLabel()->getString(), std::to_string(c.after.diamonds));
        // A count of 0 has no number on show, so the label is checked only from 1 upwards.
        if (countAfter > 0) {
            EXPECT_TRUE(countShown(c.card));
            EXPECT_EQ(countLabel(c.card)->getString(), std::to_string(countAfter));
        }
        switch (c.answer) {
            case Bought:
                EXPECT_EQ(dialog(), nullptr);
                EXPECT_EQ(offer(), nullptr);
                break;
            case ShopPrompt:
                ASSERT_NE(dialog(), nullptr);
                EXPECT_EQ(dialog()->getKind(), PopKind::ShopPrompt);
                EXPECT_EQ(dialog()->getText(), text("message_2"));
                EXPECT_EQ(dialog()->getLocalZOrder(), 300);
                break;
            case DiamondOffer:
                ASSERT_NE(offer(), nullptr);
                EXPECT_EQ(offer()->getOffer(), c.offer);
                break;
            // A full stock is answered with a plain message rather than a prompt to buy, since
            // more money would not help.
            case Full:
                ASSERT_NE(dialog(), nullptr);
                EXPECT_EQ(dialog()->getKind(), PopKind::Message);
                EXPECT_EQ(dialog()->getText(), text("props_full_1"));
                break;
        }
        // Reads the player data again from storage, so the two checks after it cover saving and
        // not just the values in memory.
        restart();
        EXPECT_EQ(money(), c.after) << "stored";
        EXPECT_EQ(count(c.card), countAfter) << "stored";
    }
}

TEST_F(PropPanel, ARowWithBothPricesChargesCoinsOnlyAndARowWithNoneSellsNothing) {
    // The table must be replaced before the lobby is built from it. It keeps six rows: the first
    // has no price at all, the second has both 300 coins and 5 diamonds, and the rest have coin
    // prices.
    usePackagedDataWith({{"propsConfig.json", R"({"1":{"item":160023,"price":0,"diamond":0},
        "2":{"item":160026,"price":300,"diamond":5},"3":{"item":160027,"price":1500,"diamond":0},
        "4":{"item":160018,"price":800,"diamond":0},"5":{"item":160028,"price":600,"diamond":0},
        "6":{"item":160029,"price":1800,"diamond":0}})"}});
    setMoney({1000, 20});
    open();
    EXPECT_EQ(priceLabel(0), nullptr) << "no price, no number";
    EXPECT_EQ(priceLabel(1)->getString(), "300");
    buy(1);
    // The coin price alone is taken: 1000 - 300 leaves 700, and the 20 diamonds stay although the
    // row also names 5.
    EXPECT_EQ(money(), (Money{700, 20}));
    EXPECT_EQ(count(1), 1) << "one tap, one prop";
    // A price of 0 in both currencies must not count as free: the tap gives no prop and opens no
    // dialog either.
    buy(0);
    EXPECT_EQ(money(), (Money{700, 20}));
    EXPECT_EQ(count(0), 0);
    EXPECT_TRUE(onScene<PopLayer>().empty());
    EXPECT_TRUE(onScene<OfferLayer>().empty());
}

TEST_F(PropPanel, TakingTheDiamondOfferLeavesThePropUnbought) {
    // 3 diamonds against the revive's price of 10, so the first tap can only lead to the offer.
    setMoney({0, 3});
    open();
    buy(0);
    ASSERT_NE(offer(), nullptr);
    offer()->take();  // offer 6: 10 diamonds
    EXPECT_EQ(money(), (Money{0, 13}));
    EXPECT_EQ(lobby->getTopBar().getDiamondLabel()->getString(), "13");
    EXPECT_EQ(count(0), 0);
    // The purchase needs its own second tap. The offer raised 3 to 13, and the price of 10 brings
    // it back to 3.
    buy(0);
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(money(), (Money{0, 3}));
}

}  // namespace
