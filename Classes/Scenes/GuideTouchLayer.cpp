/*
 * Builds a tutorial hint over a running game and takes the player's answer to it. Setup draws the
 * dim, the bubble and, except in a panel tour, the finger and guide animation, then lifts the HUD
 * items or course nodes the hint speaks of and records what it lifted. A touch listener on the
 * overlay, or a callback from a lifted button, leads to the ending that fits the kind. Each ending
 * first sets the shared closed flag, so that a second answer changes nothing, and takes the
 * overlay out of the scene. What an ending undoes depends on the recorded fields, so setup and
 * endings must be changed together.
 */
#include "Scenes/GuideTouchLayer.h"

#include <algorithm>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameUILayer.h"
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
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using engine::ui::TouchEventType;

// Alpha 150 of 255 leaves about 41 percent of the picture below visible: (255 - 150) / 255.
constexpr engine::Color4B kDim{0, 0, 0, 150};
constexpr int kTutorialFinished = 100;
constexpr const char* kGuideAnimationFile = "Armature/xinshouyd2.ExportJson";
constexpr const char* kGuideArmature = "xinshouyd2";
constexpr const char* kGuideMovement = "jsjmts2";
constexpr const char* kFingerPicture = "UI/UI/cursor.png";
constexpr const char* kBubblePicture = "UI/UI/gameScene_duihuak.png";
constexpr const char* kArrowPicture = "UI/UI/guide_arrowline3.png";
constexpr const char* kBombHintSetting = "BOSS_BOMB_DUIDE";
constexpr const char* kDailyTaskTourSetting = "DAILYTASK_GUIDE";
// Used as the finger's anchor point, so the tip and not the picture's centre lands on the spot to
// touch.
constexpr engine::Vec2 kFingerTip{0.2f, 0.95f};  // share of the finger picture where its tip is
constexpr float kFingerBob = 16;                  // points
constexpr float kFingerBobTime = 0.4f;            // seconds each way
constexpr float kBubbleGap = 80;                  // points between the hole and the bubble's centre
constexpr float kBubbleTextWidth = 320;           // points
constexpr float kBubbleFontSize = 24;
constexpr engine::Color4B kBubbleText{40, 70, 110, 255};
constexpr float kArrowOffset = 115;      // points left of and below the second head
constexpr float kArrowTurn = -45;        // degrees clockwise: pointing up to the right
constexpr float kPressedScale = 1.2f;

// What a run hint lifts, by variant.
constexpr int kBonusBarVariant = 1;
constexpr int kBombVariant = 2;
constexpr int kGiantPropVariant = 3;
constexpr int kHeadsVariant = 5;
constexpr int kScoreImageVariant = 6;
// The Item numbers go to the HUD's changeImageLayer and the Which numbers to the run's
// changePropLayer. Both start above 0 because 0 in liftedItem or liftedWhich means that nothing
// was lifted.
constexpr int kBonusBarItem = 3;
constexpr int kHeadsItem = 4;
constexpr int kGiantPropWhich = 1;
constexpr int kTeamPickupWhich = 2;
constexpr int kBombWhich = 3;
constexpr int kScoreImagesWhich = 4;
constexpr int kLastTourPart = 3;
// A tour part's number is added to this to ask the HUD for the next part: part 1 asks for 17 and
// part 2 for 18.
constexpr int kFirstTourIndex = 16;

// Guards init against plain integers from callers: 3, for example, has no enumerator, falls to the
// default and makes create return null. A new kind must be added here as well as to the enum.
bool isInRunKind(int kind) {
    switch (kind) {
        case GuideTouchLayer::kRunTap:
        case GuideTouchLayer::kRunHold:
        case GuideTouchLayer::kRunHint:
        case GuideTouchLayer::kPanelTour:
        case GuideTouchLayer::kBubble:
            return true;
        default:
            return false;
    }
}

