// The boss's prizes and the start of the way back out of the boss map.
#include "Actors/DynamicMonster.h"
#include "Actors/StaticMonster.h"
#include "Data/GlobalData.h"
#include "Scenes/GameLayer.h"
#include "Services/RandomSource.h"

namespace {

constexpr int kOddsRange = 100;  // a gift pays when a draw of 0..99 is at most its odds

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
    bossLeaving = true;
    bossLeaveTimer = 0;
}
