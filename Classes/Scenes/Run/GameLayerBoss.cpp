// The boss map: its timers and warning, the fight's start, the boss's escape order,
// its prizes and the start of the way back.
#include "Actors/Boss.h"
#include "Actors/DynamicMonster.h"
#include "Actors/StaticMonster.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Main/GameApp.h"
#include "Scenes/Run/BackgroundLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Services/RandomSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kOddsRange = 100;  // a gift pays when a draw of 0..99 is at most its odds
constexpr int kBossBackground = 5;
constexpr int kTaskKeyBossMap = 2;
constexpr int kBossMapsBeforeEscape = 25;  // boss maps the fight may last
constexpr float kBossScreenShare = 0.8f;   // of the screen's width and height: where the boss comes in
constexpr const char* kWarningLayout = "UI/warning.json";
constexpr const char* kWarningAction = "tmdi";

/// The actor a boss gift of `kind` becomes, not yet placed; null for other kinds.
Monster* giftActorOf(int kind) {
    switch (kind) {
        case Monster::Gold:
            return DynamicMonster::create(Monster::BounceGold);
        case Monster::FlyStar:
        case Monster::TeamPickup:
            return DynamicMonster::create(static_cast<Monster::M_Type>(kind));
        case Monster::Sweet10:
        case Monster::Sweet3:
        case Monster::Sweet4:
        case Monster::Sweet5:
            return StaticMonster::create(static_cast<Monster::M_Type>(kind));
        default:
            return nullptr;
    }
}

}  // namespace

void GameLayer::createGiftMonster(int kind, const engine::Vec2& position) {
    Monster* gift = giftActorOf(kind);
    if (!gift) return;
    gift->setGift(true);  // before it enters the scene: it bursts out
    if (placeActor(gift, position)) props.push_back(gift);
}

void GameLayer::bossDeadGift(const engine::Vec2& position) {
    // A copy: a prize may not change the list it is drawn from.
    const std::vector<Gift> gifts = GlobalData::getInstance()->bossDeadGifts;
    for (const Gift& gift : gifts) {
        if (RandomSource::next() % kOddsRange > gift.odds) continue;
        for (int i = 0; i < gift.number; ++i) createGiftMonster(gift.type, position);
    }
    runPhases.bossDied();
}

void GameLayer::playEffectInMap(float dt) {
    switch (runPhases.step(dt)) {
        case RunPhases::Due::ShowWarning:
            showBossWarning();
            break;
        case RunPhases::Due::BeginBossMap:
            enterBossMap();
            break;
        case RunPhases::Due::LeaveBossMap:
            levelBossMap();
            break;
        case RunPhases::Due::Nothing:
            break;
    }
}

void GameLayer::showBossWarning() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::ui::Widget* warning = engine::ui::LayoutReader::widgetFromFile(kWarningLayout);
    if (!warning) {
        engine::log("GameLayer: the boss warning %s is not shown", kWarningLayout);
        return;
    }
    // The layout is drawn at the design size.
    warning->setPosition(screenSize.width / 2 - GameApp::kDesignWidth / 2,
                         screenSize.height / 2 - GameApp::kDesignHeight / 2);
    scene->addChild(warning, kBossWarningZ, kBossWarningTag);
    engine::ui::ActionPlayer* player = engine::ui::ActionPlayer::getInstance();
    player->setLoop(kWarningLayout, kWarningAction, false);
    // The action runs on the layout itself, so the layout is alive when it ends; it
    // removes exactly the layout it was played on.
    const bool playing = player->playAction(kWarningLayout, kWarningAction, [warning] {
        engine::ui::ActionPlayer::getInstance()->stopAction(kWarningLayout, kWarningAction);
        warning->removeFromParent();
    });
    if (!playing) warning->removeFromParent();
}

void GameLayer::enterBossMap() {
    flash();
    runPhases.bossMapBegun();
    clearNowMap();
    courseEnd = -getPositionX();
    coursePlan.beginSpecialCourse();
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer())
        background->createBackgroundMap(kBossBackground);
    dashOntoFreshCourse();
    if (Boss* boss = Boss::create(Monster::Boss)) {
        boss->setPosition(-getPositionX() + kBossScreenShare * screenSize.width, kBossScreenShare * screenSize.height);
        addChild(boss, kBossZ, Boss::kLayerTag);
    }
    TaskManger::getInstance()->checkTaskNum(1, kTaskKeyBossMap, TaskManger::kSpecialMap);
}

void GameLayer::orderBossEscape() {
    if (coursePlan.getSpecialMapCount() <= kBossMapsBeforeEscape) return;
    if (auto* boss = dynamic_cast<Boss*>(getChildByTag(Boss::kLayerTag))) boss->setBossState(Boss::BState::Escape);
}
