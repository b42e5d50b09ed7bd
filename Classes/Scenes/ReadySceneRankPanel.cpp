// The lobby's rank panel: the ranking ladder around the player's row, sharing its place
// with the prop panel; the two tabs flip one panel away and the other in.
#include "Scenes/ReadyScene.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kTurnInSeconds = 0.3f;
constexpr float kTurnInFrom = 72;  // degrees, back to flat

engine::OrbitCamera* turnIn() {
    return engine::OrbitCamera::create(kTurnInSeconds, 1, 0, kTurnInFrom, -kTurnInFrom, 0, 0);
}

}  // namespace

void ReadyScene::initRankPanel() {}

void ReadyScene::switchToRank() {
    propPanel->setVisible(false);
    if (rankList) rankList->jumpToPercentVertical(rankScrollPercent);
    rankPanel->setVisible(true);
    rankPanel->runAction(turnIn());
}

void ReadyScene::switchToProp() {
    rankPanel->setVisible(false);
    propPanel->setVisible(true);
    propPanel->runAction(turnIn());
}
