// The tutorial overlay's menu kinds (MenuHole, MenuHoleNotify, MenuRect) over a small
// screen of their own: a white backdrop and one button under the hole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/MenuFixture.h"

namespace {

using engine::ui::TouchEventType;
using Flip = GuideTouchLayer::Flip;

// The hole lies at the left, the anchor at the lower right, so that bubble, finger
// and animation never cover the hole.
constexpr engine::Rect kHole{100, 400, 160, 66};
constexpr engine::Vec2 kAnchor{600, 120};
constexpr int kDimmedOverWhite = 51;  // 255 under black at alpha 204

// Builds a screen on the stage with a white backdrop at -1, a button in the middle of the hole and
// the overlay above them at 125. White makes the dimming measurable by a single pixel, and the
// button records which touches get through.
class GuideMenuKinds : public MenuFixture {
protected:
    // Uses the fixed anchor, so a test that needs another one creates its overlay itself. Null is
    // passed back when creation fails, and the tests stop on it.
    GuideTouchLayer* show(int kind, int variant, const char* textKey = "newbie_text_16", engine::Rect hole = kHole) {
        GuideTouchLayer* overlay =
            GuideTouchLayer::create(kind, hole, kAnchor, "UI/UI/ready_tuandui.png", textKey, 1.0f, 1.0f, variant);
        if (overlay) screen->addChild(overlay, 125);
        return overlay;
    }
    // Turns the lock's seconds into frames at 60 a second and adds one: a lock of 0.5 s gives 31
    // frames.
    void waitOutLock() { stepFrames(static_cast<int>(GuideTouchLayer::kInputLock * 60) + 1); }

    // An overlay that took itself down has lost this parent. The pointer must still be valid, so
    // tests that expect a removal hold a RefPtr.
    bool isUp(GuideTouchLayer* overlay) const { return overlay->getParent() == screen; }

    void SetUp() override {
        MenuFixture::SetUp();
        screen = engine::Layer::create();
        stage->addChild(screen);
        screen->addChild(engine::LayerColor::create({255, 255, 255, 255}), -1);
        button = engine::ui::Button::create("UI/UI/common_button_red.png");
        // The hole's centre, (180, 433), so that a tap there reaches the button when the overlay
        // lets it through.
        button->setPosition(kHole.getMidX(), kHole.getMidY());
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref*, TouchEventType type) {
            events.push_back(type);
            // The step is copied at the moment of the press, which shows whether the overlay had
            // moved it on by then.
            if (type == TouchEventType::Began) stepAtPress = state()->guideStep;
        });
        screen->addChild(button);
    }

    engine::Layer* screen = nullptr;
    engine::ui::Button* button = nullptr;
    std::vector<TouchEventType> events;  ///< what the button below heard
    // Stays -1 until a press arrives, so it cannot be taken for a recorded step.
    int stepAtPress = -1;
};

