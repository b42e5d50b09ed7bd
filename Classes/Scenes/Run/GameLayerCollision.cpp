// GameLayer: the collision queries, answered by the course's ground, and the kick of blocks.
#include <cmath>

#include "Actors/Monster.h"
#include "Scenes/Run/GameLayer.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kKickTime = 0.25f;     // seconds
constexpr float kKickControlDx = 500;  // points right of the block
constexpr float kKickControlDy = 300;  // points above the block
constexpr float kKickEndDx = 1200;     // points right of the block
constexpr float kKickEndY = 100;       // layer y where a kicked block ends
constexpr float kKickTurn = 720;       // degrees

}  // namespace

bool GameLayer::examCollision(int side, engine::Node* node) {
    return ground.examCollision(side, node);
}

bool GameLayer::examCollisionWithBlocks(int side, engine::Node* node) {
    return ground.examCollisionWithBlocks(side, node);
}

bool GameLayer::examCollisionForJumpDown(int side, engine::Node* node, const float& fall) {
    return ground.examCollisionForJumpDown(side, node, fall);
}

void GameLayer::removeBlock(engine::Node* block) {
    if (!block) return;
    const float bx = block->getPositionX();
    const float reach = block->getContentSize().width;
    std::erase_if(blocks, [&](engine::Node* candidate) {
        const float x = candidate->getPositionX();
        if (std::fabs(x - bx) > reach) return false;
        const float y = candidate->getPositionY();
        candidate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        engine::BezierConfig flight{engine::Vec2(x + kKickControlDx, y + kKickControlDy),
                                    engine::Vec2(x + kKickControlDx, y + kKickControlDy),
                                    engine::Vec2(x + kKickEndDx, kKickEndY)};
        candidate->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::BezierTo::create(kKickTime, flight),
                                                           engine::RotateBy::create(kKickTime, kKickTurn)),
                                     engine::RemoveSelf::create()));
        return true;
    });
}
