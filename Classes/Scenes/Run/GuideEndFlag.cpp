/*
 * Shows the metres left to the finish of the tutorial run and, once the finish is near, slides the
 * sign left each frame until it stops the course. Each step reads the run and the HUD afresh and
 * does nothing while either is absent.
 */
#include "Scenes/Run/GuideEndFlag.h"

#include "Data/GlobalData.h"
#include "Run/RunRules.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"

namespace {

constexpr const char* kStepKey = "finish_distance";
constexpr const char* kPhotoFrame = "xiong.png";
constexpr const char* kTitle = "终点";
constexpr float kStopAt = 0.6f;  // share of the window width where the course stops

}  // namespace

GuideEndFlag* GuideEndFlag::create() {
    return engine::createObject<GuideEndFlag>();
}

bool GuideEndFlag::init() {
    if (!Node::init()) return false;
    distanceTarget = kFinishMetres;
    buildSign(kPhotoFrame, distanceTarget);
    addTextTitle(kTitle);
    return true;
}

void GuideEndFlag::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { updateDistance(dt); }, kStepKey);
}

void GuideEndFlag::updateDistance(float) {
    GameLayer* run = GameScene::shareGameLayer();
    GameUILayer* hud = GameScene::shareUILayer();
    if (!run || !hud) return;
    if (run->getRunMode() != RunMode::Tutorial) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // The cast drops the fraction, so with 0.6 m left the sign shows 0 and the HUD's distance
    // freezes.
    int remaining = static_cast<int>(static_cast<float>(distanceTarget) -
                                     GlobalData::getInstance()->pixelDistance / run_rules::kPointsPerMetre);
    if (remaining <= 0) {
        hud->setDistanceFrozen(true);
        remaining = 0;
    }
    showRemaining(remaining);
    const float width = hud->getWindowSize().width;
    if (static_cast<double>(remaining) >= approachMetres(width)) return;
    // In a window 960 wide the sign stops at x 576 or just left of it.
    if (getPositionX() <= width * kStopAt) {
        run->setScrollStop(true);
        // The step keeps running after the scroll stops, until the runner's screen position
        // reaches the right edge.
        if (run->getRunnerX() + run->getPositionX() >= width) unschedule(kStepKey);
    } else {
        setPositionX(getPositionX() - static_cast<float>(run->getScrollSpeed()));
    }
}
