// The back key belongs to the layer on top: every dialog, card, draw and tutorial overlay
// over a screen answers it (as its close or cancel, or by keeping it) and the screen below
// hears it only when nothing is over it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Lobby/SettingLayer.h"
#include "Scenes/Rewards/GuideGiftLayer.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Rewards/ShowDailyGiftLayer.h"
#include "Scenes/Rewards/ShowGiftLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/LevelUpLayer.h"
#include "Scenes/Team/Scoller.h"
#include "Scenes/Team/SelectScene.h"
#include "Services/RandomSource.h"
#include "engine/input/KeyListener.h"
#include "engine/ui/Button.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

// The tests press the back key with different layers open and count what reaches a listener on a
// node underneath. Each layer must either leave on the key or stay and swallow it, and the count
// below must stay at 0 until nothing covers the node. Several layers ignore input at first, so
// frames are stepped before the key that is meant to work, and in two tests an early key is sent
// on purpose.
class BackKey : public TeamScreenFixture {
protected:
    /// A stand-in for the screen below: a node at the screen's place that counts the keys it hears.
    void addScreenBelow() {
        engine::Node* screen = engine::Node::create();
        stage->addChild(screen);
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { ++keysBelow; };
        // The listener takes its turn from the node's place in the scene, so one on a layer drawn
        // above is asked first and can keep the key.
        director().getEventDispatcher()->addListenerWithSceneGraphPriority(keys, screen);
    }
    int keysBelow = 0;
};