TEST_F(GuideMenuKinds, EachVariantPlacesBubbleFingerAndAnimationAroundTheAnchor) {
    struct Case {
        int kind;
        int variant;
        engine::Vec2 bubble;  // offset from the anchor
        engine::Vec2 text;    // offset from the bubble's centre
        Flip bubbleFlip;
        float textSize;
        engine::Vec2 finger;
        bool fingerMirrored;
    };
    const int hole = GuideKind::MenuHole, notify = GuideKind::MenuHoleNotify;
    // All offsets are in points. With the anchor at (600, 120), variant 1 puts the bubble at (360,
    // 220) and the finger at (650, 50). Variants 0 and 11 lie outside 1 to 10 and share one
    // fallback placement, and the two notify rows repeat the values of MenuHole.
    const Case cases[] = {
        {hole, 1, {-240, 100}, {5, 10}, Flip::None, 20, {50, -70}, false},
        {hole, 2, {-130, 150}, {5, 10}, Flip::None, 20, {50, -70}, false},
        {hole, 3, {-150, 100}, {0, 10}, Flip::None, 20, {50, -30}, false},
        {hole, 4, {-80, 90}, {5, 10}, Flip::None, 20, {50, -30}, false},
        {hole, 5, {130, 110}, {5, 10}, Flip::Mirrored, 20, {50, -70}, false},
        {hole, 6, {-150, 90}, {0, 10}, Flip::None, 20, {55, -35}, false},
        {hole, 7, {-150, 90}, {5, 10}, Flip::None, 20, {50, -30}, false},
        {hole, 8, {-150, 90}, {5, 10}, Flip::None, 20, {55, -35}, false},
        {hole, 9, {-130, 180}, {5, 10}, Flip::None, 20, {50, -70}, false},
        {hole, 10, {-130, 100}, {5, 10}, Flip::None, 18, {55, -35}, false},
        {hole, 0, {-50, 100}, {0, 20}, Flip::None, 20, {50, -30}, false},
        {hole, 11, {-50, 100}, {0, 20}, Flip::None, 20, {50, -30}, false},
        {notify, 2, {-130, 150}, {5, 10}, Flip::None, 20, {50, -70}, false},
        {notify, 10, {-130, 100}, {5, 10}, Flip::None, 18, {55, -35}, false},
        {GuideKind::MenuRect, 0, {130, 100}, {0, 11}, Flip::Mirrored, 20, {-50, -30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " variant " + std::to_string(c.variant));
        GuideTouchLayer* overlay = show(c.kind, c.variant);
        ASSERT_NE(overlay, nullptr);
        // The hole is reported exactly as it was passed in, whatever shape the variant cuts.
        EXPECT_EQ(overlay->getHoleRect(), kHole);

        engine::Node* bubble = overlay->getBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getParent(), overlay);
        EXPECT_EQ(bubble->getLocalZOrder(), 19);
        EXPECT_EQ(bubble->getPosition(), kAnchor + c.bubble);
        // The order matters to the lines below: the picture is child 0, and the text is a separate
        // child so that flipping the picture does not mirror the letters.
        ASSERT_EQ(bubble->getChildrenCount(), 2u);
        engine::Node* picture = bubble->getChildren()[0];
        EXPECT_EQ(picture->isFlippedX(), c.bubbleFlip == Flip::Mirrored);
        EXPECT_EQ(picture->isFlippedY(), c.bubbleFlip == Flip::Flipped);
        engine::Label* text = overlay->getBubbleText();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->isFlippedX()) << "the text reads the right way round";
        // this-> is needed because the local label named text hides the fixture's function.
        EXPECT_EQ(text->getString(), this->text("newbie_text_16"));
        EXPECT_EQ(text->getSystemFontSize(), c.textSize);
        const engine::Size box = bubble->getContentSize();
        // Positions inside the bubble count from its lower left corner, so half its size is the
        // centre.
        EXPECT_EQ(text->getPosition(), engine::Vec2(box.width / 2, box.height / 2) + c.text);

        ASSERT_NE(overlay->getFinger(), nullptr);
        EXPECT_EQ(overlay->getFinger()->getParent(), overlay);
        EXPECT_EQ(overlay->getFinger()->getPosition(), kAnchor + c.finger);
        EXPECT_EQ(overlay->getFinger()->isFlippedX(), c.fingerMirrored);
        ASSERT_NE(overlay->getGuideAnimation(), nullptr);
        EXPECT_EQ(overlay->getGuideAnimation()->getParent(), overlay);
        EXPECT_EQ(overlay->getGuideAnimation()->getPosition(), kAnchor);
        // Taken down so that the next case has the screen to itself.
        overlay->removeFromParent();
    }
}

