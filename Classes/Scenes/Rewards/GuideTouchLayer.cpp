/*
 * Builds the parts that the kinds of tutorial overlay share and decides which touches get past
 * them. init() stores its arguments before it calls the kind's builder, because the builder reads
 * them from the fields and combines dim, hole, bubble, animation and finger. addDim(true) must run
 * before a cut, since it makes the stencil that the cuts draw into. Marks without a parent wait in
 * sceneMarks until onEnter() puts them on the scene, and onExit() takes them off. Once the lock
 * has run out, claimsTouch() hands touches to menuTouch() or runTouch().
 */
#include "Scenes/Rewards/GuideTouchLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Data/GuideProgress.h"
#include "Data/LanguageText.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/clip/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr engine::Color4B kGuideDim{0, 0, 0, 204};  // darker than a dialog's, so the hole stands out
// Alpha 0 draws nothing, yet still covers as the clipping node's stencil.
constexpr engine::Color4B kStencilColour{255, 255, 255, 0};
constexpr float kStencilBorder = 1;  // points
constexpr int kCirclePoints = 200;

constexpr const char* kBubblePicture = "UI/UI/gameScene_duihuak.png";
constexpr const char* kFingerPicture = "UI/UI/cursor.png";
constexpr const char* kAnimationFile = "Armature/xinshouyd2.ExportJson";
constexpr const char* kAnimationName = "xinshouyd2";
constexpr const char* kAnimationMovement = "jsjmts2";
constexpr const char* kLockKey = "guideInputLock";
constexpr int kBackKeyFinger = -1;  // the back key's tap: a touch id no finger of the host has

constexpr int kDimZ = 1;  // the dim of the kinds without a hole
constexpr int kBubbleTextZ = 20;
constexpr float kBubbleWrap = 260;        // points
constexpr engine::Vec2 kFingerBob{5, 5};  // points, each way
constexpr float kFingerBobTime = 0.5f;    // seconds each way

// Relies on the kinds being numbered without gaps from 0 to 7, so -1 and 8 are refused. A kind
// added at the end needs the upper bound moved.
bool isKind(int kind) {
    return kind >= GuideKind::MenuHole && kind <= GuideKind::MenuHoleNotify;
}

}  // namespace

GuideTouchLayer* GuideTouchLayer::create(const int& kind, const engine::Rect& hole, const engine::Vec2& point,
                                         const std::string& pictureFile, const std::string& key, const float& factor1,
                                         const float& factor2, const int& variant) {
    return engine::createObject<GuideTouchLayer>(kind, hole, point, pictureFile, key, factor1, factor2, variant);
}

bool GuideTouchLayer::init(const int& kind, const engine::Rect& hole, const engine::Vec2& point,
                           const std::string& pictureFile, const std::string& key, const float&, const float&,
                           const int& variant) {
    // Added on every creation and removed by the destructor, also of an overlay that fails here.
    engine::ArmatureDataCache::getInstance()->addArmatureFile(kAnimationFile);
    // Checked before the switch below, whose default would build a bubble hint for a stray number
    // such as 8.
    if (!isKind(kind)) {
        engine::log("GuideTouchLayer: no tutorial overlay of kind %d", kind);
        return false;
    }
    // The dim is the overlay's own (with its hole); the modal frame gives the window and the listener.
    if (!initModal({nullptr, Placement::DesignFrame, true, {0, 0, 0, 0}})) return false;
    guideKind = kind;
    guideVariant = variant;
    shownStep = GuideProgress::step();
    touchArea = hole;
    // Starts equal to touchArea, but buildRunButton() replaces it with a smaller box: an area of
    // 100 by 100 leaves a hole of 60 by 60, starting 25 right of and 30 above its corner.
    holeRect = hole;
    anchor = point;
    picture = pictureFile;
    textKey = key;

    switch (guideKind) {
        case GuideKind::MenuHole:
        case GuideKind::MenuHoleNotify:
            buildMenuHole();
            break;
        case GuideKind::MenuRect:
            buildMenuRect();
            break;
        case GuideKind::RunTap:
        case GuideKind::RunHold:
            buildRunButton();
            break;
        case GuideKind::RunHint:
            buildRunHint();
            break;
        case GuideKind::PanelTour:
            buildPanelTour();
            break;
        // Only Bubble gets here, as isKind() has refused the numbers outside the enum.
        default:
            buildBubbleHint();
            break;
    }
    // Scheduled work waits until the overlay is shown, so the lock counts from then.
    scheduleOnce([this](float dt) { DelayOver(dt); }, kInputLock, kLockKey);
    return true;
}

GuideTouchLayer::~GuideTouchLayer() {
    engine::ArmatureDataCache::getInstance()->removeArmatureFile(kAnimationFile);
}

void GuideTouchLayer::onEnter() {
    ModalLayer::onEnter();
    engine::Scene* scene = getScene();
    for (const auto& [mark, z] : sceneMarks) {
        // A node can have only one parent, so a mark that already has one is left alone.
        if (scene && !mark->getParent()) scene->addChild(mark.get(), z);
    }
}

