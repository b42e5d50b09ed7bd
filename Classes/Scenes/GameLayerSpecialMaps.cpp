// Leaving the special courses (the bonus course) for the run's own course.
#include "Scenes/BackgroundLayer.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFlashZ = 5;
constexpr float kFlashFade = 2;  // seconds

/// A white full-screen rectangle on the running scene that fades out.
void flash(const engine::Size& screen) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, screen.width, screen.height);
    if (!white) return;
    scene->addChild(white, kFlashZ);
    white->runAction(engine::Sequence::create(engine::FadeOut::create(kFlashFade), engine::RemoveSelf::create()));
}

}  // namespace

void GameLayer::levelBnousMap() {
    flash(screenSize);
    bonusReady = false;
    // Back to the course the bonus interrupted: a replayed tutorial keeps its tutorial course.
    runMode = courseMode;
    clearNowMap();
    courseEnd = -getPositionX();
    stopAllActions();
    setPositionY(0);
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer()) background->createBackgroundMap(runTheme);
    // The runner's return to size 1, the end of its invincibility and its dash join with the runners.
    specialMapCount = 0;
}