// When the usual offset would leave the window, it is negated on that axis and the picture flips
// with it, so that it still faces the anchor.
TEST_F(GuideMenuKinds, NearTheWindowsEdgeBubbleAndFingerGoToTheAnchorsOtherSideFacingIt) {
    struct Case {
        const char* what;
        int kind;
        int variant;
        engine::Vec2 anchor;
        engine::Vec2 bubble;  // where it goes
        bool bubbleMirrored, bubbleFlipped;
        engine::Vec2 text;  // offset from the bubble's centre
        engine::Vec2 finger;
        bool fingerMirrored, fingerFlipped;
    };
    // Worked out for a window of 960 by 640. In the first case the bubble's usual place is (60 −
    // 130, 600 + 150) = (-70, 750), so both signs change and it lands at (190, 450), with the text
    // offset (5, 10) turned into (-5, -10). In the second the finger's x of 20 − 50 = -30 becomes
    // 70, and the finger loses the mirroring MenuRect usually gives it.
    const Case cases[] = {
        // (-130, +150) leaves at the left and the top: (+130, -150) fits, the tail still points at the anchor.
        {"top left", GuideKind::MenuHole, 2, {60, 600}, {190, 450}, true, true, {-5, -10}, {110, 530}, false, false},
        // (+130, +100) leaves at the left on either side: kept just inside; the finger turns right.
        {"left edge", GuideKind::MenuRect, 0, {20, 320}, {180, 420}, true, false, {0, 11}, {70, 290}, false, false},
        // The finger (+50, -70) leaves at the bottom: above the anchor, pointing down.
        {"bottom", GuideKind::MenuHole, 2, {480, 40}, {350, 190}, false, false, {5, 10}, {530, 110}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuideTouchLayer* overlay =
            GuideTouchLayer::create(c.kind, kHole, c.anchor, "", "newbie_text_16", 1.0f, 1.0f, c.variant);
        ASSERT_NE(overlay, nullptr);
        screen->addChild(overlay, 125);
        engine::Node* bubble = overlay->getBubble();
        EXPECT_EQ(bubble->getPosition(), c.bubble);
        // Guards the child access on the next lines.
        ASSERT_FALSE(bubble->getChildren().empty());
        EXPECT_EQ(bubble->getChildren()[0]->isFlippedX(), c.bubbleMirrored);
        EXPECT_EQ(bubble->getChildren()[0]->isFlippedY(), c.bubbleFlipped);
        const engine::Size box = bubble->getContentSize();
        EXPECT_EQ(overlay->getBubbleText()->getPosition(), engine::Vec2(box.width / 2, box.height / 2) + c.text);
        EXPECT_EQ(overlay->getFinger()->getPosition(), c.finger);
        EXPECT_EQ(overlay->getFinger()->isFlippedX(), c.fingerMirrored);
        EXPECT_EQ(overlay->getFinger()->isFlippedY(), c.fingerFlipped);
        overlay->removeFromParent();
    }
}

TEST_F(GuideMenuKinds, TheFingerBobsFiveByFiveEveryHalfSecond) {
    GuideTouchLayer* overlay = show(GuideKind::MenuHole, 3);
    ASSERT_NE(overlay, nullptr);
    engine::Node* finger = overlay->getFinger();
    const engine::Vec2 start = finger->getPosition();
    // The checks add up to 30, 60 and 90 frames: out, back and out again, which shows that the
    // movement repeats and does not drift.
    for (const engine::Vec2& at : {start + engine::Vec2(5, 5), start, start + engine::Vec2(5, 5)}) {
        stepFrames(30);
        EXPECT_NEAR(finger->getPositionX(), at.x, 0.01f);
        EXPECT_NEAR(finger->getPositionY(), at.y, 0.01f);
    }
}

TEST_F(GuideMenuKinds, MenuRectWritesItsTextOnOneLine) {
    // A text wider than the bubble's wrapping width of 260 points.
    GuideTouchLayer* wrapped = show(GuideKind::MenuHole, 3, "newbie_text_25");
    // The same text in the kind that does not wrap, to be measured against the overlay above.
    GuideTouchLayer* oneLine = show(GuideKind::MenuRect, 0, "newbie_text_25");
    ASSERT_NE(wrapped, nullptr);
    ASSERT_NE(oneLine, nullptr);
    // Also proves that the text is long enough: a shorter one would fit within 260 points in both
    // kinds and the next check would mean nothing.
    EXPECT_GT(oneLine->getBubbleText()->getContentSize().width, 260);
    EXPECT_LE(wrapped->getBubbleText()->getContentSize().width, 260);
    // The wrapped text has to be taller, since what does not fit in the width goes on to further
    // lines.
    EXPECT_GT(wrapped->getBubbleText()->getContentSize().height, oneLine->getBubbleText()->getContentSize().height);
}

// Compares real pixels just inside and just outside the cut edge, so a cut that is off by more
// than 3 points shows up.
TEST_F(GuideMenuKinds, TheHoleIsCutWhereTheVariantSays) {
    HeadlessRenderer shot(960, 640);
    button->setVisible(false);  // white everywhere but the dim
    struct Case {
        int kind;
        int variant;
        bool circle;
        engine::Rect rect;    // the cut rectangle
        engine::Vec2 centre;  // the cut circle
        // Left at 0 by the rows that cut a rectangle.
        float radius = 0;
    };
    const float cx = kHole.getMidX(), cy = kHole.getMidY();
    const float x = kHole.getMinX(), y = kHole.getMinY(), w = kHole.size.width, h = kHole.size.height;
    const int hole = GuideKind::MenuHole;
    // The cut is the passed hole, shifted and resized by each variant. For the hole (100, 400,
    // 160, 66), variant 1 cuts a circle of radius 108 around (182, 424), and variant 3 cuts the
    // rectangle (98, 394, 165, 72).
    const Case cases[] = {
        {hole, 1, true, {}, {cx + 2, cy - 9}, 108},
        {hole, 2, true, {}, {cx, cy - 9}, 100},
        {hole, 3, false, {x - 2, y - 6, w + 5, h + 6}, {}},
        {hole, 4, false, {x, y - 5, w - 5, h + 10}, {}},
        {hole, 5, true, {}, {cx, cy - 3}, 50},
        {hole, 6, false, {x - 10, y - 10, w + 22, h + 6}, {}},
        {hole, 7, false, {x - 1, y - 5, w + 2, h + 4}, {}},
        {hole, 8, false, {x - 7, y, w + 20, h}, {}},
        {hole, 9, true, {}, {cx, cy + 10}, 100},
        {hole, 10, false, {x + 3, y + 1, w - 4, h - 4}, {}},
        {GuideKind::MenuHoleNotify, 9, true, {}, {cx, cy + 10}, 100},
        {GuideKind::MenuRect, 0, false, {x - 10, y, w + 15, h}, {}},
    };
    constexpr float kIn = 3, kOut = 3;  // points inside and outside each edge
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " variant " + std::to_string(c.variant));
        GuideTouchLayer* overlay = show(c.kind, c.variant);
        ASSERT_NE(overlay, nullptr);
        // The overlay must be drawn once before its pixels can be read.
        stepFrames(1);
        std::vector<std::pair<engine::Vec2, bool>> probes;  // point, undimmed
        if (c.circle) {
            // Four directions from the centre. For variant 1 the points to the right are x = 182 +
            // 105 = 287, still white, and 182 + 111 = 293, dimmed.
            for (const engine::Vec2& d :
                 {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1), engine::Vec2(0, -1)}) {
                probes.emplace_back(c.centre + d * (c.radius - kIn), true);
                probes.emplace_back(c.centre + d * (c.radius + kOut), false);
            }
        } else {
            const engine::Rect& r = c.rect;
            // The middle of each side is probed. For variant 3 the left edge is at 98, so x = 101
            // must be white and x = 95 dimmed.
            probes = {{{r.getMinX() + kIn, r.getMidY()}, true}, {{r.getMinX() - kOut, r.getMidY()}, false},
                      {{r.getMaxX() - kIn, r.getMidY()}, true}, {{r.getMaxX() + kOut, r.getMidY()}, false},
                      {{r.getMidX(), r.getMinY() + kIn}, true}, {{r.getMidX(), r.getMinY() - kOut}, false},
                      {{r.getMidX(), r.getMaxY() - kIn}, true}, {{r.getMidX(), r.getMaxY() + kOut}, false}};
        }
        // A point far from every cut, which must be dimmed in all cases. It fails if the overlay
        // draws no dimming at all.
        probes.emplace_back(engine::Vec2(900, 600), false);
        for (const auto& [at, undimmed] : probes) {
            SCOPED_TRACE("at " + std::to_string(at.x) + "," + std::to_string(at.y));
            EXPECT_EQ(shot.pixelAtPoint(at).r, undimmed ? 255 : kDimmedOverWhite);
        }
        overlay->removeFromParent();
    }
}