void GuideTouchLayer::onExit() {
    // These marks are children of the scene, so removing the overlay would not remove them. The
    // list is emptied too: entering again brings none back.
    takeMarksOffScene();
    ModalLayer::onExit();
}

void GuideTouchLayer::DelayOver(float) {
    inputLocked = false;
}

bool GuideTouchLayer::claimsTouch(engine::Touch* touch) {
    // Comes before the kind's rule, so menuTouch() and runTouch() cannot end a hint during the
    // lock.
    if (inputLocked) return true;
    switch (guideKind) {
        case GuideKind::MenuHole:
        case GuideKind::MenuHoleNotify:
        case GuideKind::MenuRect:
            return menuTouch(touch);
        default:
            return runTouch(touch);
    }
}

void GuideTouchLayer::onBackKey() {
    // A key pressed during the lock is dropped, not kept for later.
    if (!backKeyTapsHole || inputLocked) return;
    // The tap goes the way a finger's would: through this overlay's hole rule to the button.
    const engine::Vec2 centre(holeRect.getMidX(), holeRect.getMidY());
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The press can close this overlay through menuTouch(), so the release after it uses only
    // local values and no field.
    dispatcher->touchBegan(kBackKeyFinger, centre);
    dispatcher->touchEnded(kBackKeyFinger, centre);
}

// Tests holeRect, not the shape cut in the dim. The menu kinds draw a circle or a grown rectangle,
// so what is seen and what takes a tap can differ by some points.
bool GuideTouchLayer::inHole(engine::Touch* touch) const {
    // Edges count as inside.
    const engine::Vec2 at = touch->getLocation();
    return at.x >= holeRect.getMinX() && at.x <= holeRect.getMaxX() && at.y >= holeRect.getMinY() &&
           at.y <= holeRect.getMaxY();
}

void GuideTouchLayer::addDim(bool withHole) {
    const engine::Size window = getContentSize();
    auto* shade = engine::LayerColor::create(kGuideDim, window.width, window.height);
    if (!shade) return;
    // On this path holeStencil stays null, and a later cut does nothing.
    if (!withHole) {
        addChild(shade, kDimZ);
        return;
    }
    auto* stencil = engine::DrawNode::create();
    auto* clip = engine::ClippingNode::create(stencil);
    if (!stencil || !clip) return;
    // Inverted, the clip draws the shade everywhere but under the stencil's shapes. With nothing
    // cut, the whole window is dim, which is how a menu variant outside the table looks.
    clip->setInverted(true);
    clip->setContentSize(window);
    clip->setAnchorPoint({0, 0});
    clip->addChild(shade);
    addChild(clip, 0);
    holeStencil = stencil;
}

void GuideTouchLayer::cutRectangle(const engine::Rect& rect) {
    if (!holeStencil) return;
    // The corners go round the edge in order; swapping two would make the outline cross itself.
    const engine::Vec2 corners[4] = {{rect.getMinX(), rect.getMinY()},
                                     {rect.getMaxX(), rect.getMinY()},
                                     {rect.getMaxX(), rect.getMaxY()},
                                     {rect.getMinX(), rect.getMaxY()}};
    holeStencil->drawPolygon(corners, 4, kStencilColour, kStencilBorder, kStencilColour);
}

void GuideTouchLayer::cutCircle(const engine::Vec2& centre, float radius) {
    if (!holeStencil) return;
    // Each overlay's own points: two holes on screen at once never share them.
    std::array<engine::Vec2, kCirclePoints> points;
    // 200 points make steps of 1.8 degrees. With radius 100, point 0 is 100 right of the centre
    // and point 50 is 100 above it; point 199 stops one step short of point 0.
    const float step = 2 * static_cast<float>(M_PI) / kCirclePoints;
    for (int i = 0; i < kCirclePoints; ++i) {
        points[i] = {centre.x + radius * std::cos(i * step), centre.y + radius * std::sin(i * step)};
    }
    holeStencil->drawPolygon(points.data(), kCirclePoints, kStencilColour, kStencilBorder, kStencilColour);
}

