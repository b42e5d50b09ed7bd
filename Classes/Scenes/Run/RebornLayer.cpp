/*
 * Offers a revive and carries out the answer. Accepting spends the prop, hands the revive to the
 * game layer and closes; cancelling, or having no layout, goes through decline(), which puts the
 * result overlay in this one's place. On both roads close() may destroy the object, so whatever is
 * needed later is fetched first.
 */
#include "Scenes/Run/RebornLayer.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/ResultLayer.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kLayoutFile = "UI/restart1.json";

}  // namespace

RebornLayer* RebornLayer::create() {
    return engine::createObject<RebornLayer>();
}

RebornLayer::~RebornLayer() {
    engine::log("~rebornLayer");
}

bool RebornLayer::init() {
    if (!initModal({kLayoutFile, Placement::Centred, false})) return false;
    // Counted once the modal base is ready, even if the layout is missing and the offer ends up
    // declined.
    GlobalData::getInstance()->reviveOfferCount += 1;
    if (!getLayoutRoot()) return true;
    reviveButton = bindButton("messagePanel1_anniu_0_0", kLayoutTag,
                              [this](engine::Ref* sender, TouchEventType type) { rebornClicked(sender, type); });
    bindButton("Button_2", kLayoutTag,
               [this](engine::Ref* sender, TouchEventType type) { cancelClicked(sender, type); });
    return true;
}

void RebornLayer::rebornClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    // Saved with the next save of the profile (the result overlay saves at every run's end).
    DBManager::getInstance()->setPropNumByIndex(kReviveProp, -1);
    // Sent as a finished touch, so the game layer revives through its own click handling.
    if (GameLayer* run = GameScene::shareGameLayer())
        run->ClickedEvent(GameLayer::kClickRevive, static_cast<int>(TouchEventType::Ended));
    close();  // last: the overlay may be gone after this
}

void RebornLayer::cancelClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    if (type == TouchEventType::Ended) decline();
}

void RebornLayer::leaveWithoutLayout() {
    decline();
}

void RebornLayer::decline() {
    // Taken before close(), as the result overlay is added to the scene and not to this layer,
    // which may no longer exist by then.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    close();  // the overlay may be gone from here on
    SoundManager::sharedSoundManager()->playResultSound(false);
    // Without a running scene there is nothing to carry the result overlay.
    if (!scene) return;
    if (ResultLayer* result = ResultLayer::create()) scene->addChild(result, ResultLayer::kZOrder);
}
