// What a screen shows for a charge that falls short: the go-to-shop prompt of the
// currency's shop panel, or the diamond pack that covers the price.
#include "Scenes/Shared/ShortfallPrompt.h"

#include <gtest/gtest.h>

#include <string>

#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

// Prompts are driven by real charges: shortOf() empties the wallet and returns the failed charge,
// which present() turns into a prompt.
class Shortfall : public MenuFixture {
protected:
    /// A charge of `price` against empty balances.
    static Wallet::Charge shortOf(const Price& price) {
        // setMoney adds, so taking away the balances just read leaves exactly zero, and a price
        // above zero in any currency then falls short by its full amount.
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        db()->setMoney(-sweets, -coins, -diamonds);
        return Wallet::charge(price);
    }
};

// The currency picks both the text and the shop panel, while returnTo is handed through unchanged,
// so the shop knows which screen to go back to. A 910 coin charge from the role tab opens the
// coins panel and keeps kRoleTab.
TEST_F(Shortfall, TooFewSweetsOrCoinsOpenTheShopPromptOfTheirPanel) {
    struct Case {
        Price price;
        int returnTo;
        const char* textKey;
        int panel;
    };
    const Case cases[] = {
        {Price::sweets(1), ShopScene::kReturnToLobby, "message_1", ShopScene::kSweetsPanel},
        {Price::coins(5000), ShopScene::kReturnToLobby, "message_2", ShopScene::kCoinsPanel},
        {Price::coins(910), SelectScene::kRoleTab, "message_2", ShopScene::kCoinsPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textKey + std::string(" back to ") + std::to_string(c.returnTo));
        // The previous case ended in the shop, so each one starts on an empty scene.
        stage = runEmptyScene();
        ShortfallPrompt::present(shortOf(c.price), c.returnTo);
        ASSERT_EQ(onScene<PopLayer>().size(), 1u);
        EXPECT_TRUE(onScene<OfferLayer>().empty());
        PopLayer* prompt = onScene<PopLayer>()[0];
        EXPECT_EQ(prompt->getKind(), PopKind::ShopPrompt);
        EXPECT_EQ(prompt->getText(), text(c.textKey));
        EXPECT_EQ(prompt->getLocalZOrder(), ShortfallPrompt::kZ);
        tapOn(engine::ui::WidgetSearch::seekWidgetByName(prompt, "rebornScene_fh_0"));
        // The shop is looked up a frame after the tap, once the change of scene has taken effect.
        stepFrames(1);
        ShopScene* shop = runningScreen<ShopScene>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getCurrentPanel(), c.panel);
        EXPECT_EQ(shop->getReturnTo(), c.returnTo);
    }
}

// The smallest pack that holds the price is chosen: 10 still fits offer 6, while 11 needs the 33
// of offer 7. Above 620 no pack is large enough and the largest, offer 11, is shown.
TEST_F(Shortfall, TooFewDiamondsOfferThePackThatCoversThePrice) {
    // The packaged packs hold 10, 33, 68, 140, 300 and 620 diamonds (offers 6 to 11).
    struct Case {
        int price;
        int offer;
    };
    const Case cases[] = {{1, 6},   {10, 6},  {11, 7},   {30, 7},   {33, 7},   {34, 8},
                          {100, 9}, {140, 9}, {141, 10}, {620, 11}, {621, 11}, {100000, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        stage = runEmptyScene();
        int amount = 0;
        // getDiamondPayID counts packs from 0 and the diamond offers begin at 6, so a price of 11
        // gives index 1 and offer 7.
        ASSERT_EQ(db()->getDiamondPayID(c.price, amount) + 6, c.offer) << "the pack the price needs";
        ShortfallPrompt::present(shortOf(Price::diamonds(c.price)), ShopScene::kReturnToLobby);
        ASSERT_EQ(onScene<OfferLayer>().size(), 1u);
        EXPECT_TRUE(onScene<PopLayer>().empty());
        EXPECT_EQ(onScene<OfferLayer>()[0]->getOffer(), c.offer);
        EXPECT_EQ(onScene<OfferLayer>()[0]->getLocalZOrder(), OfferLayer::kScreenZ);
    }
}

// A price of 0 is always covered, so there is no shortfall to show. With an empty table there is
// no pack to pick, and an index of -1 plus 6 would land on offer 5.
TEST_F(Shortfall, APaidChargeShowsNothingAndAnEmptyDiamondTableOffersNothing) {
    ShortfallPrompt::present(Wallet::charge(Price::coins(0)), ShopScene::kReturnToLobby);
    EXPECT_TRUE(onScene<PopLayer>().empty());
    usePackagedDataWith({{"diamond.json", R"({"entities":[]})"}});
    ShortfallPrompt::present(shortOf(Price::diamonds(30)), ShopScene::kReturnToLobby);
    EXPECT_TRUE(onScene<OfferLayer>().empty()) << "never offer 5, the revive pack";
}

}  // namespace
