// GuideTouchLayer: the run's kinds (RunTap, RunHold, RunHint, PanelTour, Bubble). They
// lift HUD items and run actors above the dim and hand them back when the hint ends.

#include "Actors/Role.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kBombHintSetting = "BOSS_BOMB_DUIDE";
constexpr const char* kDailyTaskTourSetting = "DAILYTASK_GUIDE";
constexpr const char* kArrowPicture = "UI/UI/guide_arrowline3.png";
constexpr int kGuideLineZ = 29;
constexpr float kPressedScale = 1.2f;
constexpr float kHoleShrinkX = 25;  // points: a run button's hole, inside its box
constexpr float kHoleShrinkY = 30;
constexpr float kHoleShare = 0.6f;
constexpr float kArrowOffset = 115;  // points left of and below the second head
constexpr float kArrowTurn = -45;    // degrees clockwise: pointing up to the right
constexpr int kLastTourIndex = 18;

// HUD items (GameUILayer::changeImageLayer) and course nodes (GameLayer::changePropLayer).
constexpr int kRightButtonItem = 1;
constexpr int kLeftButtonItem = 2;
constexpr int kBonusBarItem = 3;
constexpr int kHeadsItem = 4;
constexpr int kGiantPropWhich = 1;
constexpr int kTeamPickupWhich = 2;
constexpr int kBombWhich = 3;
constexpr int kScoreImagesWhich = 4;

/// A run button hint's guide line beside the runner, by kind and variant.
struct GuideLine {
    int kind;
    int variant;
    const char* picture;
    engine::Vec2 fromRunner;  ///< points from the runner's place on screen
};
constexpr GuideLine kGuideLines[] = {
    {GuideKind::RunTap, 1, "UI/UI/guideline1.png", {230, 150}},
    {GuideKind::RunTap, 2, "UI/UI/guideline2.png", {250, 200}},
    {GuideKind::RunHold, 1, "UI/UI/guideline3.png", {265, 20}},
};

using Flip = GuideTouchLayer::Flip;

/// A run hint's bubble and guide animation, by hint.
struct Hint {
    int hint;
    engine::Vec2 bubble;
    Flip flip;
    float textSize;
    engine::Vec2 text;
    engine::Vec2 animation;
    bool animationOnScene;  ///< else on the overlay
};
constexpr Hint kHints[] = {
    {1, {-20, 230}, Flip::Mirrored, 18, {5, 15}, {-90, 0}, true},
    {2, {120, 100}, Flip::Mirrored, 18, {5, 15}, {-10, -5}, false},
    {3, {140, 135}, Flip::Mirrored, 20, {5, 15}, {23, 25}, false},
    {4, {120, 100}, Flip::Mirrored, 20, {5, 15}, {0, 0}, false},
    {5, {-90, -60}, Flip::Flipped, 20, {5, -10}, {40, 50}, false},
    {6, {140, 90}, Flip::Mirrored, 20, {0, 8}, {0, 20}, false},
};

/// A daily-task tour part's bubble and guide animation.
struct TourPart {
    int part;
    engine::Vec2 bubble;
    Flip flip;
    engine::Vec2 text;
    engine::Vec2 animation;
};
constexpr TourPart kTourParts[] = {
    {1, {-200, -150}, Flip::Flipped, {0, -10}, {-100, 20}},
    {2, {-150, 83}, Flip::None, {0, 10}, {0, 0}},
    {3, {320, 80}, Flip::Mirrored, {0, 10}, {130, -40}},
};
constexpr int kFirstTourIndex = 16;

/// The run goes on: the pause the hint began is over.
void resumeRun() {
    if (GameLayer* run = GameScene::shareGameLayer()) {
        run->gameResume();
        run->setRunPaused(false);
    }
}

}  // namespace

