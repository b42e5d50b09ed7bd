/*
 * Compares two ways of finding a widget: the node's own look-up, which sees direct children, and
 * WidgetSearch, which walks the whole tree from a given widget. SetUp builds one small tree for
 * every test, with unique names except for two twins and a distinct tag on each widget the tests
 * look for by tag. The tests look widgets up by name, then by tag, and finally in a clone of the
 * tree, where a hit must be the clone's own widget.
 */
#include "engine/ui/WidgetSearch.h"

#include <gtest/gtest.h>

#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The new widget is appended to the parent's children, so the order of calls to this sets the
// order in which a search meets siblings.
Widget* named(Node* parent, const char* name, int tag) {
    Widget* w = Widget::create();
    w->setName(name);
    w->setTag(tag);
    parent->addChild(w);
    return w;
}

// root ── a(1) ── deep(3) ── deeper(4)
//      └─ b(2) ── twin(5)        and a list view holding the item "row"(6)
//      └─ twin(7)  (a later, shallower widget of the same name)
class WidgetSearchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Panel::create();
        root->setName("root");
        root->setTag(0);
        a = named(root.get(), "a", 1);
        deep = named(a, "deep", 3);
        deeper = named(deep, "deeper", 4);
        Widget* b = named(root.get(), "b", 2);
        firstTwin = named(b, "twin", 5);
        list = ListView::create();
        list->setName("list");
        root->addChild(list);
        row = Widget::create();
        row->setName("row");
        row->setTag(6);
        // The list puts the item in its inner container, so row lies two levels below the list's
        // parent and tests that a seek passes through that container.
        list->pushBackCustomItem(row);
        // Must stay the last child added: the test of search order needs this twin to come after
        // the whole branch under "b".
        named(root.get(), "twin", 7);
    }
    // The tree is never put in a scene, so this reference is what keeps it alive; the raw pointers
    // below are valid only as long as it is.
    RefPtr<Panel> root;
    Widget *a = nullptr, *deep = nullptr, *deeper = nullptr, *firstTwin = nullptr, *row = nullptr;
    ListView* list = nullptr;
};

TEST_F(WidgetSearchTest, DirectLookUpSeesChildrenOnlyWhileTheSeekSeesTheWholeTree) {
    struct Case {
        const char* name;
        Widget* direct;  // getChildByName on the root
        Widget* seek;    // seekWidgetByName from the root
    };
    const Case cases[] = {
        {"a", a, a},
        {"deep", nullptr, deep},
        {"deeper", nullptr, deeper},
        {"row", nullptr, row},          // inside the list's inner container
        {"root", nullptr, root.get()},  // the seek includes the root itself
        {"missing", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(root->getChildByName(c.name), c.direct);
        EXPECT_EQ(WidgetSearch::seekWidgetByName(root.get(), c.name), c.seek);
    }
    // Depth first in child order: the twin under "b" comes before the later direct child.
    EXPECT_EQ(WidgetSearch::seekWidgetByName(root.get(), "twin"), firstTwin);
    // Tag 7 tells the twins apart: the direct look-up cannot see the one under "b", which has tag
    // 5.
    EXPECT_EQ(root->getChildByName("twin")->getTag(), 7);
    // A seek stays below its starting widget: both twins lie outside a's branch.
    EXPECT_EQ(WidgetSearch::seekWidgetByName(a, "twin"), nullptr);
    EXPECT_EQ(WidgetSearch::seekWidgetByName(nullptr, "a"), nullptr);
}

TEST_F(WidgetSearchTest, TagLookUpMatchesNameLookUp) {
    struct Case {
        int tag;
        Node* direct;
        Widget* seek;
    };
    const Case cases[] = {{1, a, a},
                          {4, nullptr, deeper},
                          {6, nullptr, row},
                          {0, nullptr, root.get()},
                          {5, nullptr, firstTwin},
                          {99, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(root->getChildByTag(c.tag), c.direct);
        EXPECT_EQ(WidgetSearch::seekWidgetByTag(root.get(), c.tag), c.seek);
    }
}

TEST_F(WidgetSearchTest, ACopyIsFoundInTheCopyOnly) {
    RefPtr<Widget> copy = root->clone();
    ASSERT_NE(copy.get(), nullptr);
    Widget* copiedDeeper = WidgetSearch::seekWidgetByName(copy.get(), "deeper");
    ASSERT_NE(copiedDeeper, nullptr);
    EXPECT_NE(copiedDeeper, deeper);
    Widget* copiedRow = WidgetSearch::seekWidgetByTag(copy.get(), 6);
    ASSERT_NE(copiedRow, nullptr);
    EXPECT_NE(copiedRow, row);
    auto* copiedList = dynamic_cast<ListView*>(WidgetSearch::seekWidgetByName(copy.get(), "list"));
    ASSERT_NE(copiedList, nullptr);
    // Index 0 shows that the copied list knows the row as an item, not merely as a node somewhere
    // beneath it.
    EXPECT_EQ(copiedList->getIndex(copiedRow), 0);
}

}  // namespace
