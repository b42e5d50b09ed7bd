// GuideTouchLayer: the menu kinds (MenuHole, MenuHoleNotify, MenuRect), whose hole
// lies over a button of the screen below.

#include "Data/GuideProgress.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "engine/notify/NotificationCenter.h"

namespace {

constexpr const char* kUpdateGuide = "notification_update_guide";

enum class Hole { None, Circle, Rectangle };

/// The hole's shape and the places of bubble and finger, by MenuHole variant. A circle
/// lies around the hole's centre + `shift`; a rectangle is the hole grown by `grow`
/// (added to x, y, width and height).
struct Variant {
    int variant;
    Hole hole;
    float radius;
    engine::Vec2 shift;
    engine::Rect grow;
    engine::Vec2 bubble;
    engine::Vec2 text;
    engine::Vec2 finger;
    bool bubbleMirrored;
    float textSize;
};

constexpr Variant kVariants[] = {
    {1, Hole::Circle, 108, {2, -9}, {}, {-240, 100}, {5, 10}, {50, -70}, false, 20},
    {2, Hole::Circle, 100, {0, -9}, {}, {-130, 150}, {5, 10}, {50, -70}, false, 20},
    {3, Hole::Rectangle, 0, {}, {-2, -6, 5, 6}, {-150, 100}, {0, 10}, {50, -30}, false, 20},
    {4, Hole::Rectangle, 0, {}, {0, -5, -5, 10}, {-80, 90}, {5, 10}, {50, -30}, false, 20},
    {5, Hole::Circle, 50, {0, -3}, {}, {130, 110}, {5, 10}, {50, -70}, true, 20},
    {6, Hole::Rectangle, 0, {}, {-10, -10, 22, 6}, {-150, 90}, {0, 10}, {55, -35}, false, 20},
    {7, Hole::Rectangle, 0, {}, {-1, -5, 2, 4}, {-150, 90}, {5, 10}, {50, -30}, false, 20},
    {8, Hole::Rectangle, 0, {}, {-7, 0, 20, 0}, {-150, 90}, {5, 10}, {55, -35}, false, 20},
    {9, Hole::Circle, 100, {0, 10}, {}, {-130, 180}, {5, 10}, {50, -70}, false, 20},
    {10, Hole::Rectangle, 0, {}, {3, 1, -4, -4}, {-130, 100}, {5, 10}, {55, -35}, false, 18},
};
// A variant outside the table: no hole (the whole screen dimmed), the kind's first placement.
constexpr Variant kNoVariant{0, Hole::None, 0, {}, {}, {-50, 100}, {0, 20}, {50, -30}, false, 20};

const Variant& variantOf(int variant) {
    for (const Variant& row : kVariants) {
        if (row.variant == variant) return row;
    }
    return kNoVariant;
}

engine::Rect grown(const engine::Rect& hole, const engine::Rect& by) {
    return {hole.origin.x + by.origin.x, hole.origin.y + by.origin.y, hole.size.width + by.size.width,
            hole.size.height + by.size.height};
}

}  // namespace

void GuideTouchLayer::buildMenuHole() {
    const Variant& row = variantOf(guideVariant);
    addDim(true);
    const engine::Vec2 centre(holeRect.getMidX(), holeRect.getMidY());
    if (row.hole == Hole::Circle) cutCircle(centre + row.shift, row.radius);
    if (row.hole == Hole::Rectangle) cutRectangle(grown(holeRect, row.grow));
    addBubble({row.bubble, row.text, row.bubbleMirrored ? Flip::Mirrored : Flip::None, row.textSize});
    addAnimation({}, this, kOverlayMarkZ);
    addFinger(row.finger, false, this, kOverlayMarkZ);
}

void GuideTouchLayer::buildMenuRect() {
    addDim(true);
    cutRectangle(grown(holeRect, {-10, 0, 15, 0}));
    addBubble({{130, 100}, {0, 11}, Flip::Mirrored, 20, false});
    addAnimation({}, this, kOverlayMarkZ);
    addFinger({-50, -30}, true, this, kOverlayMarkZ);
}

bool GuideTouchLayer::menuTouch(engine::Touch* touch) {
    if (!inHole(touch)) return true;
    GuideProgress::tapHole(shownStep);
    const bool notify = guideKind == GuideKind::MenuHoleNotify;
    close();  // the overlay may be gone from here on
    // The screen below shows the next step inside this press, before the touch reaches the button.
    if (notify) engine::NotificationCenter::getInstance()->postNotification(kUpdateGuide);
    return false;
}