void GuideTouchLayer::buildRunButton() {
    const bool tap = guideKind == GuideKind::RunTap;
    addDim(false);
    addBubble(tap ? BubblePlace{{-100, 130}, {5, 10}} : BubblePlace{{435, 305}, {5, 10}, Flip::Mirrored});
    addAnimation({}, nullptr, kSceneAnimationZ);
    addFinger(tap ? engine::Vec2(50, -30) : engine::Vec2(-50, -30), !tap, nullptr, kSceneFingerZ);

    GameLayer* run = GameScene::shareGameLayer();
    GameUILayer* hud = GameScene::shareUILayer();
    const int item = tap ? kRightButtonItem : kLeftButtonItem;
    bool guideLine = false;
    for (const GuideLine& line : kGuideLines) {
        if (line.kind != guideKind || line.variant != guideVariant) continue;
        guideLine = true;
        Role* runner = run ? run->getRole() : nullptr;
        engine::Sprite* picture = runner ? engine::Sprite::create(line.picture) : nullptr;
        if (!picture) continue;
        picture->setPosition(runner->getPositionX() + run->getPositionX() + line.fromRunner.x,
                             runner->getPositionY() + line.fromRunner.y);
        addChild(picture, kGuideLineZ);
    }
    // The hold hint shows its button only in the variant with a guide line.
    if (hud && (tap || guideLine)) hud->lightUIByIndex(item);
    holeRect = {touchArea.origin.x + kHoleShrinkX, touchArea.origin.y + kHoleShrinkY, touchArea.size.width * kHoleShare,
                touchArea.size.height * kHoleShare};
    if (!hud) return;
    hud->raiseRole = setRaiseRole = true;
    hud->changeImageLayer(true, item, this);
    liftedItem = item;
}

void GuideTouchLayer::buildRunHint() {
    addDim(false);
    const Hint* row = nullptr;
    for (const Hint& hint : kHints) {
        if (hint.hint == guideVariant) row = &hint;
    }
    if (!row) return;  // only the dim; any touch closes it
    guideSubStep = row->hint;
    addBubble({row->bubble, row->text, row->flip, row->textSize});
    addAnimation(row->animation, row->animationOnScene ? nullptr : this,
                 row->animationOnScene ? kSceneFingerZ : kOverlayMarkZ);
    liftRunHintTarget();
}

void GuideTouchLayer::liftRunHintTarget() {
    GameUILayer* hud = GameScene::shareUILayer();
    GameLayer* run = GameScene::shareGameLayer();
    if (!hud) return;
    switch (guideSubStep) {
        case 1:
            hud->lightUIByIndex(kBonusBarItem);
            hud->raiseRole = setRaiseRole = true;
            hud->changeImageLayer(true, kBonusBarItem, this);
            liftedItem = kBonusBarItem;
            break;
        case 2:
            engine::UserSettings::getInstance()->setBoolForKey(kBombHintSetting, false);
            hud->raiseRole = setRaiseRole = true;
            liftedWhich = kBombWhich;
            break;
        case 3:
            hud->raiseRole = setRaiseRole = true;
            liftedWhich = kGiantPropWhich;
            break;
        case 4:
            hud->raisePet = setRaisePet = true;
            break;
        case 5:
            if (engine::ui::ImageView* head = hud->getHeadSlot(2)) {
                if (engine::Sprite* arrow = engine::Sprite::create(kArrowPicture)) {
                    const engine::Vec2 at = convertToNodeSpace(head->convertToWorldSpace(
                        {head->getContentSize().width / 2, head->getContentSize().height / 2}));
                    arrow->setPosition(at.x - kArrowOffset, at.y - kArrowOffset);
                    arrow->setRotation(kArrowTurn);
                    addChild(arrow, kGuideLineZ);
                }
            }
            hud->raiseProp = setRaiseProp = true;
            hud->changeImageLayer(true, kHeadsItem, this);
            liftedItem = kHeadsItem;
            break;
        case 6:
            hud->raisePet = setRaisePet = true;
            liftedWhich = kScoreImagesWhich;
            break;
        default:
            break;
    }
    if (liftedWhich && run) run->changePropLayer(true, liftedWhich);
}

