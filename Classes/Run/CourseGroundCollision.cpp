// The collision queries of the course's ground. All comparisons are on floats; a box
// is a node's position and content size (its anchor plays no part), a block is its
// bounding box.
#include <optional>

#include "Actors/Monster.h"
#include "Run/CourseGround.h"

namespace {

struct Box {
    float left, right, bottom, top, width, height;
};

Box boxOf(float x, float y, float width, float height) {
    return {x, x + width, y, y + height, width, height};
}

Box nodeBox(const engine::Node* node) {
    const engine::Vec2& p = node->getPosition();
    const engine::Size& s = node->getContentSize();
    return boxOf(p.x, p.y, s.width, s.height);
}

Box blockBox(const engine::Node* block) {
    const engine::Rect r = block->getBoundingBox();
    return boxOf(r.getMinX(), r.getMinY(), r.size.width, r.size.height);
}

Box platformBox(const CourseSurface& p) {
    return boxOf(p.x, p.y, p.width, p.height);
}

bool overlapHorizontally(const Box& n, const Box& s) {
    return n.right > s.left && n.left < s.right;
}
bool overlapVertically(const Box& n, const Box& s) {
    return n.bottom < s.top && n.top > s.bottom;
}

bool feetOn(const Box& n, const Box& s) {
    return overlapHorizontally(n, s) && n.bottom <= s.top && n.top > s.top;
}
bool frontAgainst(const Box& n, const Box& s) {
    return overlapVertically(n, s) && n.right >= s.left && n.left < s.left;
}
/// A falling box whose bottom is at most this frame's fall below the surface's top.
bool landsOn(const Box& n, const Box& s, float fall) {
    return feetOn(n, s) && n.bottom + fall >= s.top;
}

/// The block half of a query with a box built by the caller.
bool blockContact(const std::list<Monster*>& blocks, int side, engine::Node* node, const Box& n) {
    for (engine::Node* block : blocks) {
        const Box b = blockBox(block);
        switch (side) {
            case CourseGround::kFeet:
                if (feetOn(n, b)) {
                    node->setPositionY(b.top);
                    return true;
                }
                break;
            case CourseGround::kFront:
                if (frontAgainst(n, b)) {
                    node->setPositionX(b.left - n.width - 1);
                    return true;
                }
                break;
            case CourseGround::kHead:
                // A block is a ceiling over everything below it, however far.
                if (overlapHorizontally(n, b) && n.top <= b.bottom && n.bottom < b.bottom) return true;
                break;
            default:
                return false;
        }
    }
    return false;
}

}  // namespace

bool CourseGround::examCollisionWithBlocks(int side, engine::Node* node) const {
    return blockContact(blocks, side, node, nodeBox(node));
}

bool CourseGround::examCollision(int side, engine::Node* node) const {
    const Box n = nodeBox(node);
    switch (side) {
        case kFeet:
            // A block in front pushes the node back first; it then does not land on it in this call.
            if (!blockContact(blocks, kFront, node, n) && blockContact(blocks, kFeet, node, n)) return true;
            break;
        case kFront:
        case kHead:
            if (blockContact(blocks, side, node, n)) return true;
            break;
        default:
            return false;
    }
    for (const CourseSurface& platform : platforms) {
        const Box p = platformBox(platform);
        if (side == kFeet && feetOn(n, p)) {
            node->setPositionY(p.top);
            return true;
        }
        if (side == kFront && frontAgainst(n, p)) {
            node->setPositionX(p.left - n.width - 1);
            return true;
        }
        if (side == kHead && overlapHorizontally(n, p) && n.top >= p.bottom && n.bottom < p.bottom) {
            node->setPositionY(p.bottom - n.height);
            return true;
        }
    }
    return false;
}

bool CourseGround::examCollisionForJumpDown(int side, engine::Node* node, float fall) const {
    const Box n = nodeBox(node);
    std::optional<float> landing;
    for (engine::Node* block : blocks) {
        const Box b = blockBox(block);
        if (!overlapHorizontally(n, b)) continue;
        if (landsOn(n, b, fall)) landing = b.top;
        // Its top within the block's height: the node is beside the block, not above it.
        if (b.bottom <= n.top && n.top <= b.top) {
            landing.reset();
            break;
        }
    }
    if (landing) {
        node->setPositionY(*landing);
        return true;
    }
    if (side != kFeet) return false;
    for (const CourseSurface& platform : platforms) {
        const Box p = platformBox(platform);
        if (landsOn(n, p, fall)) {
            node->setPositionY(p.top);
            return true;
        }
    }
    return false;
}
