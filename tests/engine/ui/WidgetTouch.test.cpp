/*
 * Sends touches through the event dispatcher and checks which events widgets report. The fixture
 * puts a button in a panel of a running scene, and the button's listener appends each event to a
 * shared record that the tests compare in order. Further tests add a list view or a check box to
 * the same panel and record events of their own. A touch is followed by its id from began to
 * ended, so each sequence must keep that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetTouchTest : public EngineTest {
protected:
    /// A 100 x 50 button at (100, 100)..(200, 150) inside a panel in a running scene.
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runEmptyScene();
        panel = Panel::create();
        panel->setContentSize({960, 640});
        scene->addChild(panel);
        button = Button::create();
        button->setContentSize({100, 50});
        // With the anchor at the lower-left corner, the position below is that corner, and the
        // button covers exactly x 100..200, y 100..150.
        button->setAnchorPoint({0, 0});
        button->setPosition(100, 100);
        button->addTouchEventListener([this](Ref*, TouchEventType t) { events.push_back(t); });
        panel->addChild(button);
    }
    EventDispatcher& input() { return *director().getEventDispatcher(); }

    Panel* panel = nullptr;
    Button* button = nullptr;
    std::vector<TouchEventType> events;
};

using T = TouchEventType;

TEST_F(WidgetTouchTest, BeganMovedEndedFollowTheRules) {
    struct Case {
        const char* why;
        Vec2 down, move, up;
        bool hideParent;
        std::vector<T> expected;
    };
    // The place where a touch begins decides whether the button hears of it at all; the place
    // where it ends decides between Ended and Cancelled. The edge case uses two opposite corners,
    // (100, 100) and (200, 150), so both ends of the box count as inside.
    const Case cases[] = {
        {"press and release inside", {150, 120}, {160, 125}, {160, 125}, false, {T::Began, T::Moved, T::Ended}},
        {"released outside", {150, 120}, {300, 300}, {300, 300}, false, {T::Began, T::Moved, T::Cancelled}},
        {"started outside", {50, 50}, {150, 120}, {150, 120}, false, {}},
        {"edge counts as inside", {100, 100}, {100, 100}, {200, 150}, false, {T::Began, T::Moved, T::Ended}},
        {"hidden ancestor", {150, 120}, {150, 120}, {150, 120}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        events.clear();
        // Set in every case, so a hidden panel never carries over into the next one.
        panel->setVisible(!c.hideParent);
        input().touchBegan(1, c.down);
        input().touchMoved(1, c.move);
        input().touchEnded(1, c.up);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(WidgetTouchTest, SwitchingTouchesOffMidTouchDropsTheRest) {
    input().touchBegan(1, {150, 120});
    button->setTouchEnabled(false);
    input().touchMoved(1, {151, 121});
    input().touchEnded(1, {151, 121});
    // Neither Ended nor Cancelled follows the switch-off, so a listener cannot count on a closing
    // event for every Began.
    EXPECT_EQ(events, std::vector<T>{T::Began});
    button->setTouchEnabled(true);
    input().touchBegan(2, {150, 120});
    input().touchEnded(2, {150, 120});
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Began, T::Ended}));
}

TEST_F(WidgetTouchTest, ListViewThatStartsScrollingCancelsTheChildsTouch) {
    ListView* list = ListView::create();
    list->setContentSize({200, 100});
    list->setTouchEnabled(true);
    panel->addChild(list);
    Button* row = Button::create();
    row->setContentSize({200, 60});
    std::vector<T> rowEvents;
    row->addTouchEventListener([&](Ref*, T t) { rowEvents.push_back(t); });
    list->pushBackCustomItem(row);
    for (int i = 0; i < 3; ++i) {
        Button* more = Button::create();
        more->setContentSize({200, 60});
        list->pushBackCustomItem(more);
    }
    // Four rows of 60 make 240 in a view 100 high, so at the top the inner container sits at y 100
    // - 240 = -140.
    EXPECT_EQ(list->getInnerContainerSize().height, 240);
    list->jumpToTop();
    // The first row sits at the top of the view: y 40..100 in the world.
    input().touchBegan(1, {50, 80});
    input().touchMoved(1, {50, 85});   // a small move: still the row's
    // Now 30 above the starting point, against 5 before: the list takes the touch over, and the
    // row gets one Cancelled and nothing after it.
    input().touchMoved(1, {50, 110});  // scrolls
    input().touchMoved(1, {50, 120});
    input().touchEnded(1, {50, 120});
    EXPECT_EQ(rowEvents, (std::vector<T>{T::Began, T::Moved, T::Cancelled}));
    // Dragging upwards raises the container from -140, so the list really scrolled and did not
    // just cancel the row.
    EXPECT_GT(list->getInnerContainer()->getPositionY(), -140);
    EXPECT_EQ(list->getIndex(row), 0);
    EXPECT_EQ(list->getItem(7), nullptr);
}

TEST_F(WidgetTouchTest, CheckBoxSetFromCodeFiresNoEvent) {
    CheckBox* box = CheckBox::create();
    box->setContentSize({40, 40});
    box->setAnchorPoint({0, 0});
    box->setPosition(500, 500);
    panel->addChild(box);
    std::vector<CheckBoxEventType> seen;
    box->addEventListener([&](Ref*, CheckBoxEventType t) { seen.push_back(t); });
    box->setSelected(true);
    // Leaves the box unselected, so the tap below must turn it on and report Selected.
    box->setSelected(false);
    EXPECT_TRUE(seen.empty());
    input().touchBegan(1, {510, 510});
    input().touchEnded(1, {510, 510});
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(seen, std::vector<CheckBoxEventType>{CheckBoxEventType::Selected});
}

}  // namespace
