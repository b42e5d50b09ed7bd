// GameUILayer: the in-run tutorial hints, and the lifting of HUD items above the
// tutorial's dim while a hint points at them.

#include "Data/GlobalData.h"
#include "Run/CourseTag.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using engine::ui::TouchEventType;

constexpr engine::Color3B kDimmedHead{75, 75, 75};
constexpr float kHeadBlinkInterval = 0.5f;  // seconds
constexpr const char* kHeadBlinkKey = "guideHeadBlink";
constexpr int kGuideRewardZ = 125;
constexpr float kFactor = 1.0f;

/// Where a hint's touch-through area or anchor comes from.
enum class Spot {
    RightButton,  ///< the right button, in the layout root's space
    LeftButton,
    BonusBar,    ///< the bonus bar panel
    Screen,      ///< offset from the screen's centre
    CourseNode,  ///< a game-layer child by tag, on screen
};

constexpr int kNoTag = engine::Node::kInvalidTag;

// A row that names Spot::CourseNode as area or anchor must carry a non-zero nodeTag, because
// showGuideUIByIndex then uses the looked-up node without another check.
struct HintRow {
    int index;
    HudInput gate;
    const char* event;  ///< analytics event, or null
    // False sends the event before the hint is built, so it is counted even if the hint then fails
    // to appear; true sends it only once the overlay is in the scene.
    bool eventAfterAdding;
    int kind;
    Spot area;
    // In a 960x640 window the centre is (480, 320), so {-237, -91, 269, 217} becomes an area with
    // its origin at (243, 229) and a size of 269x217.
    engine::Rect screenArea;  ///< for Spot::Screen: origin relative to the screen's centre, and size
    Spot anchor;
    // Added for Screen and CourseNode anchors only; an anchor on a widget takes the widget's plain
    // position, so an offset in such a row has no effect.
    engine::Vec2 anchorOffset;  ///< from the screen's centre (Spot::Screen) or from the node's place
    int nodeTag;                ///< the course node of Spot::CourseNode
    const char* picture;
    const char* textKey;
    int variant;
    int z;
    int tag;  ///< kNoTag for none
};

constexpr int kTap = GuideKind::RunTap;
constexpr int kHold = GuideKind::RunHold;
constexpr int kHint = GuideKind::RunHint;
constexpr int kTour = GuideKind::PanelTour;
constexpr int kBubble = GuideKind::Bubble;
constexpr engine::Rect kNoArea{};
constexpr engine::Vec2 kAtSpot{};
constexpr const char* kLeftPicture = "UI/UI/gameScene_left.png";

