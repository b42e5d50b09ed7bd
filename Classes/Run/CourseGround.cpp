/*
 * Moves each bridge from the latent list to the platforms as the runner nears it, and removes
 * ground the world has scrolled past. Positions are in world coordinates, so adding the world's x
 * gives the place on the screen. The piece list has to stay in step with the world's children, so
 * pieces leave both together.
 */
#include "Run/CourseGround.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace {

constexpr int kBridgeStep = 32;         // points per bridge piece
constexpr float kBridgeReach = 1200;    // points ahead of the runner within which bridges are built
constexpr float kBridgePieceDrop = 16;  // points from the bridge's height to a piece's centre
constexpr int kBridgeZ = 1;

}  // namespace

void CourseGround::buildBridgesNear(float runnerX) {
    // The predicate also does the building: returning true takes the bridge off the latent list,
    // so it is built just once.
    std::erase_if(latentBridges, [&](const CourseSurface& bridge) {
        const float x = bridge.x;
        if (!(bridge.right() - runnerX > 0 && x - runnerX < kBridgeReach)) return false;
        platforms.push_back(bridge);
        const int n = static_cast<int>(bridge.width / kBridgeStep);
        const float y = bridge.height - kBridgePieceDrop;
        // The end pieces stand one step outside the span: a width of 96 gives n = 3 and five
        // pieces, from x - 32 to x + 96.
        for (int i = -1; i <= n; ++i) {
            const char* picture = i == -1  ? "pictures/bridge01.png"
                                  : i == n ? "pictures/bridge03.png"
                                           : "pictures/bridge02.png";
            engine::Sprite* piece = engine::Sprite::create(picture);
            // A picture that fails to load leaves a gap in the drawing only; the bridge is already
            // solid.
            if (!piece) continue;
            piece->setPosition(x + static_cast<float>(kBridgeStep * i), y);
            world.addChild(piece, kBridgeZ);
            bridgePieces.push_back(piece);
        }
        return true;
    });
}

void CourseGround::dropBehind(float worldX) {
    std::erase_if(platforms, [worldX](const CourseSurface& p) { return p.right() + worldX <= 0; });
    std::erase_if(bridgePieces, [worldX](engine::Sprite* piece) {
        if (piece->getPositionX() + piece->getContentSize().width + worldX > 0) return false;
        piece->removeFromParentAndCleanup(true);
        return true;
    });
    std::erase_if(latentBridges, [worldX](const CourseSurface& b) { return b.right() + worldX < 0; });
}

void CourseGround::clear() {
    platforms.clear();
    latentBridges.clear();
    for (engine::Sprite* piece : bridgePieces) piece->removeFromParentAndCleanup(true);
    bridgePieces.clear();
}