TEST_F(GuideMenuKinds, AVariantWithoutAHoleDimsTheWholeScreen) {
    HeadlessRenderer shot(960, 640);
    button->setVisible(false);
    // Values on both sides of the range 1 to 10, including a negative one. Each must still give an
    // overlay, only without a cut.
    for (int variant : {0, 11, -3}) {
        SCOPED_TRACE(variant);
        GuideTouchLayer* overlay = show(GuideKind::MenuHole, variant);
        ASSERT_NE(overlay, nullptr);
        stepFrames(1);
        EXPECT_EQ(shot.pixelAtPoint({kHole.getMidX(), kHole.getMidY()}).r, kDimmedOverWhite);
        EXPECT_EQ(shot.pixelAtPoint({20, 20}).r, kDimmedOverWhite);
        overlay->removeFromParent();
    }
}

TEST_F(GuideMenuKinds, ATouchInTheHoleMovesTheStepOnAndGoesOnToTheButton) {
    int posts = 0;
    countPosts("notification_update_guide", posts);
    struct Where {
        const char* what;
        engine::Vec2 at;
        bool inHole;
    };
    // The edges belong to the hole: (100, 400) and (260, 466) count, while x = 99 and y = 467 do
    // not. The passed rectangle decides and not the drawn cut: variant 3 cuts from x = 98, yet a
    // touch at 99 is outside.
    const Where places[] = {
        {"centre", {kHole.getMidX(), kHole.getMidY()}, true},
        {"lower left corner", {kHole.getMinX(), kHole.getMinY()}, true},
        {"upper right corner", {kHole.getMaxX(), kHole.getMaxY()}, true},
        {"just left of it", {kHole.getMinX() - 1, kHole.getMidY()}, false},
        {"just above it", {kHole.getMidX(), kHole.getMaxY() + 1}, false},
        {"far away", {800, 500}, false},
    };
    for (int kind : {GuideKind::MenuHole, GuideKind::MenuHoleNotify, GuideKind::MenuRect}) {
        for (const Where& place : places) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", " + place.what);
            // Reset for each place, because a hit in the previous round moved the step on and
            // filled the records.
            state()->guideStep = GuideStep::TeamPick;
            events.clear();
            posts = 0;
            GuideTouchLayer* overlay = show(kind, 3);
            ASSERT_NE(overlay, nullptr);
            // A hit takes the overlay off the screen, and isUp() still has to look at it
            // afterwards.
            engine::RefPtr<GuideTouchLayer> kept(overlay);
            // Without this wait the lock would swallow the tap and the hits would look like
            // misses.
            waitOutLock();
            tap(place.at);
            EXPECT_EQ(state()->guideStep, place.inHole ? GuideStep::TeamBack : GuideStep::TeamPick);
            EXPECT_EQ(isUp(overlay), !place.inHole);
            // Only MenuHoleNotify posts, and just once for a hit; the other two kinds change the
            // step silently.
            EXPECT_EQ(posts, place.inHole && kind == GuideKind::MenuHoleNotify ? 1 : 0);
            if (!place.inHole) {
                EXPECT_TRUE(events.empty()) << "swallowed";
                // A miss leaves the overlay up, so it has to be removed by hand before the next
                // one is shown.
                overlay->removeFromParent();
            } else if (place.at == engine::Vec2(kHole.getMidX(), kHole.getMidY())) {
                // Asked only at the centre, because the button's size comes from its picture and
                // its corners need not match the hole's.
                EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));
                EXPECT_EQ(stepAtPress, GuideStep::TeamBack) << "the button sees the new step";
            }
        }
    }
}

