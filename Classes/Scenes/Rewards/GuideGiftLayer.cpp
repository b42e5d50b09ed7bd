/*
 * Supplies what varies on a reward card: its caption, the picture and name for an id, and the
 * action on button release. That action records the reward in GuideProgress before the lobby scene
 * is made.
 */
#include "Scenes/Rewards/GuideGiftLayer.h"

#include "Data/GuideProgress.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "engine/scene/Director.h"

GuideGiftLayer* GuideGiftLayer::create(int id, int count) {
    return engine::createObject<GuideGiftLayer>(id, count);
}

RewardCardLayer::Face GuideGiftLayer::faceOf(int id) const {
    // Whatever the picture, the card names the tutorial's gift.
    Face face;
    face.nameKey = "role_monkey_1";
    switch (id) {
        case 160002:
            face.picture = "UI/UI/ready_jinbi.png";
            break;
        case 160003:
            face.picture = "UI/UI/ready_zuanshi2.png";
            break;
        case 110002:
            face.picture = "songshu.png";
            face.isFrame = true;
            break;
        default:
            // The id 0 from the reward dialog ends up here, as does an id without a case.
            face.picture = "pictures/monkey.png";
            break;
    }
    return face;
}

void GuideGiftLayer::buttonReleased() {
    // The lobby takes the tutorial on from the team step.
    GuideProgress::takeReward();
    // Without a lobby scene the running one stays.
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}
