// What the boss map and the bonus map share: the flash at a change of map, the
// banners, and the way into and out of the bonus map's earned phase.
#include "Actors/Role.h"
#include "Scenes/Run/BackgroundLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kFlashFade = 2;        // seconds
constexpr float kFreshCourseDash = 1;  // seconds of dash onto a fresh course
constexpr const char* kSpeedUpMovement = "jiasu";
constexpr const char* kBonusMovement = "Animation1";

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

void GameLayer::removeNodeInScene(engine::Node* node) {
    if (node) node->removeFromParent();
}

void GameLayer::flash() {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, screenSize.width, screenSize.height);
    if (!white) return;
    scene->addChild(white, kFlashZ);
    white->runAction(engine::Sequence::create(engine::FadeOut::create(kFlashFade),
                                              engine::CallFuncN::create(&GameLayer::removeNodeInScene)));
}

void GameLayer::dashOntoFreshCourse() {
    if (Role* runner = getRole()) runner->setRoleState(Role::PState::Fly, kFreshCourseDash);
}

void GameLayer::showBanner(engine::Armature* banner, const engine::Vec2& position, int z, const std::string& movement) {
    engine::Scene* scene = runningScene();
    if (!banner || !scene) return;
    // Shown again before its last showing ended, it starts over instead of gaining a second parent.
    if (banner->getParent()) banner->removeFromParent();
    banner->setPosition(position);
    scene->addChild(banner, z);
    banner->play(movement);
}

void GameLayer::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                               const std::string& movement) {
    if (type != engine::MovementEventType::Complete) return;
    if (movement == kSpeedUpMovement && armature == speedUpBanner.get()) speedUpBanner->removeFromParent();
    if (movement == kBonusMovement && armature == bonusBanner.get()) bonusBanner->removeFromParent();
}

void GameLayer::readyForBonusMap() {
    runPhases.bonusEarned();
    dashOntoFreshCourse();
    showBanner(bonusBanner.get(), engine::Vec2(screenSize.width / 2, screenSize.height / 2), kBonusBannerZ,
               kBonusMovement);
}

void GameLayer::levelBnousMap() {
    flash();
    // Back to the course the bonus interrupted; a replayed tutorial keeps its tutorial
    // course, though its tutorial step is no longer 0.
    runPhases.bonusLeft();
    clearNowMap();
    courseEnd = -getPositionX();
    stopAllActions();  // the shake ends
    setPositionY(0);
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer())
        background->createBackgroundMap(coursePlan.getTheme());
    if (Role* runner = getRole()) {
        runner->becomeGiant(false);
    }
    coursePlan.beginSpecialCourse();
    dashOntoFreshCourse();
}