TEST_F(GuideMenuKinds, EveryTouchInTheFirstHalfSecondIsSwallowed) {
    for (int kind : {GuideKind::MenuHole, GuideKind::MenuHoleNotify, GuideKind::MenuRect}) {
        SCOPED_TRACE(kind);
        state()->guideStep = GuideStep::TeamIntro;
        events.clear();
        GuideTouchLayer* overlay = show(kind, 7);
        ASSERT_NE(overlay, nullptr);
        engine::RefPtr<GuideTouchLayer> kept(overlay);
        // The first tap comes before any frame has run, the second after 29 frames. The lock ends
        // with the 30th, 0.5 × 60.
        tap({kHole.getMidX(), kHole.getMidY()});
        stepFrames(29);
        EXPECT_TRUE(overlay->isInputLocked());
        tap({kHole.getMidX(), kHole.getMidY()});
        // Both taps were aimed into the hole, so an unlocked overlay would have moved the step on
        // and gone away.
        EXPECT_EQ(state()->guideStep, GuideStep::TeamIntro);
        EXPECT_TRUE(isUp(overlay));
        EXPECT_TRUE(events.empty()) << "the button below never heard them";
        stepFrames(1);
        EXPECT_FALSE(overlay->isInputLocked()) << "0.5 s after it was shown";
        overlay->removeFromParent();
    }
}

