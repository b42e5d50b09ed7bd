// GameLayer: the start-prop offer and the props a run fires.

#include "Actors/Role.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Run/RunRules.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/PropLayer.h"
#include "Services/SoundManager.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Widget.h"

namespace {

// usePropForRole switches on these numbers and hands the same number to DBManager, so they must
// match the indices the props are stored under.
enum PropIndex { kStartDash400 = 1, kStartDash1500 = 2, kShield = 3, kDeathDash200 = 4, kDeathDash700 = 5 };

constexpr int kStartDash400Metres = 400;
constexpr int kStartDash1500Metres = 1500;
constexpr int kDeathDash200Metres = 200;  // on from where the runner died
constexpr int kDeathDash700Metres = 700;
constexpr float kDeathDashStartY = 300;    // points
constexpr int kStartPropTaskKey = 160026;  // both start dashes count under this key
constexpr int kStartPropHint = 15;         // guide index of the start-prop hint
constexpr int kStartPropHintTag = 2090;    // the start-prop hint on the running scene
constexpr const char* kPropHintSetting = "PROP_GUIDE";

}  // namespace

// The count comes back through the second argument. It starts at 0, so a lookup that leaves it
// untouched reads as none owned.
int GameLayer::ownedProps(int propIndex) {
    int count = 0;
    DBManager::getInstance()->getPropNumByIndex(propIndex, count);
    return count;
}

void GameLayer::showProps(float) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    const bool dash400 = ownedProps(kStartDash400) >= 1;
    const bool dash1500 = ownedProps(kStartDash1500) >= 1;
    // The buttons move apart only when both are offered: the 400 one goes left and the 1500 one
    // right by the same amount. A single button keeps the position PropLayer gave it.
    const float spread = dash400 && dash1500 ? kStartPropSpread : 0;
    if (dash400) {
        if (PropLayer* button = PropLayer::create(kStartDash400)) {
            button->setPositionX(button->getPositionX() - spread);
            scene->addChild(button, kStartPropZ, kStartPropTag400);
        }
    }
    if (dash1500) {
        if (PropLayer* button = PropLayer::create(kStartDash1500)) {
            button->setPositionX(button->getPositionX() + spread);
            scene->addChild(button, kStartPropZ, kStartPropTag1500);
        }
    }
    engine::UserSettings* settings = engine::UserSettings::getInstance();
    // A setting that was never written reads as true, so the first offer brings the hint. Its
    // index is one that pauses the run.
    if ((dash400 || dash1500) && settings->getBoolForKey(kPropHintSetting, true)) {
        showGuideByIndex(kStartPropHint);
        settings->setBoolForKey(kPropHintSetting, false);  // the hint comes once ever
    }
}

// Takes the first finished touch only: once startPropChosen is 1 or more, later touches are
// ignored. The button's tag is the prop index, recorded before the prop is used.
void GameLayer::propsClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    GlobalData* state = GlobalData::getInstance();
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != engine::ui::TouchEventType::Ended || !button || state->startPropChosen >= 1) return;
    SoundManager::sharedSoundManager()->playBtnSound(false);
    state->startPropChosen = button->getTag();
    usePropForRole(state->startPropChosen);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (auto* hint = scene->getChildByTag<GuideTouchLayer>(kStartPropHintTag)) hint->propCallBack();
    // The sender's layer goes here: nothing of it is touched afterwards.
    scene->removeChildByTag(kStartPropTag400);
    scene->removeChildByTag(kStartPropTag1500);
}

// Cases that break go on to the shared spending and saving at the end; cases that return leave the
// stock as it was. Without a runner nothing is spent either.
void GameLayer::usePropForRole(int propIndex) {
    Role* runner = getRole();
    if (!runner) return;
    const int runDistance = GlobalData::getInstance()->runDistance;
    switch (propIndex) {
        case kStartDash400:
        case kStartDash1500:
            // A start dash is given as a distance from the start of the run, so 400 or 1500 is
            // passed as it stands.
            runner->setRoleStartFlyProp(propIndex == kStartDash400 ? kStartDash400Metres : kStartDash1500Metres);
            runner->setStartFlyTrue();
            TaskManger::getInstance()->checkTaskNum(1, kStartPropTaskKey, TaskManger::kStartPropUsed);
            break;
        case kShield:
            // A shield already up is not spent again.
            if (!runner->setRoleProtectedProp()) return;
            break;
        case kDeathDash200:
        case kDeathDash700: {
            // The target is a total distance, so the dash is added to what was already run: a
            // runner who died at 1350 metres and uses the 700 dash flies to 2050.
            runner->setRoleStartFlyProp(runDistance +
                                        (propIndex == kDeathDash200 ? kDeathDash200Metres : kDeathDash700Metres));
            runner->setDeathFlyTrue();
            const float screenWidth = engine::Director::getInstance()->getWinSize().width;
            // Subtracting the layer's x turns a screen place into a layer position. With the layer
            // scrolled to -5000, the screen place 300 becomes 5300; without this the runner would
            // land far behind the view.
            runner->setPosition(run_rules::kRunnerScreenShare * screenWidth - getPositionX(), kDeathDashStartY);
            break;
        }
        default:
            return;
    }
    DBManager::getInstance()->setPropNumByIndex(propIndex, -1);
    DBManager::getInstance()->saveGameConfig();
}