void GuideTouchLayer::addBubble(const BubblePlace& place) {
    // The picture turns; the text in it reads the right way round.
    auto* box = engine::Node::create();
    engine::Sprite* back = engine::Sprite::create(kBubblePicture);
    engine::Label* text = engine::Label::createWithSystemFont(
        languageText(textKey), "", place.textSize, place.wraps ? kBubbleWrap : 0, engine::TextHAlignment::Center);
    if (!box || !text) return;
    // Without the picture, the text's own size serves for the fit, and the words still show.
    const engine::Size size = back ? back->getContentSize() : text->getContentSize();
    box->setContentSize(size);
    // fitInWindow() returns a centre, so the box is anchored at its middle.
    box->setAnchorPoint({0.5f, 0.5f});
    Turn turn;
    box->setPosition(fitInWindow(place.offset, size, true, turn));
    if (back) {
        back->setPosition(size.width / 2, size.height / 2);
        // The two turns cancel out. Menu variant 5 asks for a mirrored bubble at x offset 130; if
        // only -130 fits, turn.x is true and the picture is drawn unmirrored.
        back->setFlippedX((place.flip == Flip::Mirrored) != turn.x);
        back->setFlippedY((place.flip == Flip::Flipped) != turn.y);
        box->addChild(back);
    }
    text->setTextColor({255, 255, 255, 255});
    // The text offset follows the turn: 10 above the centre becomes 10 below it when the bubble
    // goes to the other side vertically.
    text->setPosition(size.width / 2 + (turn.x ? -place.textOffset.x : place.textOffset.x),
                      size.height / 2 + (turn.y ? -place.textOffset.y : place.textOffset.y));
    box->addChild(text, kBubbleTextZ);
    addChild(box, kOverlayMarkZ);
    bubble = box;
    bubbleText = text;
}

engine::Vec2 GuideTouchLayer::fitInWindow(const engine::Vec2& offset, const engine::Size& size, bool keepInside,
                                          Turn& turn) const {
    const engine::Size window = getContentSize();
    // On one axis: the centre at anchor + offset, else at anchor - offset (the far side of
    // the anchor) when only that fits.
    auto place = [keepInside](float from, float offset, float half, float limit, bool& turned) {
        auto fits = [&](float centre) { return centre - half >= 0 && centre + half <= limit; };
        float centre = from + offset;
        // With a limit of 800, half 100, the anchor at 750 and offset 130, the centre 880 runs out
        // of the window but 620 fits, so the place is turned. If neither fits, the first choice
        // stays and turned remains false.
        if (!fits(centre) && fits(from - offset)) {
            centre = from - offset;
            turned = true;
        }
        // std::clamp needs its upper bound not below the lower. For a width of 900 in a window of
        // 800, half is 450 and limit - half is 350; the max makes both bounds 450, so the left
        // edge sits at 0.
        return keepInside ? std::clamp(centre, half, std::max(half, limit - half)) : centre;
    };
    return {place(anchor.x, offset.x, size.width / 2, window.width, turn.x),
            place(anchor.y, offset.y, size.height / 2, window.height, turn.y)};
}

void GuideTouchLayer::addFinger(const engine::Vec2& offset, bool mirrored, engine::Node* parent, int z) {
    engine::Sprite* finger = engine::Sprite::create(kFingerPicture);
    if (!finger) return;
    // Set before placeMark(), which combines its own turn with this flip.
    finger->setFlippedX(mirrored);
    auto* out = engine::EaseSineInOut::create(engine::MoveBy::create(kFingerBobTime, kFingerBob));
    auto* back = engine::EaseSineInOut::create(engine::MoveBy::create(kFingerBobTime, -kFingerBob));
    // The two moves cancel, so each round of one second ends where it began and the finger does
    // not drift.
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(out, back)));
    placeMark(finger, offset, parent, z);
    fingerSprite = finger;
}

void GuideTouchLayer::addAnimation(const engine::Vec2& offset, engine::Node* parent, int z) {
    engine::Armature* ring = engine::Armature::create(kAnimationName, kAnimationFile);
    // The animation is optional: guideArmature stays null and the touch rules do not depend on it.
    if (!ring) return;
    ring->play(kAnimationMovement);
    placeMark(ring, offset, parent, z);
    guideArmature = ring;
}

void GuideTouchLayer::placeMark(engine::Node* mark, const engine::Vec2& offset, engine::Node* parent, int z) {
    // A finger turned to the anchor's far side still points at the anchor; nothing moves
    // a mark off its place otherwise.
    Turn turn;
    mark->setPosition(fitInWindow(offset, mark->getContentSize(), false, turn));
    // Compared with the flip already set, so a finger made mirrored turns back to plain on the far
    // side. A zero offset never turns, as both sides are then the same point.
    mark->setFlippedX(mark->isFlippedX() != turn.x);
    mark->setFlippedY(mark->isFlippedY() != turn.y);
    if (parent) {
        parent->addChild(mark, z);
        return;
    }
    // The reference keeps the mark alive while it has no parent.
    sceneMarks.emplace_back(engine::RefPtr<engine::Node>(mark), z);
}

void GuideTouchLayer::takeMarksOffScene() {
    // Moved to a local, so the list is already empty if removing a mark leads back here. It also
    // keeps the marks alive for the pointer comparison below.
    std::vector<std::pair<engine::RefPtr<engine::Node>, int>> marks = std::move(sceneMarks);
    sceneMarks.clear();
    for (const auto& entry : marks) entry.first->removeFromParent();
    for (const auto& entry : marks) {
        // Only marks from the list lose their pointer; a finger on the overlay keeps its own. A
        // second call finds an empty list and does nothing, as when ButtonCallBack() has taken the
        // marks off before the overlay closes.
        if (entry.first.get() == fingerSprite) fingerSprite = nullptr;
        if (entry.first.get() == guideArmature) guideArmature = nullptr;
    }
}