/// The run goes on: the pause a hint began is over.
void resumeRun() {
    // Without a running game layer there is nothing to resume, so callers need not check first.
    // Both calls are made together: one resumes the game, the other clears the run's own paused
    // mark.
    if (GameLayer* run = GameScene::shareGameLayer()) {
        run->gameResume();
        run->setRunPaused(false);
    }
}

}  // namespace

GuideTouchLayer* GuideTouchLayer::create(const int& kind, const engine::Rect& area, const engine::Vec2& point,
                                         const std::string& pictureFile, const std::string& key,
                                         const float& factorX, const float& factorY, const int& variant) {
    return engine::createObject<GuideTouchLayer>(kind, area, point, pictureFile, key, factorX, factorY, variant);
}

bool GuideTouchLayer::init(const int& kind, const engine::Rect& area, const engine::Vec2& point,
                           const std::string& pictureFile, const std::string& key, const float&, const float&,
                           const int& variant) {
    if (!isInRunKind(kind)) {
        engine::log("GuideTouchLayer: kind %d is no hint of a run", kind);
        return false;
    }
    if (!Layer::init()) return false;
    guideKind = kind;
    guideVariant = variant;
    touchArea = area;
    anchor = point;
    picture = pictureFile;
    textKey = key;
    // The size must be set before buildDim and buildBubble, which read it to cover the screen and
    // to keep the bubble inside it.
    setContentSize(engine::Director::getInstance()->getWinSize());
    // Loaded before buildMarks, which creates the armature from this file's data by name.
    engine::ArmatureDataCache::getInstance()->addArmatureFile(kGuideAnimationFile);
    buildDim();
    buildBubble();
    // The marks are only created here. They join the scene in onEnter, as the overlay has no scene
    // yet.
    if (guideKind != kPanelTour) buildMarks();

    GameUILayer* hud = GameScene::shareUILayer();
    switch (guideKind) {
        case kRunTap:
        case kRunHold: {
            // Item 1 is the right button, which answers a tap hint, and item 2 the left one, which
            // answers a hold hint. The overlay passes itself along when it has the button lifted,
            // and ButtonCallBack is the handler that takes the button's touches.
            const int item = guideKind == kRunTap ? 1 : 2;
            if (hud) {
                hud->lightUIByIndex(item);
                hud->raiseRole = setRaiseRole = true;
                hud->changeImageLayer(true, item, this);
            }
            liftedItem = item;
            break;
        }
        case kRunHint:
            openRunHint();
            break;
        case kPanelTour:
            // A touch during the lock is still swallowed but does not end the part, so the tap
            // that closed the previous part cannot also skip this one. The timer opens the lock
            // after kPanelTourLock seconds.
            inputLocked = true;
            scheduleOnce([this](float) { inputLocked = false; }, kPanelTourLock, "inputLock");
            break;
        default:
            break;
    }

    auto* touch = engine::TouchListenerOneByOne::create();
    // With swallowing on, a true from onTouchBegan keeps the touch from everything below, and a
    // false lets it through.
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(touch, this);
    return true;
}

GuideTouchLayer::~GuideTouchLayer() {
    // The marks left the scene with the overlay (onExit); a scene being torn down
    // must not be changed from here.
    engine::ArmatureDataCache::getInstance()->removeArmatureFile(kGuideAnimationFile);
}

// The shade is clipped by a stencil in the shape of the touch area, which gives a dim with one
// clear rectangle.
void GuideTouchLayer::buildDim() {
    const engine::Size size = getContentSize();
    auto* hole = engine::DrawNode::create();
    auto* clip = engine::ClippingNode::create(hole);
    auto* shade = engine::LayerColor::create(kDim, size.width, size.height);
    if (!hole || !clip || !shade) return;
    // The corners go round the rectangle in order, so the polygon does not cross itself.
    const engine::Vec2 corners[4] = {
        {touchArea.getMinX(), touchArea.getMinY()},
        {touchArea.getMaxX(), touchArea.getMinY()},
        {touchArea.getMaxX(), touchArea.getMaxY()},
        {touchArea.getMinX(), touchArea.getMaxY()},
    };
    hole->drawSolidPoly(corners, 4, {255, 255, 255, 255});
    // Inverted, the clip draws the shade outside the stencil. Without this only the touch area
    // would be dimmed.
    clip->setInverted(true);
    clip->addChild(shade);
    addChild(clip, -1);
}