// An index may stand here once and must not be repeated in kGateOnly or equal kRewardPromptIndex:
// hintOf returns the first match, and those two are handled before this table is searched. Area
// and anchor are independent, as in row 11, which takes its area from the left button but its
// anchor from a course node.
constexpr HintRow kHints[] = {
    {1, HudInput::RightOnly, "guide_step1", false, kTap, Spot::RightButton, kNoArea, Spot::RightButton, kAtSpot, 0,
     kLeftPicture, "newbie_text_5", 1, 125, kNoTag},
    {2, HudInput::RightOnly, nullptr, false, kTap, Spot::RightButton, kNoArea, Spot::RightButton, kAtSpot, 0,
     kLeftPicture, "newbie_text_30", 2, 125, kNoTag},
    {3, HudInput::RightOnly, "guide_step2", false, kTap, Spot::RightButton, kNoArea, Spot::RightButton, kAtSpot, 0,
     kLeftPicture, "newbie_text_6", 0, 125, kNoTag},
    {4, HudInput::All, "guide_step3", false, kHold, Spot::LeftButton, kNoArea, Spot::LeftButton, kAtSpot, 0,
     kLeftPicture, "newbie_text_7", 1, 125, kNoTag},
    {5, HudInput::None, "guide_step4", false, kHint, Spot::BonusBar, kNoArea, Spot::BonusBar, kAtSpot, 0,
     "UI/UI/gameScene_loading1.png", "newbie_text_8", 1, 125, kNoTag},
    {11, HudInput::None, nullptr, false, kHint, Spot::LeftButton, kNoArea, Spot::CourseNode, kAtSpot,
     course_tag::kGiantProp, "UI/UI/mask_r.png", "newbie_text_31", 3, 300, kNoTag},
    {15,
     HudInput::All,
     "guide_step16",
     true,
     kBubble,
     Spot::Screen,
     {-75, -70, 146, 146},
     Spot::Screen,
     {-5, 0},
     0,
     "UI/UI/gameScene_daojuanniu.png",
     "newbie_text_20",
     0,
     300,
     2090},
    {16,
     HudInput::All,
     nullptr,
     false,
     kTour,
     Spot::Screen,
     {-237, -91, 269, 217},
     Spot::Screen,
     {0, 0},
     0,
     "UI/UI/petScene_ab_di.png",
     "newbie_text_33",
     1,
     600,
     kNoTag},
    {17,
     HudInput::All,
     nullptr,
     false,
     kTour,
     Spot::Screen,
     {-100, -128, 200, 30},
     Spot::Screen,
     {0, -115},
     0,
     "UI/UI/gameScene_loading2.png",
     "newbie_text_34",
     2,
     600,
     kNoTag},
    {18,
     HudInput::All,
     nullptr,
     false,
     kTour,
     Spot::Screen,
     {40, -89, 193, 109},
     Spot::Screen,
     {0, 0},
     0,
     "UI/UI/gameScene_daojuanniu.png",
     "newbie_text_35",
     3,
     600,
     kNoTag},
    {20,
     HudInput::All,
     nullptr,
     false,
     kHint,
     Spot::CourseNode,
     kNoArea,
     Spot::CourseNode,
     {65, 55},
     course_tag::kBombPickup,
     kLeftPicture,
     "newbie_text_29",
     2,
     125,
     kNoTag},
    {21, HudInput::All, nullptr, false, kHint, Spot::CourseNode, kNoArea, Spot::CourseNode, kAtSpot,
     course_tag::kTeamPickup, kLeftPicture, "newbie_text_28", 5, 125, kNoTag},
    {22, HudInput::All, nullptr, false, kHint, Spot::CourseNode, kNoArea, Spot::CourseNode, kAtSpot,
     course_tag::kFirstScore, "UI/UI/infoPanel_jb.png", "newbie_text_32", 6, 125, kNoTag},
};

/// Guide indexes that only set the input gate.
struct GateRow {
    int index;
    HudInput gate;
};
constexpr GateRow kGateOnly[] = {{6, HudInput::None},  {7, HudInput::None}, {9, HudInput::None},
                                 {12, HudInput::None}, {10, HudInput::All}, {13, HudInput::All}};

// Kept out of kHints because it opens a PopLayer as a child of the HUD, not a GuideTouchLayer on
// the running scene.
constexpr int kRewardPromptIndex = 8;
constexpr HudInput kRewardPromptGate = HudInput::None;
constexpr const char* kRewardPromptEvent = "guide_step5";

const HintRow* hintOf(int index) {
    for (const HintRow& row : kHints) {
        if (row.index == index) return &row;
    }
    return nullptr;
}

/// A hint that cannot appear must not leave the run paused for it.
void letRunGoOn(int index) {
    GameLayer* run = GameScene::shareGameLayer();
    // Resumes only for an index that itself pauses the run; for other indexes a pause set for some
    // other reason stays in force.
    if (!run || !GameLayer::guideHintPausesRun(index) || !run->isRunPaused()) return;
    run->setRunPaused(false);
    run->gameResume();
}

/// Moves a node from its parent onto `target` at `z`, at the same place on screen.
void moveOnto(engine::Node* node, engine::Node* target, int z) {
    // The screen position has to be read while the node still has its parent. A node at (50, 20)
    // in an unscaled parent placed at (100, 0) yields (150, 20), which is then converted into the
    // target's space. Only the position is converted, not a parent's scale or rotation.
    const engine::Vec2 world =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Between the two parents the node hangs on the caller's reference alone, the RefPtr held in a
    // LiftedItem.
    node->removeFromParent();
    target->addChild(node, z);
    node->setPosition(target->convertToNodeSpace(world));
}

}  // namespace

