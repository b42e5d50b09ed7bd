// Headless screenshots of the tutorial overlay as a player sees it at 960 x 640: a menu
// hole over a button of a lobby-like screen, and the first hint of the guided run. The
// shots are kept in the test's folder when a check fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Data/GuideStep.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr float kDimShare = 0.2f;  // what a dimmed pixel keeps of its brightness (alpha 204)
constexpr float kTolerance = 0.06f;
constexpr int kLockFrames = 31;

class GuideScreenshots : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        shot = std::make_unique<HeadlessRenderer>(960, 640);
    }
    void TearDown() override {
        if (HasFailure()) {
            folder_.keep();
            std::printf("screenshots kept in %s\n", folder_.path().c_str());
        }
        shot.reset();
        MenuFixture::TearDown();
    }

    static int brightness(const engine::Color4B& c) { return c.r + c.g + c.b; }

    /// The pixel is dimmed: it keeps about a fifth of what it was without the overlay.
    static void expectDimmed(const engine::Color4B& before, const engine::Color4B& now) {
        ASSERT_GT(brightness(before), 150) << "a bright spot to see the dim on";
        EXPECT_NEAR(float(brightness(now)) / float(brightness(before)), kDimShare, kTolerance);
    }

    /// The bubble is readable: its box lies in the window, off the middle of what it speaks
    /// of (its tail may reach into it), and its picture (blue) shows beside its white text.
    void expectBubble(GuideTouchLayer* overlay, const engine::Rect& target) {
        engine::Node* bubble = overlay->getBubble();
        ASSERT_NE(bubble, nullptr);
        const engine::Rect box = bubble->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0);
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxX(), 960);
        EXPECT_LE(box.getMaxY(), 640);
        EXPECT_FALSE(box.containsPoint({target.getMidX(), target.getMidY()})) << "the bubble covers what it speaks of";
        const engine::Color4B body = shot->pixelAtPoint({box.getMinX() + 30, box.getMidY()});
        EXPECT_GT(body.b, 150);
        EXPECT_LT(body.r, 120);
        engine::Label* text = overlay->getBubbleText();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->getString().empty());
        EXPECT_LE(text->getContentSize().width, box.size.width);
    }

    void save(const char* name) { EXPECT_TRUE(shot->renderer().saveLastFrame(folder_.file(name))); }

    std::unique_ptr<HeadlessRenderer> shot;
};

TEST_F(GuideScreenshots, AMenuHoleShowsItsButtonUndimmedWithTheBubbleAboveIt) {
    for (const char* layout : {"UI/rankingScene.json", "UI/readyScene1.json"}) {
        engine::ui::Widget* part = engine::ui::LayoutReader::widgetFromFile(layout);
        ASSERT_NE(part, nullptr) << layout;
        stage->addChild(part);
    }
    engine::ui::Button* team = engine::ui::Button::create("UI/UI/common_button_red.png");
    ASSERT_NE(team, nullptr);
    team->setPosition(220, 150);
    team->setTitleText(text("newbie_text_16"));
    stage->addChild(team);
    stepFrames(1);
    const engine::Rect hole = team->getBoundingBox();
    // Beside the guide animation, which pulses out from the button's middle.
    const engine::Vec2 buttonAt{hole.getMinX() + 10, hole.getMidY()};
    const engine::Vec2 farAway{800, 420};
    const engine::Color4B buttonBefore = shot->pixelAtPoint(buttonAt);
    const engine::Color4B farBefore = shot->pixelAtPoint(farAway);

    GuideTouchLayer* overlay = GuideTouchLayer::create(GuideKind::MenuHole, hole, {hole.getMidX(), hole.getMidY()}, "",
                                                       "newbie_text_16", 1.0f, 1.0f, 3);
    ASSERT_NE(overlay, nullptr);
    stage->addChild(overlay, 125);
    stepFrames(kLockFrames);
    save("menu-hole.png");

    EXPECT_EQ(shot->pixelAtPoint(buttonAt), buttonBefore) << "the hole shows the button as it is";
    expectDimmed(farBefore, shot->pixelAtPoint(farAway));
    expectBubble(overlay, hole);
    const engine::Rect finger = overlay->getFinger()->getBoundingBox();
    EXPECT_TRUE(engine::Rect(0, 0, 960, 640).containsPoint({finger.getMidX(), finger.getMidY()}));
}

TEST_F(GuideScreenshots, TheGuidedRunsFirstHintLiftsTheJumpButtonAboveTheDim) {
    state()->guideStep = GuideStep::TutorialRun;
    runScene(GameScene::create());
    // Run until the first guide marker reaches the runner; a frame before it is the reference.
    engine::Color4B skyBefore{};
    const engine::Vec2 sky{480, 560};
    int frames = 0;
    for (; frames < 1200 && onScene<GuideTouchLayer>().empty(); ++frames) {
        skyBefore = shot->pixelAtPoint(sky);
        stepFrames(1);
    }
    ASSERT_EQ(onScene<GuideTouchLayer>().size(), 1u) << "no hint within " << frames << " frames";
    GuideTouchLayer* overlay = onScene<GuideTouchLayer>()[0];
    EXPECT_EQ(overlay->getGuideKind(), GuideKind::RunTap);
    stepFrames(kLockFrames);
    save("run-hint.png");

    GameUILayer* hud = GameScene::shareUILayer();
    ASSERT_NE(hud, nullptr);
    engine::ui::Button* jump = hud->getRightButton();
    ASSERT_NE(jump, nullptr);
    EXPECT_TRUE(jump->isVisible());
    const engine::Rect button = jump->getBoundingBox();
    const engine::Color4B arrow = shot->pixelAtPoint({button.getMidX(), button.getMidY()});
    EXPECT_GT(arrow.r, 200) << "the lifted button is not dimmed";
    EXPECT_GT(arrow.g, 100);
    expectDimmed(skyBefore, shot->pixelAtPoint(sky));
    expectBubble(overlay, button);
    ASSERT_NE(overlay->getFinger(), nullptr);
    EXPECT_TRUE(overlay->getFinger()->getBoundingBox().intersectsRect(button)) << "the finger points at the button";
}

}  // namespace
