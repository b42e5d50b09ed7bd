/*
 * Runs the tutorial hints of a run by index and compares the HUD's state with tables of expected
 * values. Each case starts from a fresh run with four tagged course nodes and a scrolled layer.
 * The HUD is then asked directly, or through the game layer, which may also pause the run. Results
 * are read from the HUD's input gate, the overlays, the HUD's children and the analytics events
 * caught by a probe bridge. Cases set the gate to a value the hint should change, because an
 * unchanged gate would otherwise look like a pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Shop/PopLayer.h"
#include "Services/HostBridge.h"
#include "engine/ui/ImageView.h"
#include "tests/support/GuideFixture.h"

namespace {

/// Records each analytics event with the number of tutorial overlays up at that moment.
struct ProbeBridge : HostBridge {
    // Must be set before the first event is sent, because calling an empty std::function throws.
    // freshRun fills it in before the bridge is installed.
    std::function<int()> overlaysNow;
    std::vector<std::pair<std::string, int>> events;
    void showExitConfirmation() override {}
    // The count is sampled while the event is being sent, so it records whether the event went out
    // before or after its overlay. Index 1 expects 0, index 15 expects 1.
    void sendAnalyticsEvent(const std::string& name) override { events.emplace_back(name, overlaysNow()); }
};

// Tells a case where its expected rectangle or point comes from. The button and bar values read
// live widgets, Node looks up a course node by tag, and Fixed uses the numbers written in the case
// itself.
enum class Where { None, RightButton, LeftButton, BonusBar, Fixed, Node };
// Decides which set of checks a case gets: Scene expects one GuideTouchLayer overlay and no
// prompt, Hud expects one PopLayer among the HUD's children and no overlay.
enum class Parent { Scene, Hud };

// Course nodes of the fixture, by tag, and the layer's scroll.
constexpr float kScroll = -500;
// Positions are in the layer's own space, so the screen x is the node's x plus kScroll: node 989
// at 1100 appears at 600. The y is the same in both, because only x is scrolled.
struct CourseNode {
    int tag;
    engine::Vec2 at;
};
constexpr CourseNode kCourseNodes[] = {{987, {900, 150}}, {988, {1000, 200}}, {989, {1100, 250}}, {986, {1200, 300}}};

// Adds the scrolled course and the event probe to the shared guide fixture. Tests call freshRun
// before anything else, as the HUD, the layer and the bridge are used without null checks.
class GuideHints : public GuideFixture {
protected:
    /// A fresh run with the course nodes laid and the layer scrolled.
    void freshRun() {
        // Comes first because the following lines work on the layer of the new run.
        startRun();
        layer->carryOut = true;
        for (const CourseNode& node : kCourseNodes) addCourseNode(node.tag, node.at);
        layer->setPositionX(kScroll);
        auto probe = std::make_unique<ProbeBridge>();
        // The lambda captures the fixture, so it counts the overlays of whichever run is current
        // when an event arrives.
        probe->overlaysNow = [this] { return static_cast<int>(overlays().size()); };
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        bridge = probe.get();
        HostBridge::install(std::move(probe));
    }

    // Gives the screen rectangle a hint is expected to leave touchable. The tag matters only for
    // Node, and that node must still be on the layer because the lookup is dereferenced at once.
    // Other values give an empty rectangle.
    engine::Rect boxOf(Where where, int tag) {
        switch (where) {
            case Where::RightButton:
                return hud->getRightButton()->getBoundingBox();
            case Where::LeftButton:
                return hud->getLeftButton()->getBoundingBox();
            case Where::BonusBar:
                return hud->getBonusBarPanel()->getBoundingBox();
            case Where::Node: {
                engine::Rect box = layer->getChildByTag(tag)->getBoundingBox();
                box.origin.x += kScroll;  // on screen
                return box;
            }
            default:
                return {};
        }
    }
    // Gives the point a hint is expected to be anchored to, which is the widget's position and not
    // a corner of its box. Anchors near course nodes do not come from here; the cases write them
    // out as Fixed.
    engine::Vec2 placeOf(Where where) {
        switch (where) {
            case Where::RightButton:
                return hud->getRightButton()->getPosition();
            case Where::LeftButton:
                return hud->getLeftButton()->getPosition();
            case Where::BonusBar:
                return hud->getBonusBarPanel()->getPosition();
            default:
                return {};
        }
    }

    // Does not own the probe, whose ownership went to HostBridge::install. Each freshRun points it
    // at a new probe, so recorded events start empty for every case.
    ProbeBridge* bridge = nullptr;
};

// Asks the HUD directly, without the game layer, so pausing plays no part here. It checks the
// gate, the events and then either the overlay or the prompt.
TEST_F(GuideHints, EveryGuideIndexShowsItsHint) {
    struct Case {
        int index;
        HudInput gate;
        bool gateSet;
        const char* event;
        int eventOverlays;  // overlays up when the event goes out
        Parent parent;
        // Compared with the overlay's guide kind in Scene rows and with the prompt's kind in the
        // Hud row. Variant, tag, area, anchor, text and picture are checked for Scene rows alone.
        int kind;
        int variant;
        int z;
        int tag;
        Where area;
        engine::Rect fixedArea;
        int areaTag;
        Where anchor;
        engine::Vec2 fixedAnchor;
        const char* textKey;
        const char* picture;
    };
    // The tag of a node that was given none. Index 15 is the one row expecting a real tag, 2090.
    const int none = engine::Node::kInvalidTag;
    const char* left = "UI/UI/gameScene_left.png";
    // Fixed numbers are kept as sums to show their origin. Index 11 anchors at 900 - 500 = 400,
    // the screen x of node 987. Index 20 adds an offset of 65 and 55 to node 989, giving 665, 305.
    // The rows with 480 and 320 are offsets from that point, so index 15 has its area start at
    // 405, 250.
    const Case cases[] = {
        {1,
         HudInput::RightOnly,
         true,
         "guide_step1",
         0,
         Parent::Scene,
         1,
         1,
         125,
         none,
         Where::RightButton,
         {},
         0,
         Where::RightButton,
         {},
         "newbie_text_5",
         left},
        {2,
         HudInput::RightOnly,
         true,
         nullptr,
         0,
         Parent::Scene,
         1,
         2,
         125,
         none,
         Where::RightButton,
         {},
         0,
         Where::RightButton,
         {},
         "newbie_text_30",
         left},
        {3,
         HudInput::RightOnly,
         true,
         "guide_step2",
         0,
         Parent::Scene,
         1,
         0,
         125,
         none,
         Where::RightButton,
         {},
         0,
         Where::RightButton,
         {},
         "newbie_text_6",
         left},
        {4,
         HudInput::All,
         true,
         "guide_step3",
         0,
         Parent::Scene,
         2,
         1,
         125,
         none,
         Where::LeftButton,
         {},
         0,
         Where::LeftButton,
         {},
         "newbie_text_7",
         left},
        {5,
         HudInput::None,
         true,
         "guide_step4",
         0,
         Parent::Scene,
         4,
         1,
         125,
         none,
         Where::BonusBar,
         {},
         0,
         Where::BonusBar,
         {},
         "newbie_text_8",
         "UI/UI/gameScene_loading1.png"},
        {8,
         HudInput::None,
         true,
         "guide_step5",
         0,
         Parent::Hud,
         PopKind::GuideReward,
         0,
         125,
         none,
         Where::None,
         {},
         0,
         Where::None,
         {},
         "",
         ""},
        {11,
         HudInput::None,
         true,
         nullptr,
         0,
         Parent::Scene,
         4,
         3,
         300,
         none,
         Where::LeftButton,
         {},
         0,
         Where::Fixed,
         {900 + kScroll, 150},
         "newbie_text_31",
         "UI/UI/mask_r.png"},
        {15,
         HudInput::All,
         true,
         "guide_step16",
         1,
         Parent::Scene,
         6,
         0,
         300,
         2090,
         Where::Fixed,
         {480 - 75, 320 - 70, 146, 146},
         0,
         Where::Fixed,
         {480 - 5, 320},
         "newbie_text_20",
         "UI/UI/gameScene_daojuanniu.png"},
        {16,
         HudInput::All,
         true,
         nullptr,
         0,
         Parent::Scene,
         5,
         1,
         600,
         none,
         Where::Fixed,
         {480 - 237, 320 - 91, 269, 217},
         0,
         Where::Fixed,
         {480, 320},
         "newbie_text_33",
         "UI/UI/petScene_ab_di.png"},
        {17,
         HudInput::All,
         true,
         nullptr,
         0,
         Parent::Scene,
         5,
         2,
         600,
         none,
         Where::Fixed,
         {480 - 100, 320 - 128, 200, 30},
         0,
         Where::Fixed,
         {480, 320 - 115},
         "newbie_text_34",
         "UI/UI/gameScene_loading2.png"},
        {18,
         HudInput::All,
         true,
         nullptr,
         0,
         Parent::Scene,
         5,
         3,
         600,
         none,
         Where::Fixed,
         {480 + 40, 320 - 89, 193, 109},
         0,
         Where::Fixed,
         {480, 320},
         "newbie_text_35",
         "UI/UI/gameScene_daojuanniu.png"},
        {20,
         HudInput::All,
         true,
         nullptr,
         0,
         Parent::Scene,
         4,
         2,
         125,
         none,
         Where::Node,
         {},
         989,
         Where::Fixed,
         {1100 + kScroll + 65, 250 + 55},
         "newbie_text_29",
         left},
        {21,
         HudInput::All,
         true,
         nullptr,
         0,
         Parent::Scene,
         4,
         5,
         125,
         none,
         Where::Node,
         {},
         988,
         Where::Fixed,
         {1000 + kScroll, 200},
         "newbie_text_28",
         left},
        {22,
         HudInput::All,
         true,
         nullptr,
         0,
         Parent::Scene,
         4,
         6,
         125,
         none,
         Where::Node,
         {},
         986,
         Where::Fixed,
         {1200 + kScroll, 300},
         "newbie_text_32",
         "UI/UI/infoPanel_jb.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("guide index " + std::to_string(c.index));
        // A new run for each row keeps overlays, prompts and events of the previous index out of
        // the counts below.
        freshRun();
        // A gate the hint must change (or, for the ignored ones, keep).
        const HudInput before = !c.gateSet                 ? HudInput::RightOnly
                                : c.gate == HudInput::None ? HudInput::All
                                                           : HudInput::None;
        hud->setInputGate(before);
        // Expected geometry is read before the hint is shown, so the overlay is compared with the
        // layout as the hint found it.
        const engine::Rect area = c.area == Where::Fixed ? c.fixedArea : boxOf(c.area, c.areaTag);
        const engine::Vec2 anchor = c.anchor == Where::Fixed ? c.fixedAnchor : placeOf(c.anchor);

        hud->showGuideUIByIndex(c.index);

        EXPECT_EQ(hud->getInputGate(), c.gateSet ? c.gate : before);
        // Stays empty when the row has no event, so the comparison also fails on an event that
        // should not have been sent.
        std::vector<std::pair<std::string, int>> expectedEvents;
        if (c.event) expectedEvents.emplace_back(c.event, c.eventOverlays);
        EXPECT_EQ(bridge->events, expectedEvents);

        // Prompts are recognised by type among the HUD's direct children, so unrelated HUD widgets
        // do not count.
        std::vector<PopLayer*> prompts;
        for (engine::Node* child : hud->getChildren()) {
            if (auto* prompt = dynamic_cast<PopLayer*>(child)) prompts.push_back(prompt);
        }
        GuideTouchLayer* overlay = onlyOverlay();
        switch (c.parent) {
            case Parent::Hud:
                EXPECT_TRUE(overlays().empty());
                ASSERT_EQ(prompts.size(), 1u);
                EXPECT_EQ(prompts[0]->getKind(), c.kind);
                EXPECT_EQ(prompts[0]->getLocalZOrder(), c.z);
                break;
            case Parent::Scene:
                EXPECT_TRUE(prompts.empty());
                // Must be an ASSERT: the lines after it dereference the overlay, and a null one
                // would crash the whole test program instead of failing this test.
                ASSERT_NE(overlay, nullptr);
                EXPECT_EQ(overlay->getGuideKind(), c.kind);
                EXPECT_EQ(overlay->getGuideVariant(), c.variant);
                EXPECT_EQ(overlay->getLocalZOrder(), c.z);
                EXPECT_EQ(overlay->getTag(), c.tag);
                EXPECT_EQ(overlay->getTouchArea(), area);
                EXPECT_EQ(overlay->getAnchor(), anchor);
                EXPECT_EQ(overlay->getTextKey(), c.textKey);
                EXPECT_EQ(overlay->getPicture(), c.picture);
                break;
        }
    }
}

// Covers indexes that may move the gate but show nothing. Unknown values such as 0, 23 and -5 must
// leave the gate alone as well.
TEST_F(GuideHints, IndexesWithoutAHintSetTheGateAtMost) {
    struct Case {
        int index;
        bool gateSet;
        HudInput gate;
    };
    // In rows with gateSet false the gate value is filler that no check reads.
    const Case cases[] = {
        {6, true, HudInput::None}, {7, true, HudInput::None},  {9, true, HudInput::None},  {12, true, HudInput::None},
        {10, true, HudInput::All}, {13, true, HudInput::All},  {14, false, HudInput::All}, {19, false, HudInput::All},
        {0, false, HudInput::All}, {23, false, HudInput::All}, {-5, false, HudInput::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("guide index " + std::to_string(c.index));
        freshRun();
        // Picks a start value that differs from the expected one. Index 6 expects None and starts
        // at All, index 10 expects All and starts at None. Rows that must not touch the gate start
        // at RightOnly, which any write of None or All would replace.
        const HudInput before = !c.gateSet                 ? HudInput::RightOnly
                                : c.gate == HudInput::None ? HudInput::All
                                                           : HudInput::None;
        hud->setInputGate(before);
        // Child counts are taken just before the call, so any node the hint adds to the scene or
        // the HUD shows up as a difference, whatever its type.
        const size_t sceneChildren = stage()->getChildrenCount();
        const size_t hudChildren = hud->getChildrenCount();
        hud->showGuideUIByIndex(c.index);
        EXPECT_EQ(hud->getInputGate(), c.gateSet ? c.gate : before);
        EXPECT_TRUE(bridge->events.empty());
        EXPECT_EQ(stage()->getChildrenCount(), sceneChildren);
        EXPECT_EQ(hud->getChildrenCount(), hudChildren);
    }
}

// Goes through the game layer, which decides both whether to pause and whether to pass the index
// to the HUD. Indexes 16 to 18 show hints when the HUD is asked directly, yet the layer is
// expected to neither pause nor forward them.
TEST_F(GuideHints, TheGameLayerPausesBeforeTheHintsThatStopTheRun) {
    struct Case {
        int index;
        bool pauses;
        bool reachesHud;  // the gate moves away from the sentinel
    };
    const Case cases[] = {
        {1, true, true},    {2, true, true},    {3, true, true},    {4, true, true},    {5, true, true},
        {6, false, true},   {7, false, true},   {8, true, true},    {9, false, true},   {10, false, true},
        {11, true, true},   {12, false, true},  {13, false, true},  {14, false, false}, {15, true, true},
        {16, false, false}, {17, false, false}, {18, false, false}, {19, false, false}, {20, true, true},
        {21, true, true},   {22, true, true},   {0, false, false},  {23, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("guide index " + std::to_string(c.index));
        freshRun();
        // RightOnly is the gate of no index but 1 to 3, which reach the HUD anyway (their overlay shows it).
        hud->setInputGate(c.index <= 3 ? HudInput::None : HudInput::RightOnly);
        const HudInput before = hud->getInputGate();
        layer->showGuideByIndex(c.index);
        // The run's own pause flag and the engine node's pause state are separate, and a hint that
        // stops the run has to set both.
        EXPECT_EQ(layer->isRunPaused(), c.pauses);
        EXPECT_EQ(layer->isPaused(), c.pauses) << "the layer node itself is frozen";
        // Either sign is enough: index 6 shows no overlay but moves the gate from RightOnly to
        // None.
        const bool reached = hud->getInputGate() != before || !overlays().empty();
        EXPECT_EQ(reached, c.reachesHud);
    }
}

// These four indexes pause the run when their node exists, as the pausing test expects. Without
// the node no overlay can appear, so a run left paused would have no hint on screen to resume it.
TEST_F(GuideHints, AHintWhoseCourseNodeIsMissingLetsTheRunGoOn) {
    struct Case {
        int index;
        int missingTag;
        HudInput gate;
    };
    const Case cases[] = {
        {11, 987, HudInput::None}, {20, 989, HudInput::All}, {21, 988, HudInput::All}, {22, 986, HudInput::All}};
    for (const Case& c : cases) {
        SCOPED_TRACE("guide index " + std::to_string(c.index));
        freshRun();
        // The node is taken away after freshRun has laid it and before the hint asks for it, which
        // leaves the other three in place.
        layer->getChildByTag(c.missingTag)->removeFromParent();
        hud->setInputGate(HudInput::RightOnly);
        layer->showGuideByIndex(c.index);
        EXPECT_TRUE(overlays().empty());
        EXPECT_FALSE(layer->isRunPaused());
        EXPECT_FALSE(layer->isPaused());
        EXPECT_EQ(hud->getInputGate(), c.gate) << "the gate is set before the node is looked for";
        // Nothing was lifted for a hint that never came.
        EXPECT_FALSE(hud->raiseRole || hud->raisePet || hud->raiseProp);
    }
}

TEST_F(GuideHints, GateOnlyIndexesChangeTheGateUnderAnOpenHint) {
    freshRun();
    layer->showGuideByIndex(5);
    ASSERT_NE(onlyOverlay(), nullptr);
    EXPECT_EQ(hud->getInputGate(), HudInput::None);
    // The open overlay came through the layer, but the gate indexes are sent straight to the HUD.
    // Index 13 opens the gate and 9 closes it again, so both directions are seen under the same
    // hint.
    hud->showGuideUIByIndex(13);
    EXPECT_EQ(hud->getInputGate(), HudInput::All);
    hud->showGuideUIByIndex(9);
    EXPECT_EQ(hud->getInputGate(), HudInput::None);
    EXPECT_NE(onlyOverlay(), nullptr) << "the open hint stays";
}

}  // namespace