// Tries the gate-only indexes, then the reward prompt, then the hint table. For a hint it resolves
// the course node, the touch area and the anchor in that order, and each way out after the gate is
// set that shows nothing goes through letRunGoOn, so that the player is not left in a run paused
// for an absent hint.
void GameUILayer::showGuideUIByIndex(const int& guideIndex) {
    for (const GateRow& row : kGateOnly) {
        if (row.index == guideIndex) {
            inputGate = row.gate;
            return;
        }
    }
    GlobalData* state = GlobalData::getInstance();
    if (guideIndex == kRewardPromptIndex) {
        inputGate = kRewardPromptGate;
        state->callUM(kRewardPromptEvent);
        if (PopLayer* prompt = PopLayer::create("", PopKind::GuideReward, -1, -1))
            addChild(prompt, kGuideRewardZ);
        else
            letRunGoOn(guideIndex);
        return;
    }
    const HintRow* row = hintOf(guideIndex);
    if (!row) return;
    inputGate = row->gate;
    if (row->event && !row->eventAfterAdding) state->callUM(row->event);

    GameLayer* run = GameScene::shareGameLayer();
    engine::Node* courseNode = nullptr;
    // Zero means the hint needs no course node. When a node is found, run is non-null too, which
    // the CourseNode branches below rely on.
    if (row->nodeTag) {
        courseNode = run ? run->getChildByTag(row->nodeTag) : nullptr;
        if (!courseNode) {
            engine::log("GameUILayer: hint %d has no course node tagged %d", guideIndex, row->nodeTag);
            letRunGoOn(guideIndex);
            return;
        }
    }
    const engine::Vec2 centre(windowSize.width / 2, windowSize.height / 2);
    // Gives null for a widget the layout lacks, and also for Screen and CourseNode, which the
    // branches below deal with before asking.
    auto widgetOf = [this](Spot spot) -> engine::Node* {
        switch (spot) {
            case Spot::RightButton:
                return rightButton;
            case Spot::LeftButton:
                return leftButton;
            case Spot::BonusBar:
                return bonusBarPanel;
            default:
                return nullptr;
        }
    };
    engine::Rect area;
    engine::Vec2 anchor;
    if (row->area == Spot::Screen) {
        area = engine::Rect(centre.x + row->screenArea.origin.x, centre.y + row->screenArea.origin.y,
                            row->screenArea.size.width, row->screenArea.size.height);
    } else if (row->area == Spot::CourseNode) {
        // On screen: the layer's scroll moves the node's box there.
        area = courseNode->getBoundingBox();
        // With the box at x 900 and the layer scrolled to x -700, the area starts at x 200 on
        // screen.
        area.origin.x += run->getPositionX();
    } else if (engine::Node* widget = widgetOf(row->area)) {
        area = widget->getBoundingBox();
    } else {
        letRunGoOn(guideIndex);
        return;
    }
    if (row->anchor == Spot::Screen) {
        anchor = centre + row->anchorOffset;
    } else if (row->anchor == Spot::CourseNode) {
        // The same scroll correction as for the area, plus the row's offset: a pickup at (900,
        // 200) with the layer at -700 and offset (65, 55) gives (265, 255).
        anchor = engine::Vec2(courseNode->getPositionX() + run->getPositionX(), courseNode->getPositionY()) +
                 row->anchorOffset;
    } else if (engine::Node* widget = widgetOf(row->anchor)) {
        // Rows anchored on a widget use that same widget as their area, so a missing one has
        // already returned above.
        anchor = widget->getPosition();
    }

    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GuideTouchLayer* overlay = scene ? GuideTouchLayer::create(row->kind, area, anchor, row->picture, row->textKey,
                                                               kFactor, kFactor, row->variant)
                                     : nullptr;
    if (!overlay) {
        letRunGoOn(guideIndex);
        return;
    }
    // The overlay becomes a sibling of lifted HUD items, so rows with z 125 lie below kLiftedItemZ
    // (128), while those with 300 or 600 cover lifted items.
    scene->addChild(overlay, row->z, row->tag);
    if (row->event && row->eventAfterAdding) state->callUM(row->event);
}

void GameUILayer::liftItem(int item, const std::vector<engine::Node*>& nodes) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<LiftedItem>& lifted = liftedItems[item - 1];
    // An item already lifted is left alone; recording it again would store kLiftedItemZ as its
    // layout z and lose the real one.
    if (!scene || !lifted.empty()) return;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        // Must come before moveOnto, which overwrites the z and takes the node from the parent
        // that held it.
        lifted.push_back({engine::RefPtr<engine::Node>(node), node->getLocalZOrder()});
        moveOnto(node, scene, kLiftedItemZ);
    }
}