void GuideTouchLayer::buildBubble() {
    std::string text;
    DBManager::getInstance()->getLanguageByKey(textKey, text);
    engine::Sprite* bubble = engine::Sprite::create(kBubblePicture);
    engine::Label* label =
        engine::Label::createWithSystemFont(text, "", kBubbleFontSize, kBubbleTextWidth, engine::TextHAlignment::Center);
    if (!bubble || !label) return;
    const engine::Size size = getContentSize();
    const engine::Size box = bubble->getContentSize();
    // Above the hole when the bubble fits there, else below it; never past the sides.
    float y = touchArea.getMaxY() + kBubbleGap;
    // On a screen 640 high, with a bubble 120 high and an area from 460 to 560, y starts at 560 +
    // 80 = 640. Its top edge would be at 700, so the bubble moves below the area, to 460 - 80 =
    // 380.
    if (y + box.height / 2 > size.height) y = touchArea.getMinY() - kBubbleGap;
    // The inner max keeps the upper bound from falling under the lower one when the bubble is
    // larger than the screen, since std::clamp is undefined for crossed bounds. The next line does
    // the same for the width.
    y = std::clamp(y, box.height / 2, std::max(box.height / 2, size.height - box.height / 2));
    const float x = std::clamp(anchor.x, box.width / 2, std::max(box.width / 2, size.width - box.width / 2));
    bubble->setPosition(x, y);
    label->setTextColor(kBubbleText);
    label->setPosition(box.width / 2, box.height / 2);
    bubble->addChild(label);
    addChild(bubble, 1);
}

// Creates the finger and the guide animation and holds them by reference without a parent. A
// picture or armature that cannot be created is left out, and the hint works without it.
void GuideTouchLayer::buildMarks() {
    if (engine::Sprite* hand = engine::Sprite::create(kFingerPicture)) {
        hand->setAnchorPoint(kFingerTip);
        hand->setPosition(anchor);
        // The two moves are equal and opposite, so each cycle of 0.8 seconds ends where it began
        // and the finger does not drift however long it repeats.
        auto* down = engine::MoveBy::create(kFingerBobTime, {0, -kFingerBob});
        auto* up = engine::MoveBy::create(kFingerBobTime, {0, kFingerBob});
        hand->runAction(engine::RepeatForever::create(engine::Sequence::create(down, up)));
        finger = engine::RefPtr<engine::Node>(hand);
    }
    if (engine::Armature* ring = engine::Armature::create(kGuideArmature)) {
        ring->setPosition(anchor);
        ring->play(kGuideMovement);
        guideAnimation = engine::RefPtr<engine::Node>(ring);
    }
}

void GuideTouchLayer::onEnter() {
    Layer::onEnter();
    engine::Scene* scene = getScene();
    for (const engine::RefPtr<engine::Node>& mark : {finger, guideAnimation}) {
        // The marks become siblings of the overlay instead of its children, so that kMarkZ can
        // order them against the scene's other nodes. One that already has a parent is not added
        // again.
        if (mark && scene && !mark->getParent()) scene->addChild(mark.get(), kMarkZ);
    }
}

void GuideTouchLayer::onExit() {
    // The marks belong to the scene, so removing the overlay would not take them along; they have
    // to be removed here.
    removeMarks();
    Layer::onExit();
}

// Can be called again without effect, because both references are empty after the first call.
// ButtonCallBack relies on this: it removes the marks itself before onExit does so again.
void GuideTouchLayer::removeMarks() {
    for (engine::RefPtr<engine::Node>* mark : {&finger, &guideAnimation}) {
        if (*mark) (*mark)->removeFromParent();
        mark->reset();
    }
}

