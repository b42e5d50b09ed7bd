// The lobby's tutorial steps, its daily login-gift check and the notices of roles that
// have just been unlocked.
#include "Scenes/ReadyScene.h"

void ReadyScene::showGuideLayer(engine::Ref*) {}

void ReadyScene::loadGift() {}

void ReadyScene::showUnLockRole() {}