void GameUILayer::putItemBack(int item) {
    // Emptying the slot lets the item be lifted again and makes a second put-back do nothing. The
    // local list keeps the nodes referenced while they change parents.
    std::vector<LiftedItem> lifted = std::move(liftedItems[item - 1]);
    liftedItems[item - 1].clear();
    for (const LiftedItem& entry : lifted) {
        // Items return to layoutRoot itself, whichever parent they were lifted from, at their
        // current place on screen.
        if (layoutRoot) moveOnto(entry.node.get(), layoutRoot, entry.layoutZ);
    }
}

void GameUILayer::putButtonBack(int item, engine::ui::Button* button,
                                const engine::ui::Widget::TouchCallback& handler) {
    if (button->isHighlighted()) {
        // The press that answered the hint is still down: leaving the scene now would
        // drop its release, so the button comes home when that touch ends.
        button->addTouchEventListener([this, item, button, handler](engine::Ref* sender, TouchEventType type) {
            handler(sender, type);
            // Other touch events are passed to the handler but leave the button on the scene, so a
            // long hold works until it is released.
            if (type != TouchEventType::Ended && type != TouchEventType::Cancelled) return;
            button->addTouchEventListener(handler);
            putItemBack(item);
        });
    } else {
        putItemBack(item);
        button->addTouchEventListener(handler);
    }
    button->setTouchEnabled(true);
}

void GameUILayer::changeImageLayer(bool lift, int item, GuideTouchLayer* overlay) {
    // The item number minus one indexes liftedItems, which has four entries.
    if (item < 1 || item > 4) return;
    engine::ui::Button* button = item == 1 ? rightButton : item == 2 ? leftButton : nullptr;
    if (lift) {
        switch (item) {
            case 1:
            case 2:
                if (!button) return;
                liftItem(item, {button});
                if (overlay) {
                    // The listener holds its own reference, so the overlay outlives its removal
                    // from the scene until the button is given another listener.
                    engine::RefPtr<GuideTouchLayer> target(overlay);
                    button->addTouchEventListener(
                        [target](engine::Ref* sender, TouchEventType type) { target->ButtonCallBack(sender, type); });
                }
                button->setTouchEnabled(true);
                break;
            case 3:
                liftItem(item, {bonusBarPanel});
                if (bonusMark) bonusMark->setVisible(false);
                break;
            case 4: {
                // The two heads that show the first two members; putting back returns exactly these.
                std::vector<engine::Node*> heads{headSlots[0]};
                // In a team of one both slots are the same widget. Listing it twice would record
                // its layout z first and 128 second, and the put-back would leave it at 128.
                if (headSlots[1] != headSlots[0]) heads.push_back(headSlots[1]);
                liftItem(item, heads);
                headBlinkLit = true;
                schedule([this](float dt) { updateHeadColor(dt); }, kHeadBlinkKey, kHeadBlinkInterval);
                break;
            }
        }
        return;
    }
    switch (item) {
        case 1:
            if (button) putButtonBack(item, button, [this](engine::Ref* s, TouchEventType t) { rightCallBack(s, t); });
            break;
        case 2: {
            if (button) putButtonBack(item, button, [this](engine::Ref* s, TouchEventType t) { leftCallBack(s, t); });
            raiseRole = false;
            // The run has to be going again before the press below is replayed, since
            // sendRunCommand drops commands while the run is paused.
            if (GameLayer* run = GameScene::shareGameLayer()) {
                run->changeRoleLayer(false);
                run->gameResume();
                run->setRunPaused(false);
            }
            // The lifted button reported its press to the overlay, so the run has not had it yet.
            leftCallBack(nullptr, TouchEventType::Began);
            break;
        }
        case 3:
            putItemBack(item);
            break;
        case 4:
            unschedule(kHeadBlinkKey);
            putItemBack(item);
            // The blink may stop in either phase; this settles the second head on dimmed.
            if (engine::ui::ImageView* second = secondHead()) second->setColor(kDimmedHead);
            break;
    }
}

engine::ui::ImageView* GameUILayer::secondHead() const {
    // A team of one shows a single head: there is no second one to blink or dim.
    return headSlots[1] != headSlots[0] ? headSlots[1] : nullptr;
}

// The lift sets headBlinkLit to true, so the second head is lit at 0.5 s, dimmed at 1.0 s, lit at
// 1.5 s and so on.
void GameUILayer::updateHeadColor(float) {
    engine::ui::ImageView* second = secondHead();
    if (!second) return;
    second->setColor(headBlinkLit ? litHeadColor : kDimmedHead);
    headBlinkLit = !headBlinkLit;
}