void GuideTouchLayer::buildPanelTour() {
    addDim(true);
    const TourPart* row = nullptr;
    for (const TourPart& part : kTourParts) {
        if (part.part == guideVariant) row = &part;
    }
    if (!row) {
        // No hole, and bubble and animation at the overlay's origin.
        anchor = {};
        addBubble({{}, {0, 10}});
        addAnimation({}, this, kOverlayMarkZ);
        return;
    }
    cutRectangle(touchArea);
    addBubble({row->bubble, row->text, row->flip});
    addAnimation(row->animation, this, kOverlayMarkZ);
    guideSubStep = kFirstTourIndex + row->part - 1;
}

void GuideTouchLayer::buildBubbleHint() {
    addDim(false);
    addBubble({{-110, 140}, {0, 10}});
}

bool GuideTouchLayer::runTouch(engine::Touch* touch) {
    switch (guideKind) {
        case GuideKind::RunHint: {
            // While the bonus bar or the giant prop is shown, the pause button keeps the hint up.
            GameUILayer* hud = GameScene::shareUILayer();
            engine::ui::Button* pause = hud ? hud->getPauseButton() : nullptr;
            const bool onPause = pause && pause->hitTest(touch->getLocation());
            if (onPause && (guideSubStep == 1 || guideSubStep == 3)) return true;
            endRunHint();
            return true;
        }
        case GuideKind::PanelTour:
            endTourPart();
            return true;
        case GuideKind::Bubble:
            endBubble();
            return false;  // the touch goes on to what lies below
        case GuideKind::RunHold:
            if (!inHole(touch)) return true;
            endHoldHint();
            return false;
        default:
            // RunTap: only the lifted button answers the hint.
            return true;
    }
}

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
        if (setRaiseProp) run->changePropLayer(false, kTeamPickupWhich);
        if (liftedWhich) run->changePropLayer(false, liftedWhich);
    }
    if (hud && liftedItem) hud->changeImageLayer(false, liftedItem, this);
    resumeRun();
    // A slide held when the hint came would never hear its release behind the closed gate.
    const bool releaseSlide = guideSubStep == 1 || guideSubStep == 3;
    close();  // the overlay may be gone from here on
    if (run && releaseSlide) run->ClickedEvent(GameLayer::kClickSlide, static_cast<int>(TouchEventType::Ended));
}

void GuideTouchLayer::endTourPart() {
    closed = true;
    GameUILayer* hud = GameScene::shareUILayer();
    const int shown = guideSubStep;
    close();  // the overlay may be gone from here on
    if (shown >= kLastTourIndex) {
        engine::UserSettings::getInstance()->setBoolForKey(kDailyTaskTourSetting, false);
    } else if (hud) {
        hud->showGuideUIByIndex(shown + 1);
    }
}

void GuideTouchLayer::endBubble() {
    closed = true;
    resumeRun();
    close();
}

void GuideTouchLayer::endHoldHint() {
    closed = true;
    GameUILayer* hud = GameScene::shareUILayer();
    close();  // the overlay may be gone from here on
    // Puts the button back, lets the run go on and presses the slide for this touch.
    if (hud) hud->changeImageLayer(false, kLeftButtonItem, nullptr);
}

void GuideTouchLayer::propCallBack() {
    if (closed) return;
    closed = true;
    resumeRun();
    GuideProgress::releaseStartProp();
    close();
}

void GuideTouchLayer::ButtonCallBack(engine::Ref*, TouchEventType type) {
    GameUILayer* hud = GameScene::shareUILayer();
    if (closed || !hud) return;
    if (guideKind == GuideKind::RunTap) {
        if (type != TouchEventType::Ended) {
            if (engine::ui::Button* right = hud->getRightButton())
                right->setScale(type == TouchEventType::Began ? kPressedScale : 1.0f);
            return;
        }
        closed = true;
        hud->raiseRole = false;
        if (GameLayer* run = GameScene::shareGameLayer()) run->changeRoleLayer(false);
        resumeRun();
        takeMarksOffScene();
        hud->rightCallBack(nullptr, TouchEventType::Began);
        hud->rightCallBack(nullptr, TouchEventType::Ended);
        hud->changeImageLayer(false, kRightButtonItem, this);
        close();
    } else if (guideKind == GuideKind::RunHold && type == TouchEventType::Began) {
        endHoldHint();
    }
}
