/*
 * Feeds payReturn the codes that a purchase or a declined offer reports, and checks what is
 * granted, what is saved and how the live screen reacts. Tests that care about the reaction first
 * put up a run, the team screen, the shop or the lobby; the menu screens are then reached through
 * the pointers in the shared state. A run is replaced by a layer that records requests, so nothing
 * has to be played. Balances are often read after a restart, which proves that the grant was saved
 * and not just held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/ServicesFixture.h"

namespace {

using engine::ui::WidgetSearch;

/// A game layer that only records what the grants ask of the run (no course, no actors).
class RecordingGameLayer : public GameLayer {
public:
    // Keeps the requests in call order. Tests compare the whole vector, so a second, unwanted
    // request fails them too.
    std::vector<int> relifes;
    // Calls the init of the engine's layer and skips that of GameLayer, so the set-up of a real
    // run does not take place.
    bool init() override { return engine::Layer::init(); }
    // Takes the place of the real handling: the kind is noted and the run does not go on.
    void endRelife(int kind) override { relifes.push_back(kind); }
};

/// A live run: its scene makes the accessors answer.
class TestRunScene : public GameScene {
public:
    // The scene is autoreleased, so a caller has to hand it to runScene before the pool is
    // drained.
    static TestRunScene* create() {
        auto* scene = new TestRunScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool init() override {
        if (!GameScene::init()) return false;
        layer = new RecordingGameLayer();
        layer->init();
        // Sends what the game asks of the run's layer to the recorder. It has to be set before a
        // test calls payReturn.
        gameLayer = layer;
        addChild(layer);
        // Gives up the reference from new; after addChild the scene keeps the layer alive. The
        // layer pointer is therefore valid only as long as the scene.
        layer->release();
        return true;
    }
    RecordingGameLayer* layer = nullptr;
};

class PayReturn : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Counts the posts, because the tests use this notification to tell codes that were
        // handled from codes that were not.
        engine::NotificationCenter::getInstance()->addObserver(this, "notification_update_bonus",
                                                               [this] { ++bonusPosts; });
    }
    void TearDown() override {
        // The observer captures this test object, so it has to go before the object does.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        ServicesFixture::TearDown();
    }
    struct Money {
        int sweets, coins, diamonds;
    };
    Money money() {
        Money m{};
        db()->getMoney(m.sweets, m.coins, m.diamonds);
        return m;
    }
    int prop(int index) {
        int count = 0;
        db()->getPropNumByIndex(index, count);
        return count;
    }
    int roleLevel(int index) {
        int level = 0;
        db()->getRoleLevelByID(index, level);
        return level;
    }
    // Restarts first, so the balances come from the saved profile. Props and role levels read
    // after this call come from there as well.
    Money storedMoney() {
        restart();
        return money();
    }
    // The distance is set once the scene is up, so nothing done while the scene starts can
    // overwrite it. The returned layer belongs to that scene and must not be used after another
    // one has replaced it.
    RecordingGameLayer* startRun(int metres) {
        auto* run = TestRunScene::create();
        runScene(run);
        state()->runDistance = metres;
        return run->layer;
    }
    /// The buy button of a card of the shop's list.
    static engine::Node* buyButton(ShopScene* shop, int card) {
        // The search starts at the list item because the cards share the same child names. Cards
        // count from 0.
        return shop->getShopList()->getItem(card)->getChildByName("shop1_jinbi1_0")->getChildByName("shop1_anniu");
    }
    static std::string text(const char* key) {
        std::string out;
        db()->getLanguageByKey(key, out);
        return out;
    }
    /// The caption on a role card's action button ("" when it shows a price).
    static std::string actionCaption(engine::ui::Widget* card) {
        engine::Node* button = WidgetSearch::seekWidgetByName(card, "roleSceneContent2_sjanniu");
        // Labels in a bitmap font are passed over because they show the price; the first ordinary
        // label is the caption.
        for (engine::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && !label->isBitmapFont())
                return label->getString();
        return "";
    }

    int bonusPosts = 0;
};

TEST_F(PayReturn, RevivePackPaysAndRevivesTheRun) {
    RecordingGameLayer* run = startRun(300);
    state()->payReturn("05");
    EXPECT_EQ(run->relifes, (std::vector<int>{LiveRun::kReviveNow}));
    Money stored = storedMoney();
    // The profile starts with 1000 coins and no diamonds, so the pack itself gives 1500 and 20.
    EXPECT_EQ(stored.coins, 1000 + 1500);
    EXPECT_EQ(stored.diamonds, 20);
}

TEST_F(PayReturn, FirstPackageInARunLeadsOnByDistance) {
    struct Case {
        int metres;
        int pendingOffer;
    };
    // The border is inclusive: at 1000 metres the purchase leads on to the offer of package
    // 250003, at 1001 to the lobby.
    const Case cases[] = {{1000, GlobalData::kGiftFlowOffer250003}, {1001, GlobalData::kGiftFlowLobby}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        // The case before has set this flag; left in place, it would let the check below pass
        // without a new purchase.
        settings()->removeKey("GIFT_BUY250001");
        RecordingGameLayer* run = startRun(c.metres);
        bridge().events.clear();
        state()->payReturn("02");
        EXPECT_EQ(state()->pendingGiftOffer, c.pendingOffer);
        EXPECT_EQ(run->relifes, (std::vector<int>{LiveRun::kShowGiftOffer}));
        EXPECT_TRUE(settings()->getBoolForKey("GIFT_BUY250001", false));
        EXPECT_EQ(bridge().events, (std::vector<std::string>{"buy_pkg1"}));
    }
}

TEST_F(PayReturn, FirstPackageOnTheTeamScreenGrantsTheRoleAndRedrawsItsCard) {
    // A negative level means that the role is not owned yet. Without this the unlocking below
    // would prove nothing.
    ASSERT_LT(roleLevel(4), 0);
    runScene(SelectScene::scene(SelectScene::kRoleTab));
    SelectScene* screen = dynamic_cast<SelectScene*>(state()->liveSelectScene);
    ASSERT_NE(screen, nullptr);
    engine::ui::Widget* card = screen->getRoleCard(4);
    ASSERT_NE(card, nullptr);
    engine::Node* lock = WidgetSearch::seekWidgetByName(card, "roleSceneContent_Lock");
    ASSERT_TRUE(lock->isVisible());
    state()->payReturn("02");
    // The expected level is read from the role's own row, so the test holds when the table
    // changes. Id 110005 is the role at index 4, as ids start at 110001.
    RoleOtherInfo tortoise;
    db()->getRoleInforById(110005, &tortoise);
    EXPECT_EQ(roleLevel(4), tortoise.initialLevel);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_EQ(actionCaption(card), text("levelup_1"));
    EXPECT_EQ(screen->getTopBar().getCoinLabel()->getString(), std::to_string(1000 + 5000));
    EXPECT_TRUE(settings()->getBoolForKey("GIFT_BUY250001", false));
    EXPECT_EQ(prop(2), 3);
    EXPECT_EQ(bridge().events, (std::vector<std::string>{"buy_pkg1"}));

    // An owned role is left as it is by a second grant.
    db()->setRoleLevelByID(4, 5);
    state()->payReturn("02");
    EXPECT_EQ(roleLevel(4), 5);
}

TEST_F(PayReturn, DiamondPackOnTheTeamScreenRefreshesItsWallet) {
    runScene(SelectScene::scene(SelectScene::kPetTab));
    state()->payReturn("06");
    auto* screen = dynamic_cast<SelectScene*>(state()->liveSelectScene);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTopBar().getDiamondLabel()->getString(), "10");
}

TEST_F(PayReturn, FirstPackageInTheShopMarksTheCardBought) {
    runScene(ShopScene::scene(ShopScene::kPackagesPanel, 0));
    ShopScene* shop = dynamic_cast<ShopScene*>(state()->liveShopScene);
    ASSERT_NE(shop, nullptr);
    engine::Node* first = buyButton(shop, 0);
    // The button has to be visible at first, so that hiding it can be put down to the purchase.
    ASSERT_TRUE(first->isVisible());
    state()->payReturn("02");
    EXPECT_FALSE(first->isVisible());
    // Visibility and touch are separate settings of a widget, so both are checked.
    EXPECT_FALSE(static_cast<engine::ui::Widget*>(first)->isTouchEnabled());
    EXPECT_TRUE(buyButton(shop, 1)->isVisible());
    EXPECT_TRUE(settings()->getBoolForKey("GIFT_BUY250001", false));
    EXPECT_EQ(shop->getTopBar().getCoinLabel()->getString(), "6000");
}

TEST_F(PayReturn, SecondPackageWithNoLiveScreenOnlyGrants) {
    state()->payReturn("03");
    // With no screen live the grant goes through, but the bought flag of this package is not
    // written.
    EXPECT_FALSE(settings()->hasKey("GIFT_BUY250002"));
    EXPECT_EQ(storedMoney().diamonds, 50);
    EXPECT_EQ(roleLevel(8), 1);
    EXPECT_EQ(prop(5), 3);
}

TEST_F(PayReturn, ThirdPackageRefreshesTheShopOrEndsTheRunFlow) {
    db()->setDailyTaskBonusID(230001);
    db()->setDailyTaskBonusID(230002);
    runScene(ShopScene::scene(0, 0));
    ShopScene* shop = dynamic_cast<ShopScene*>(state()->liveShopScene);
    // Takes out an entry directly while the shop is already up, so the badge has to be drawn again
    // by payReturn to read 1.
    db()->pendingBonusIds[0] = -1;
    state()->payReturn("04");
    EXPECT_EQ(shop->getTopBar().getMailBadgeLabel()->getString(), "1");
    EXPECT_TRUE(shop->getTopBar().getMailBadgeLabel()->isVisible());
    EXPECT_EQ(shop->getTopBar().getCoinLabel()->getString(), "4000");

    // The run replaces the shop, and the same code now ends the gift flow: the pending offer goes
    // back to the lobby value and the run is told to go on.
    RecordingGameLayer* run = startRun(50);
    state()->pendingGiftOffer = GlobalData::kGiftFlowOffer250003;
    state()->payReturn("04");
    EXPECT_EQ(state()->pendingGiftOffer, GlobalData::kGiftFlowLobby);
    EXPECT_EQ(run->relifes, (std::vector<int>{LiveRun::kShowGiftOffer}));
    EXPECT_EQ(storedMoney().coins, 1000 + 3000 + 3000);
}

TEST_F(PayReturn, DiamondPacksAddTheirRowAndRefreshTheLobby) {
    runScene(ReadyScene::scene());
    ReadyScene* lobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    ASSERT_NE(lobby, nullptr);
    // The diamonds of offers 6 to 11 in order. The label shows the running sum: 10 after the
    // first, 43 after the second, 1171 after the last.
    const int totals[] = {10, 33, 68, 140, 300, 620};
    int expected = 0;
    for (int offer = 6; offer <= 11; ++offer) {
        SCOPED_TRACE(offer);
        char code[3];
        // Codes have two digits, so 6 becomes "06"; the third byte holds the terminator. A single
        // digit would be an unknown code.
        snprintf(code, sizeof code, "%02d", offer);
        state()->payReturn(code);
        expected += totals[offer - 6];
        EXPECT_EQ(lobby->getTopBar().getDiamondLabel()->getString(), std::to_string(expected));
    }
    EXPECT_EQ(storedMoney().diamonds, expected);
    // With the lobby live its wallet is refreshed directly, and no notification is posted.
    EXPECT_EQ(bonusPosts, 0);
}

TEST_F(PayReturn, DiamondCodeBeyondTheTableGrantsNothing) {
    // Three rows cover only the codes 06, 07 and 08. Code 09 would ask for a fourth row, while 08
    // still reaches the last one and gives 3.
    useConfigs({{"diamond.json", R"({"entities":[{"entity":{"get_diamond":1}},{"entity":{"get_diamond":2}},
                                                  {"entity":{"get_diamond":3}}]})"}});
    state()->payReturn("09");
    EXPECT_EQ(money().diamonds, 0);
    EXPECT_EQ(bonusPosts, 1);
    // A code that grants nothing must not save the profile either.
    EXPECT_FALSE(settings()->hasKey(DBManager::kProfileSetting));
    state()->payReturn("08");
    EXPECT_EQ(money().diamonds, 3);
}

TEST_F(PayReturn, DiamondOfferOfAnEmptyTableIsNoOffer) {
    int amount = 0;
    // Offer 6 gives 10 diamonds, which does not cover 11, so offer 7 is chosen. An amount beyond
    // every pack ends at the last offer, 11.
    EXPECT_EQ(db()->getDiamondOfferID(11, amount), 7);
    EXPECT_EQ(db()->getDiamondOfferID(100000, amount), 11);
    useConfigs({{"diamond.json", R"({"entities":[]})"}});
    EXPECT_EQ(db()->getDiamondOfferID(5, amount), -1);  // never 5, the revive pack
}

TEST_F(PayReturn, LandPackageGrantsMoneyAndPropsAndRefreshesTheLobby) {
    runScene(ReadyScene::scene());
    ReadyScene* lobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    // Fills one of the props in the package to show that the grant does not push the count past
    // 999.
    db()->setPropNumByIndex(3, 999);
    state()->payReturn("01");
    EXPECT_EQ(prop(3), 999);  // already full
    EXPECT_EQ(prop(2), 1);
    EXPECT_EQ(prop(5), 1);
    EXPECT_EQ(lobby->getTopBar().getCoinLabel()->getString(), "3000");
    EXPECT_EQ(lobby->getTopBar().getDiamondLabel()->getString(), "10");
    EXPECT_EQ(storedMoney().coins, 3000);
}

TEST_F(PayReturn, LandPackageGrantsEachOfItsSevenSlots) {
    // The packaged table leaves slots 6 and 7 empty: here every slot holds a different item.
    usePackagedDataWith({{"payforland.json", R"({"entities":[{"entity":{
        "item1":160002,"number1":100,"item2":160003,"number2":7,"item3":160026,"number3":1,
        "item4":160027,"number4":2,"item5":160018,"number5":3,"item6":160028,"number6":4,
        "item7":160029,"number7":5}}]})"}});
    // Read once the replacement table is in place, so that the differences below come from the
    // package alone.
    const Money before = money();
    state()->payReturn("01");
    // Each amount equals its prop index, for example two of the item for prop 2, so swapped or
    // skipped slots would show.
    for (int propIndex = 1; propIndex <= 5; ++propIndex) EXPECT_EQ(prop(propIndex), propIndex) << propIndex;
    const Money stored = storedMoney();
    EXPECT_EQ(stored.coins, before.coins + 100);
    EXPECT_EQ(stored.diamonds, before.diamonds + 7);
    EXPECT_EQ(prop(4), 4) << "saved with the money";
    EXPECT_EQ(prop(5), 5);
}

TEST_F(PayReturn, DeclineFlowsContinueOnlyTheRun) {
    struct Case {
        const char* code;
        int metres;
        int pendingOffer;
        int relife;
    };
    // Only GIFT1 depends on the distance, with the same border as the purchase of the first
    // package. GIFT2 leads to the lobby at any distance tried here, and YES asks for the results
    // and leaves the pending offer as it was.
    const Case cases[] = {
        {"GIFT1", 1000, GlobalData::kGiftFlowOffer250003, LiveRun::kShowGiftOffer},
        {"GIFT1", 1001, GlobalData::kGiftFlowLobby, LiveRun::kShowGiftOffer},
        {"GIFT2", 10, GlobalData::kGiftFlowLobby, LiveRun::kShowGiftOffer},
        {"YES", 10, 77, LiveRun::kShowResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RecordingGameLayer* run = startRun(c.metres);
        // A value that neither gift flow writes, so an untouched field can be told from one that
        // was set. It is set after the run has started, so the start cannot change it.
        state()->pendingGiftOffer = 77;
        state()->payReturn(c.code);
        EXPECT_EQ(state()->pendingGiftOffer, c.pendingOffer);
        EXPECT_EQ(run->relifes, (std::vector<int>{c.relife}));
        Money m = money();  // nothing granted
        EXPECT_EQ(m.coins, 1000);
        EXPECT_EQ(m.diamonds, 0);
    }
}

TEST_F(PayReturn, GiftFlowWhileTheShopIsLiveDoesNothing) {
    runScene(ShopScene::scene(0, 0));
    state()->pendingGiftOffer = 77;
    state()->payReturn("GIFT1");
    state()->payReturn("GIFT2");
    // The live shop makes both codes do nothing at all: they do not count as unknown codes either,
    // as the missing notification shows.
    EXPECT_EQ(state()->pendingGiftOffer, 77);
    EXPECT_EQ(bonusPosts, 0);
}

TEST_F(PayReturn, UnknownCodesOnlyPostTheBonusNotification) {
    // Codes have to match exactly, in case and in length. "12" lies just past the last diamond
    // offer, 11.
    const char* codes[] = {"yes", "00", "12", "5", "005", "", "gift1"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        bonusPosts = 0;
        state()->payReturn(code);
        EXPECT_EQ(bonusPosts, 1);
    }
    // A null code must be survived without granting or saving anything; its notification is not
    // checked.
    state()->payReturn(nullptr);
    Money m = money();
    EXPECT_EQ(m.coins, 1000);
    EXPECT_EQ(m.diamonds, 0);
    EXPECT_FALSE(settings()->hasKey(DBManager::kProfileSetting));
}

TEST_F(PayReturn, RunOffersWithoutALiveRunStillGrant) {
    state()->payReturn("05");
    state()->payReturn("YES");
    state()->payReturn("GIFT1");
    // Only the revive pack pays: 1000 plus 1500. The other two codes merely steer a run and find
    // none here.
    EXPECT_EQ(storedMoney().coins, 2500);
}

}  // namespace
