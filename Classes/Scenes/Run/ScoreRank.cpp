/*
 * Counts down the metres to the next rank and carries the marker along with the course. init
 * builds the sign once from the values passed in; from onEnter on, a scheduled callback works out
 * the remainder afresh from GlobalData's pixel distance, so no separate countdown can drift.
 */
#include "Scenes/Run/ScoreRank.h"

#include "Data/GlobalData.h"
#include "Run/RunRules.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"

namespace {

constexpr const char* kStepKey = "rank_distance";

}  // namespace

ScoreRank* ScoreRank::create(int& rank, int& distanceTarget, const int& photo) {
    return engine::createObject<ScoreRank>(rank, distanceTarget, photo);
}

bool ScoreRank::init(int& markerRank, int& target, const int& photo) {
    if (!Node::init()) return false;
    rank = markerRank;
    distanceTarget = target;
    buildSign(GameUILayer::rolePhotoFrame(photo), distanceTarget);
    addRankTitle(rank);
    return true;
}

void ScoreRank::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { updateDistance(dt); }, kStepKey);
}

void ScoreRank::updateDistance(float) {
    GameLayer* run = GameScene::shareGameLayer();
    GameUILayer* hud = GameScene::shareUILayer();
    if (!run || !hud) return;
    if (run->getRunMode() != RunMode::Normal) {
        setVisible(false);
        return;
    }
    if (run->isRunPaused() || run->isRunnerDead()) return;
    setVisible(true);
    // The difference is truncated to whole metres: with a target of 500 and 499.2 metres run, 0.8
    // becomes 0 and the rank already counts as reached.
    int remaining = static_cast<int>(static_cast<float>(distanceTarget) -
                                     GlobalData::getInstance()->pixelDistance / run_rules::kPointsPerMetre);
    if (remaining < 0) remaining = 0;
    if (static_cast<double>(remaining) < approachMetres(hud->getWindowSize().width)) {
        // The remainder stays at 0 while the marker scrolls out, so without this latch the HUD
        // would be called again on every such frame.
        if (remaining <= 0 && !reached) {
            reached = true;
            hud->showScoreRank();
        }
        if (getPositionX() <= 0) {
            // Removal may destroy this node, so nothing may touch its members afterwards.
            removeFromParent();
            return;
        }
        setPositionX(getPositionX() - static_cast<float>(run->getScrollSpeed()));
    }
    showRemaining(remaining);
}