TEST_F(BackKey, EachLayerOverAScreenAnswersItAndTheScreenHearsNothing) {
    struct Case {
        const char* layer;
        // A function and not a ready layer, so each layer is made only once its own scene is
        // running.
        std::function<engine::Node*()> make;
        // False means that the layer keeps the key and stays up.
        bool closes;
    };
    const Case cases[] = {
        {"message", [] { return PopLayer::create("x", PopKind::Message, -1, -1); }, true},
        {"shop prompt", [] { return PopLayer::create("x", PopKind::ShopPrompt, 0, 0); }, true},
        {"tutorial start prompt", [] { return PopLayer::create("", PopKind::GuideStart, -1, -1); }, false},
        {"tutorial reward prompt", [] { return PopLayer::create("", PopKind::GuideReward, -1, -1); }, false},
        {"diamond offer", [] { return OfferLayer::create(11); }, true},
        {"settings", [] { return SettingLayer::create(); }, true},
        {"level-up dialog", [] { return LevelUpLayer::create(110001); }, true},
        {"mailbox", [] { return MessageLayer::create(); }, true},
        {"pet draw", [] { return DrawPetLayer::create(DrawPetLayer::kFromLobby); }, true},
        {"login gift", [] { return GiftLayer::create(); }, false},
        {"daily reward card", [] { return ShowDailyGiftLayer::create(160002, 500); }, true},
        {"tutorial reward card", [] { return GuideGiftLayer::create(110003, 1); }, false},
        {"tutorial overlay",
         [] {
             return GuideTouchLayer::create(GuideKind::MenuHole, {100, 100, 50, 50}, {125, 125}, "", "newbie_text_16",
                                            1, 1, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        stage = runEmptyScene();
        // The counter belongs to the fixture and outlives the scene, so it is cleared for each
        // case; otherwise the last check of one case would spoil the first of the next.
        keysBelow = 0;
        addScreenBelow();
        const Money before = money();
        engine::Node* layer = c.make();
        ASSERT_NE(layer, nullptr);
        stage->addChild(layer, 255);
        stepFrames(60);  // entrances over
        keyBack();
        EXPECT_EQ(keysBelow, 0) << "the screen below never hears it";
        EXPECT_EQ(layer->getParent() == nullptr, c.closes);
        EXPECT_TRUE(money() == before) << "a close or cancel buys nothing";
        EXPECT_NE(runningScreen<engine::Node>(), nullptr) << "no scene change";
        // Layers that stay are taken off by hand, so that the second key meets the bare screen.
        // That key also proves the listener works, without which the 0 above would mean little.
        if (!c.closes) layer->removeFromParent();
        keyBack();
        EXPECT_EQ(keysBelow, 1) << "with nothing over it, the screen hears it";
    }
}

TEST_F(BackKey, ThePrizeCardWaitsForItsEntranceThenAnswersAsContinue) {
    addScreenBelow();
    DrawPetLayer* draw = DrawPetLayer::open(DrawPetLayer::kFromLobby);
    ShowGiftLayer* card = ShowGiftLayer::create(1);
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(card, nullptr);
    stage->addChild(card, 255);
    stepFrames(1);
    // If the entrance were already over here, the next key would close the card and the check for
    // keeping it would test nothing.
    ASSERT_FALSE(card->areButtonsEnabled());
    keyBack();
    EXPECT_EQ(card->getParent(), stage) << "kept during the entrance";
    stepFrames(120);
    ASSERT_TRUE(card->areButtonsEnabled());
    keyBack();
    EXPECT_EQ(card->getParent(), nullptr);
    // One key closes one layer: the card goes, and the draw under it must not take the same key.
    EXPECT_EQ(draw->getParent(), stage) << "the draw stays for another pull";
    EXPECT_EQ(keysBelow, 0);
}

// The hole over a back button: the key is the tap the hint asks for, through the hole.
TEST_F(BackKey, AnOverlayWhoseHoleIsOnABackButtonTapsIt) {
    addScreenBelow();
    auto* button = engine::ui::Button::create("UI/UI/common_button_red.png");
    ASSERT_NE(button, nullptr);
    button->setPosition({200, 200});
    int taps = 0;
    // Only the end of a touch is counted, so a whole press and release makes one tap.
    button->addTouchEventListener([&taps](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) ++taps;
    });
    stage->addChild(button);
    state()->guideStep = GuideStep::TeamBack;
    // The hole spans x 170 to 230 and y 180 to 220. Its middle is the button's position, (200,
    // 200), so a tap through it lands on the button.
    const engine::Rect hole(170, 180, 60, 40);
    GuideTouchLayer* overlay =
        GuideTouchLayer::create(GuideKind::MenuRect, hole, {200, 200}, "", "newbie_text_21", 1, 1, 0);
    ASSERT_NE(overlay, nullptr);
    overlay->setBackKeyTapsHole(true);
    stage->addChild(overlay, 125);
    keyBack();
    EXPECT_EQ(taps, 0) << "the overlay's first half second keeps every touch";
    EXPECT_EQ(overlay->getParent(), stage);
    // 40 frames are about 0.67 s, past the half second in which touches are kept.
    stepFrames(40);

    keyBack();
    EXPECT_EQ(taps, 1);
    // The tap through the hole also finishes the tutorial step, so the step moves on by exactly
    // one and the overlay leaves.
    EXPECT_EQ(state()->guideStep, GuideStep::TeamBack + 1);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(keysBelow, 0);
}

// The draw opened from the team screen's pets tab: the key while the reel spins is kept,
// the prize card comes and is saved with the paid pull, and the screen stays.
TEST_F(BackKey, WhileTheReelSpinsTheKeyIsKeptAndThePrizeIsSaved) {
    constexpr int kPetRoll = 229;  // row 17 of the draw table: pet 140004
    // Pet locks are indexed backwards from 140009, so pet 140004 has index 5.
    constexpr int kPetIndex = 140009 - 140004;
    // Rolls count from 1, so the source has to return 228 for a roll of 229. Each call gives the
    // same number, which fixes the prize.
    RandomSource::setGenerator([] { return static_cast<long>(kPetRoll - 1); });
    setWallet(0, 100);
    // Saving the full wallet first makes 100 the stored amount, so the 70 read back after the
    // restart can only come from the pull.
    db()->saveGameConfig();
    SelectScene* team = open(SelectScene::kPetTab);
    DrawPetLayer* draw = DrawPetLayer::open(DrawPetLayer::kFromTeamScreen);
    ASSERT_NE(draw, nullptr);
    stepFrames(1);
    tapOn(draw->getLever());
    // The reel must already be turning, or the keys below would reach an idle machine and close
    // it.
    ASSERT_NE(draw->getReel()->getPhase(), Scoller::Phase::Idle);
    stepFrames(10);
    keyBack();
    keyBack();
    stepFrames(1);
    EXPECT_EQ(runningScreen<SelectScene>(), team) << "the team screen stays under the draw";
    EXPECT_EQ(onScene<DrawPetLayer>().size(), 1u);

    ShowGiftLayer* prize = nullptr;
    // The limit, 50 s at 60 frames a second, turns a reel that never stops into a failed check and
    // not an endless loop.
    for (int frame = 0; frame < 3000 && !prize; ++frame) {
        stepFrames(1);
        std::vector<ShowGiftLayer*> cards = onScene<ShowGiftLayer>();
        if (!cards.empty()) prize = cards.back();
    }
    ASSERT_NE(prize, nullptr) << "the prize card comes";
    // The profile is loaded again while the card is still open, so both the payment and the prize
    // must have been stored before the player answers it.
    ASSERT_TRUE(restart());
    EXPECT_EQ(money().diamonds, 70);
    EXPECT_TRUE(db()->getPetLockByIndex(kPetIndex)) << "the prize is stored with the pull";

    // Then the key closes the card, then the draw, then leaves the screen.
    stepFrames(120);
    keyBack();
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
    EXPECT_EQ(onScene<DrawPetLayer>().size(), 1u);
    keyBack();
    EXPECT_TRUE(onScene<DrawPetLayer>().empty());
    keyBack();
    stepFrames(1);
    EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
}

}  // namespace