// Lifts what the variant speaks of. Each flag raised on the HUD is also kept in a field of the
// overlay, and endRunHint lowers only what those fields name. Without a HUD nothing is lifted and
// the fields keep their empty values.
void GuideTouchLayer::openRunHint() {
    GameUILayer* hud = GameScene::shareUILayer();
    GameLayer* run = GameScene::shareGameLayer();
    if (!hud) return;
    switch (guideVariant) {
        case kBonusBarVariant:
            hud->lightUIByIndex(kBonusBarItem);
            hud->raiseRole = setRaiseRole = true;
            hud->changeImageLayer(true, kBonusBarItem, this);
            liftedItem = kBonusBarItem;
            break;
        case kHeadsVariant:
            hud->raiseProp = setRaiseProp = true;
            hud->changeImageLayer(true, kHeadsItem, this);
            liftedItem = kHeadsItem;
            if (engine::ui::ImageView* head = hud->getHeadSlot(2)) {
                if (engine::Sprite* arrow = engine::Sprite::create(kArrowPicture)) {
                    // The centre of the second head goes through world space into the overlay's
                    // own space, since the head sits under other parents. A centre at (500, 400)
                    // puts the arrow at (385, 285).
                    const engine::Vec2 at = convertToNodeSpace(head->convertToWorldSpace(
                        {head->getContentSize().width / 2, head->getContentSize().height / 2}));
                    arrow->setPosition(at.x - kArrowOffset, at.y - kArrowOffset);
                    arrow->setRotation(kArrowTurn);
                    addChild(arrow, 1);
                }
            }
            break;
        case kBombVariant:
        case kGiantPropVariant:
            hud->raiseRole = setRaiseRole = true;
            liftedWhich = guideVariant == kBombVariant ? kBombWhich : kGiantPropWhich;
            // The setting is turned off as the hint opens, not when it is answered, so leaving the
            // run without an answer does not bring it back.
            if (guideVariant == kBombVariant)
                engine::UserSettings::getInstance()->setBoolForKey(kBombHintSetting, false);
            break;
        case kScoreImageVariant:
            hud->raisePet = setRaisePet = true;
            liftedWhich = kScoreImagesWhich;
            break;
        default:
            break;
    }
    // Only the bomb, giant prop and score image variants have set liftedWhich by now. The other
    // variants leave it 0 and skip the call.
    if (liftedWhich && run) run->changePropLayer(true, liftedWhich);
}

// Routes a touch by kind. The return value decides whether the touch stops at the overlay,
// whatever else the touch has done.
bool GuideTouchLayer::onTouchBegan(engine::Touch* touch) {
    // After an answer the overlay may still receive touches; they are swallowed but start no
    // second ending.
    if (closed) return true;
    switch (guideKind) {
        case kRunHint: {
            // While the bonus bar or the giant prop is shown, the pause button keeps the hint up.
            GameUILayer* hud = GameScene::shareUILayer();
            engine::ui::Button* pause = hud ? hud->getPauseButton() : nullptr;
            // In the other variants a touch on the pause button answers the hint like any other
            // touch.
            const bool onPause = pause && pause->hitTest(touch->getLocation());
            if (onPause && (guideVariant == kBonusBarVariant || guideVariant == kGiantPropVariant)) return true;
            endRunHint();
            return true;
        }
        case kPanelTour:
            if (!inputLocked) endTourPart();
            return true;
        case kBubble:
            endBubble();
            return false;  // the touch goes on to what lies below
        default:
            // The lifted button answers the hint; every other touch waits.
            return true;
    }
}

