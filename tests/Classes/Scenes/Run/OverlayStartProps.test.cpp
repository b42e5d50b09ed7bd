/*
 * Covers the two dashes offered as buttons when a run starts: which ones appear and where, how
 * long they stay, what a tap does and when the hint comes. Tests set the owned counts, call
 * showProps(0) and find the offers on the running scene by tag. Those counts, the settings and the
 * buttons carry over between the cases of a loop, so a case first brings them to a known state.
 * One choice per run is allowed, recorded in startPropChosen.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scenes/Run/PropLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/support/OverlayFixture.h"

namespace {

constexpr int kTag400 = GameLayer::kStartPropTag400;
constexpr int kTag1500 = GameLayer::kStartPropTag1500;
constexpr int kFramesPerSecond = 60;

class StartProps : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        settings()->setBoolForKey("PROP_GUIDE", false);  // the hint, which pauses the run, is seen
    }
    // Both arguments are changes added to what is owned, not totals; callers pass the wanted count
    // minus owned(). Prop index 1 is the 400 dash and 2 the 1500 dash.
    void own(int dash400, int dash1500) {
        db()->setPropNumByIndex(1, dash400);
        db()->setPropNumByIndex(2, dash1500);
    }
    engine::Node* button(int tag) { return director().getRunningScene()->getChildByTag(tag); }
    /// The offer's button, or null when the offer or its layout is not there.
    engine::ui::Button* pressable(int tag) {
        // The button sits three levels down: the offer's first child is the layout, which holds a
        // container, which holds the button.
        engine::Node* offer = button(tag);
        if (!offer || offer->getChildren().empty()) return nullptr;
        engine::Node* container = offer->getChildren()[0]->getChildByName("gameScene_cengrongqi_0");
        return container ? dynamic_cast<engine::ui::Button*>(container->getChildByName("gameScene_daojuanniu_0"))
                         : nullptr;
    }
    int owned(int propIndex) {
        int count = 0;
        db()->getPropNumByIndex(propIndex, count);
        return count;
    }
};

// One button alone stands at the centre and two are moved 80 to either side. Owning three of a
// dash still gives a single button. The tag of the inner button is the prop index, 1 or 2.
TEST_F(StartProps, OwnedDashesBecomeButtonsBesideTheCentre) {
    struct Case {
        int dash400, dash1500;
        bool show400, show1500;
        float x400, x1500;  // the layer's x: the button's shift off the centre
    };
    const Case cases[] = {
        {1, 1, true, true, -80, 80},
        {3, 0, true, false, 0, 0},
        {0, 2, false, true, 0, 0},
        {0, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("owned " + std::to_string(c.dash400) + " and " + std::to_string(c.dash1500));
        // Buttons of the case before would still be there and be mistaken for new ones, as no
        // frames pass to let them expire.
        director().getRunningScene()->removeChildByTag(kTag400);
        director().getRunningScene()->removeChildByTag(kTag1500);
        own(c.dash400 - owned(1), c.dash1500 - owned(2));
        layer->showProps(0);
        ASSERT_EQ(button(kTag400) != nullptr, c.show400);
        ASSERT_EQ(button(kTag1500) != nullptr, c.show1500);
        if (c.show400) {
            EXPECT_FLOAT_EQ(button(kTag400)->getPositionX(), c.x400);
            EXPECT_EQ(button(kTag400)->getLocalZOrder(), 455);
            ASSERT_NE(pressable(kTag400), nullptr);
            EXPECT_EQ(pressable(kTag400)->getTag(), 1);
        }
        if (c.show1500) {
            EXPECT_FLOAT_EQ(button(kTag1500)->getPositionX(), c.x1500);
            ASSERT_NE(pressable(kTag1500), nullptr);
            EXPECT_EQ(pressable(kTag1500)->getTag(), 2);
        }
    }
}

TEST_F(StartProps, ButtonsGoAfterFourSecondsOfUnpausedTime) {
    struct Case {
        const char* name;
        int runFramesBefore;  // then the run is paused for pausedFrames
        int pausedFrames;
    };
    const Case cases[] = {
        {"never paused", 0, 0},
        {"paused at once", 0, 600},
        {"paused midway", 2 * kFramesPerSecond, 300},
    };
    // Four seconds make 240 frames. Paused midway, an offer runs for 120 frames, waits for 300
    // that do not count, then runs for 240 - 120 - 1 = 119; at 239 it must still be there, and two
    // frames later, at 241, it must be gone.
    const int lifetime = static_cast<int>(PropLayer::kLifetime) * kFramesPerSecond;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own(1 - owned(1), 1 - owned(2));
        layer->showProps(0);
        stepFrames(c.runFramesBefore);
        layer->setRunPaused(true);
        stepFrames(c.pausedFrames);
        ASSERT_NE(button(kTag400), nullptr) << "paused time counted";
        layer->setRunPaused(false);
        stepFrames(lifetime - c.runFramesBefore - 1);
        EXPECT_NE(button(kTag400), nullptr) << "gone early";
        stepFrames(2);
        // Made in one frame, both go in one frame.
        EXPECT_EQ(button(kTag400), nullptr);
        EXPECT_EQ(button(kTag1500), nullptr);
    }
}

TEST_F(StartProps, IconsFollowThePropIndex) {
    // The icons are named as sprite frames of this sheet, so it is loaded before an offer is
    // created.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pictures/GameProps.plist");
    struct Case {
        int propIndex;
        std::string icon;
    };
    // Only 1 and 2 have an icon of their own here; 3 and 6 share one.
    const Case cases[] = {{1, "swfx.png"}, {2, "swfx2.png"}, {3, "dj_fx.png"}, {6, "dj_fx.png"}, {0, "swfx.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propIndex);
        PropLayer* offer = PropLayer::create(c.propIndex);
        ASSERT_NE(offer, nullptr);
        ASSERT_FALSE(offer->getChildren().empty());
        engine::Node* container = offer->getChildren()[0]->getChildByName("gameScene_cengrongqi_0");
        ASSERT_NE(container, nullptr);
        auto* icon = dynamic_cast<engine::ui::ImageView*>(container->getChildByName("gameScene_feixingdaoju_0"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getPicture(), c.icon);  // 0 keeps the layout's own picture
    }
}

TEST_F(StartProps, ATapFiresOneDashAndTakesBothButtons) {
    // The dash acts on a runner, whose getStartFlyTrue() is read below to see that it took off.
    RunnerProbe* runner = addRunner();
    own(2 - owned(1), 1 - owned(2));
    layer->showProps(0);
    stepFrames(1);
    ASSERT_NE(pressable(kTag1500), nullptr);
    const engine::Vec2 at = centreOf(pressable(kTag1500));
    input().touchBegan(1, at);
    // -1 means that no dash has been chosen in this run.
    EXPECT_EQ(state()->startPropChosen, -1) << "a press fires nothing";
    input().touchEnded(1, at);
    EXPECT_EQ(state()->startPropChosen, 2);
    // Only the tapped dash is spent, 1 - 1 = 0; the other keeps its 2 although its button goes as
    // well.
    EXPECT_EQ(owned(2), 0);
    EXPECT_EQ(owned(1), 2);
    EXPECT_EQ(button(kTag400), nullptr);
    EXPECT_EQ(button(kTag1500), nullptr);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_TRUE(runner->getStartFlyTrue());
    stepFrames(1);

    // A later offer in the same run fires nothing.
    layer->showProps(0);
    stepFrames(1);
    ASSERT_NE(pressable(kTag400), nullptr);
    tap(centreOf(pressable(kTag400)));
    EXPECT_EQ(state()->startPropChosen, 2);
    EXPECT_EQ(owned(1), 2);
    EXPECT_NE(button(kTag400), nullptr);
}

// A true PROP_GUIDE means the hint is still due. Showing it clears the setting, but with no dash
// owned there is no offer to explain, so the hint stays due for a later run.
TEST_F(StartProps, TheHintComesWithTheFirstOfferOnly) {
    struct Case {
        int dash400;
        bool hintDue;
        bool hint;
        bool hintDueAfter;
    };
    const Case cases[] = {{1, true, true, false}, {1, false, false, false}, {0, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dash400) + (c.hintDue ? ", hint due" : ""));
        director().getRunningScene()->removeChildByTag(kTag400);
        director().getRunningScene()->removeChildByTag(2090);
        // The hint of the case before leaves the run paused, which would spoil the check of
        // isRunPaused() below.
        layer->setRunPaused(false);
        own(c.dash400 - owned(1), -owned(2));
        settings()->setBoolForKey("PROP_GUIDE", c.hintDue);
        layer->showProps(0);
        EXPECT_EQ(director().getRunningScene()->getChildByTag(2090) != nullptr, c.hint);
        EXPECT_EQ(layer->isRunPaused(), c.hint) << "the hint pauses the run";
        EXPECT_EQ(settings()->getBoolForKey("PROP_GUIDE", true), c.hintDueAfter);
    }
}

}  // namespace