TEST_F(GuideMenuKinds, TheNotifyingKindPutsTheNextStepUpBeforeTheButtonHearsTheTouch) {
    // The screen below answers the notification as the lobby and the team screen do:
    // it shows the next step's overlay at once, here unlocked at once and over the same
    // place, so that it would act if it heard the same touch.
    GuideTouchLayer* next = nullptr;
    // Runs inside the first overlay's handling of the touch, so the next overlay exists before the
    // button hears the press.
    engine::NotificationCenter::getInstance()->addObserver(this, "notification_update_guide", [this, &next] {
        next = show(GuideKind::MenuRect, 0);
        // Lifts the new overlay's lock at once. Otherwise the lock would hide a touch that wrongly
        // reached it.
        next->DelayOver(0);
    });
    bool nextUpAtPress = false;
    // Takes the place of the fixture's listener, so it has to record the events itself. If both
    // ran, the list checked below would hold each event twice.
    button->addTouchEventListener([&](engine::Ref*, TouchEventType type) {
        events.push_back(type);
        if (type == TouchEventType::Began) nextUpAtPress = next && isUp(next);
    });
    state()->guideStep = GuideStep::DrawPrize;
    GuideTouchLayer* overlay = show(GuideKind::MenuHoleNotify, 6);
    ASSERT_NE(overlay, nullptr);
    engine::RefPtr<GuideTouchLayer> kept(overlay);
    waitOutLock();
    tap({kHole.getMidX(), kHole.getMidY()});
    EXPECT_FALSE(isUp(overlay));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(nextUpAtPress);
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));
    EXPECT_TRUE(isUp(next)) << "the new overlay did not hear the touch that made it";
    // The step moved on exactly once, from DrawPrize to TeamAgain. Had the new overlay acted on
    // the same touch, it would have moved further.
    EXPECT_EQ(state()->guideStep, GuideStep::TeamAgain);
}

TEST_F(GuideMenuKinds, TwoOverlaysUpAtOnceKeepTheirOwnHoles) {
    HeadlessRenderer shot(960, 640);
    button->setVisible(false);
    // Far enough from the first hole that neither circle, of radius 108 and 100, reaches the
    // other's centre.
    const engine::Rect other{600, 400, 100, 100};
    GuideTouchLayer* first = show(GuideKind::MenuHole, 1);
    GuideTouchLayer* second = show(GuideKind::MenuHole, 9, "newbie_text_16", other);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The centres after each variant's shift: (182, 424) for variant 1 and (650, 460) for variant
    // 9.
    const engine::Vec2 firstCentre{kHole.getMidX() + 2, kHole.getMidY() - 9};
    const engine::Vec2 secondCentre{other.getMidX(), other.getMidY() + 10};
    struct Case {
        GuideTouchLayer* shown;
        GuideTouchLayer* hidden;
        engine::Vec2 hole;
        engine::Vec2 elsewhere;
    };
    // Each overlay is looked at alone, in both orders. With both visible, each would dim the
    // other's hole and neither would show white.
    for (const Case& c :
         {Case{first, second, firstCentre, secondCentre}, Case{second, first, secondCentre, firstCentre}}) {
        c.shown->setVisible(true);
        c.hidden->setVisible(false);
        // The change of visibility reaches the pixels only when the next frame is drawn.
        stepFrames(1);
        // If the two shared one hole, the overlay created first would show the second's cut: its
        // own centre would be dimmed and the other one white.
        EXPECT_EQ(shot.pixelAtPoint(c.hole).r, 255);
        EXPECT_EQ(shot.pixelAtPoint(c.elsewhere).r, kDimmedOverWhite);
    }
}

}  // namespace
