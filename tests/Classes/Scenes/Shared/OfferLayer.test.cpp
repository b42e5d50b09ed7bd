// The take-or-decline prompt of an offer outside and inside a run.
#include "Scenes/Shared/OfferLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

// Tests find the prompt on the running scene, press its buttons by widget name and compare the
// balances before and after.
class Offer : public MenuFixture {
protected:
    static void money(int& sweets, int& coins, int& diamonds) { db()->getMoney(sweets, coins, diamonds); }
    // Null stands for no prompt and also for more than one, so a non-null result proves that
    // exactly one is up.
    OfferLayer* shown() {
        std::vector<OfferLayer*> found = onScene<OfferLayer>();
        return found.size() == 1 ? found[0] : nullptr;
    }
    static engine::ui::Widget* widget(OfferLayer* offer, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(offer->getLayoutRoot(), name);
    }
    // Searches the whole tree below node, depth first, and wants the full text of a label, not a
    // part of it. The node itself is not tested.
    static bool holdsText(engine::Node* node, const std::string& text) {
        for (engine::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if ((label && label->getString() == text) || holdsText(child, text)) return true;
        }
        return false;
    }
};

// Offers run from 1 to 11; the numbers just outside, 0 and 12, and a negative one give null.
TEST_F(Offer, OnlyOfferNumbersMakeAPrompt) {
    for (int number : {0, 12, -1}) EXPECT_EQ(OfferLayer::create(number), nullptr) << number;
    for (int number = 1; number <= 11; ++number) EXPECT_NE(OfferLayer::create(number), nullptr) << number;
}

// Gains are measured against balances read at the start of the case, because earlier cases leave
// their grants in the wallet. Offer 1 taken adds 2000 coins and 10 diamonds, and declined it adds
// nothing.
TEST_F(Offer, TakingGrantsTheOfferAndDecliningLeavesEverythingAsItWas) {
    struct Case {
        int offer;
        bool take;
        int coins, diamonds;  // gained
        const char* name;     // language key of the prompt's title
    };
    const Case cases[] = {
        {11, true, 0, 620, "diamond_1"},  {11, false, 0, 0, "diamond_1"}, {6, true, 0, 10, "diamond_1"},
        {1, true, 2000, 10, "package_4"}, {1, false, 0, 0, "package_4"},  {4, true, 3000, 0, "package_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offer " << c.offer << (c.take ? " taken" : " declined"));
        int sweets = 0, coins = 0, diamonds = 0;
        money(sweets, coins, diamonds);
        OfferLayer::present(c.offer);
        OfferLayer* offer = shown();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getLocalZOrder(), OfferLayer::kScreenZ);
        EXPECT_TRUE(holdsText(offer, text(c.name)));
        tapOn(widget(offer, c.take ? "offer_take" : "offer_decline"));
        EXPECT_EQ(shown(), nullptr);
        int sweetsAfter = 0, coinsAfter = 0, diamondsAfter = 0;
        money(sweetsAfter, coinsAfter, diamondsAfter);
        EXPECT_EQ(coinsAfter - coins, c.coins);
        EXPECT_EQ(diamondsAfter - diamonds, c.diamonds);
        if (c.take) {
            // The restart reads the profile back from storage, so the balance matches only if
            // taking the offer saved it without help from the test.
            ASSERT_TRUE(restart());
            money(sweets, coins, diamonds);
            EXPECT_EQ(diamonds, diamondsAfter) << "the grant was saved";
        }
    }
}

// A diamond offer shows its amount beside the title, as in x620 for offer 11. Offer 2 shows the
// name and description of package 250001 from the game's data.
TEST_F(Offer, ThePromptShowsWhatTheOfferHolds) {
    OfferLayer* offer = OfferLayer::create(11);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(holdsText(offer, text("diamond_1") + " x620"));
    GiftPackagePrice package;
    db()->getGiftPackageByID(250001, package);
    offer = OfferLayer::create(2);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(holdsText(offer, package.name));
    EXPECT_TRUE(holdsText(offer, package.description));
}

}  // namespace