// Undoes what openRunHint recorded, then lets the run go on. The HUD's flags are lowered first,
// then the run's layers, then the lifted HUD item.
void GuideTouchLayer::endRunHint() {
    closed = true;
    GameUILayer* hud = GameScene::shareUILayer();
    GameLayer* run = GameScene::shareGameLayer();
    if (hud) {
        if (setRaiseRole) hud->raiseRole = false;
        if (setRaisePet) hud->raisePet = false;
        if (setRaiseProp) hud->raiseProp = false;
    }
    if (run) {
        if (setRaiseRole) run->changeRoleLayer(false);
        if (setRaisePet) run->changePetLayer(false);
        // The heads variant leaves liftedWhich at 0, so its group is named here directly and is
        // not lowered twice.
        if (setRaiseProp) run->changePropLayer(false, kTeamPickupWhich);
        if (liftedWhich) run->changePropLayer(false, liftedWhich);
    }
    if (hud && liftedItem) hud->changeImageLayer(false, liftedItem, this);
    // The run is resumed before the slide release below is sent, so the release arrives once the
    // pause is over.
    resumeRun();
    // A slide held when the hint came would never hear its release behind the closed gate.
    if (run && (guideVariant == kBonusBarVariant || guideVariant == kGiantPropVariant))
        run->ClickedEvent(GameLayer::kClickSlide, static_cast<int>(TouchEventType::Ended));
    // Last, because the removal may drop the final reference to the overlay, and the lines above
    // still read its fields.
    removeFromParent();
}

void GuideTouchLayer::endTourPart() {
    closed = true;
    GameUILayer* hud = GameScene::shareUILayer();
    // Copied before the removal, after which the overlay's fields may be gone. The code below uses
    // only this copy and the HUD pointer.
    const int part = guideVariant;
    removeFromParent();
    // Only the last part turns the tour setting off; parts 1 and 2 hand over to the next one. The
    // run is not resumed, because the tour lies over the pause overlay.
    if (part >= kLastTourPart) {
        engine::UserSettings::getInstance()->setBoolForKey(kDailyTaskTourSetting, false);
    } else if (hud) {
        hud->showGuideUIByIndex(kFirstTourIndex + part);
    }
}

void GuideTouchLayer::endBubble() {
    closed = true;
    // A bubble lifts nothing, so there is nothing to put back before the run goes on.
    resumeRun();
    removeFromParent();
}

void GuideTouchLayer::propCallBack() {
    closed = true;
    removeMarks();
    resumeRun();
    // The step is written to the shared state for code that reads it in this session, and to the
    // settings so that it outlasts the session.
    GlobalData::getInstance()->guideStep = kTutorialFinished;
    engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, kTutorialFinished);
    removeFromParent();
}

void GuideTouchLayer::ButtonCallBack(engine::Ref*, TouchEventType type) {
    GameUILayer* hud = GameScene::shareUILayer();
    // Further events of the finger that gave the answer can still arrive here, and the closed flag
    // makes them do nothing.
    if (closed || !hud) return;
    if (guideKind == kRunTap) {
        if (type != TouchEventType::Ended) {
            // A press enlarges the button to 1.2, and a move or a cancel sets it back to 1. Only a
            // release goes on to answer the hint.
            if (engine::ui::Button* right = hud->getRightButton())
                right->setScale(type == TouchEventType::Began ? kPressedScale : 1.0f);
            return;
        }
        closed = true;
        hud->raiseRole = false;
        if (GameLayer* run = GameScene::shareGameLayer()) run->changeRoleLayer(false);
        resumeRun();
        removeMarks();
        // The real tap was spent on this handler, so the HUD's own handler is given a press and a
        // release in its place. This comes after resumeRun, so the action meets a run that is no
        // longer paused.
        hud->rightCallBack(nullptr, TouchEventType::Began);
        hud->rightCallBack(nullptr, TouchEventType::Ended);
        hud->changeImageLayer(false, 1, this);
        removeFromParent();
    } else if (guideKind == kRunHold && type == TouchEventType::Began) {
        // Answered at the press and not at the release, because the action being taught is a hold
        // and the finger is still down.
        closed = true;
        removeMarks();
        removeFromParent();
        // Puts the button back, lets the run go on and replays this press as a slide.
        hud->changeImageLayer(false, 2, this);
    }
}
