#include "Scenes/Rewards/ShowDailyGiftLayer.h"

#include "engine/scene/Scene.h"

namespace {

constexpr float kMoneyScale = 0.7f;
constexpr float kRoleStandDown = 26;  // points: the squirrel stands taller than the items

struct DailyFace {
    int id;
    const char* picture;
    bool isFrame;
    float scale;
    const char* nameKey;
    float standDown;
};
constexpr DailyFace kFaces[] = {
    {160002, "UI/UI/shop_jinbi5.png", false, kMoneyScale, "money_1", 0},
    {160003, "UI/UI/shop_zs6.png", false, kMoneyScale, "diamond_1", 0},
    {110002, "pictures/squirrel.png", false, 0, "role_squirrel_1", kRoleStandDown},
    {160018, "hd.png", true, 0, "shield_1", 0},
    {160027, "swfx2.png", true, 0, "startsprint_2", 0},
    {160029, "swcc2.png", true, 0, "deathsprint_2", 0},
};

}  // namespace

ShowDailyGiftLayer* ShowDailyGiftLayer::create(int id, int count) {
    return engine::createObject<ShowDailyGiftLayer>(id, count);
}

RewardCardLayer::Face ShowDailyGiftLayer::faceOf(int id) const {
    // Any other id keeps the layout's picture and shows no name.
    for (const DailyFace& row : kFaces) {
        if (row.id == id) return {row.picture, row.isFrame, row.scale, row.nameKey, row.standDown};
    }
    return {};
}

void ShowDailyGiftLayer::buttonReleased() {
    engine::Node* gift = getParent();
    // Shown straight on a scene (no login gift below), the card closes alone rather than stay for ever.
    if (!gift || dynamic_cast<engine::Scene*>(gift)) {
        close();
        return;
    }
    gift->removeFromParent();
}
