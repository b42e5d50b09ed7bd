#pragma once

#include <list>
#include <vector>

#include "Run/CourseSurface.h"
#include "Run/RunWorld.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class Monster;

/// The solid ground of the course, in the world layer's coordinates: the platforms
/// and built bridges, the bridges still latent (not yet solid, not yet drawn) with the
/// pieces of those built, and the collision queries of a node's box against the
/// course's blocks, then the platforms. The game layer owns one and forwards to it.
class CourseGround {
public:
    /// `world` holds the bridge pieces; `blocks` is the world's block list, tested first.
    CourseGround(engine::Node& world, const std::list<Monster*>& blocks) : world(world), blocks(blocks) {}

    void addPlatform(const CourseSurface& platform) { platforms.push_back(platform); }
    void addLatentBridge(const CourseSurface& bridge) { latentBridges.push_back(bridge); }
    /// Makes solid, and draws, the latent bridges that reach right of `runnerX` and
    /// begin within 1200 points ahead of it.
    void buildBridgesNear(float runnerX);
    /// Drops what lies left of the screen's left edge for a world at `worldX`.
    void dropBehind(float worldX);
    /// Drops all of it.
    void clear();

    /// Sides of a collision query: the run world's.
    using enum RunWorld::Side;
    /// Contact of one side of the node's box (position and content size) with the
    /// blocks, then the platforms; may put the node flush against the surface.
    bool examCollision(int side, engine::Node* node) const;
    /// The block half of examCollision.
    bool examCollisionWithBlocks(int side, engine::Node* node) const;
    /// Landing test of a node falling by `fall` points this frame, before it moves.
    bool examCollisionForJumpDown(int side, engine::Node* node, float fall) const;

    const std::vector<CourseSurface>& getPlatforms() const { return platforms; }
    const std::vector<CourseSurface>& getLatentBridges() const { return latentBridges; }
    const std::vector<engine::Sprite*>& getBridgePieces() const { return bridgePieces; }

private:
    engine::Node& world;
    const std::list<Monster*>& blocks;
    std::vector<CourseSurface> platforms;
    std::vector<CourseSurface> latentBridges;
    std::vector<engine::Sprite*> bridgePieces;  ///< children of the world
};
