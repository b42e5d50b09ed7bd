/*
 * Creates the shared game state on first use, resets it for a run or as a whole, and passes
 * analytics and exit requests on to the service managers.
 */
#include "Data/GlobalData.h"

#include "Services/PayManager.h"
#include "Services/UMManager.h"
#include "engine/storage/UserSettings.h"

GlobalData* GlobalData::getInstance() {
    static GlobalData* instance = new GlobalData();
    return instance;
}

GlobalData::GlobalData() : guideStep(engine::UserSettings::getInstance()->getIntegerForKey(kGuideStepSetting, 0)) {}

// Team bonus, theme, tutorial step, rank and live screens keep their values.
void GlobalData::resetGlobalNum() {
    runDistance = 0;
    pixelDistance = 0;
    runScore = 0;
    reviveOfferCount = 0;
    bonusProgress = 0;
    runSweets = 0;
    startPropChosen = -1;
    pendingGiftOffer = kGiftFlowLobby;
}

void GlobalData::resetAll() {
    *this = GlobalData();
}

void GlobalData::callUM(const char* event) {
    UMManager::sendUMEvent(event);
}

void GlobalData::callExit() {
    PayManager::getInstance()->callExit();
}
