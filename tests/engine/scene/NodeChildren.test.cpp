/*
 * Checks how a parent keeps its children: sorted order, drawing order, lookup, refusal of bad
 * additions, and who keeps a removed child alive. Most tests build a small tree, change it and
 * read it back through the parent. The lifetime tests count destructions instead, and drain the
 * autorelease pool at chosen points so that the remaining references are known exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "tests/engine/scene/TestNodes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::RefPtr;

// Reads names in the order getChildren() yields them, so a comparison with the result tests the
// sorted order as callers see it, right after an add or a z change.
std::vector<std::string> namesOf(const Node& parent) {
    std::vector<std::string> names;
    for (const Node* child : parent.getChildren()) names.push_back(child->getName());
    return names;
}

class NodeChildrenTest : public EngineTest {};

TEST_F(NodeChildrenTest, ChildrenAreOrderedByZThenByOrderOfAdding) {
    struct Op {
        std::string name;
        int z;
        // Rows that leave this out add a new child; rows that set it must name a child added by an
        // earlier op, since the lookup result is dereferenced unchecked.
        bool reorder = false;  // change the z of an existing child instead of adding
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"same z keeps the order of adding", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {"lower z first", {{"a", 2}, {"b", -1}, {"c", 0}}, {"b", "c", "a"}},
        {"ties among negatives", {{"a", -1}, {"b", -1}, {"c", 0}, {"d", -1}}, {"a", "b", "d", "c"}},
        {"reorder moves by z", {{"a", 0}, {"b", 0}, {"c", 0}, {"a", 5, true}}, {"b", "c", "a"}},
        {"reorder keeps the order of adding among equals",
         {{"a", 0}, {"b", 1}, {"c", 0}, {"b", 0, true}},
         {"a", "b", "c"}},
    };
    // In the last case the children stand as a, c, b until b drops to z 0. It then lands between a
    // and c, because b was added before c; changing z does not count as adding again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> parent = Node::create();
        for (const Op& op : c.ops) {
            if (op.reorder) {
                parent->getChildByName(op.name)->setLocalZOrder(op.z);
            } else {
                Node* child = Node::create();
                parent->addChild(child, op.z, op.name);
            }
        }
        EXPECT_EQ(namesOf(*parent), c.expected);
    }
}

TEST_F(NodeChildrenTest, VisitDrawsNegativeZChildrenThenTheNodeThenTheRestAndSkipsInvisibleSubtrees) {
    // The log is declared before the root, so it outlives the nodes that keep a pointer to it.
    Log log;
    RecordingRenderer renderer;
    RefPtr<RecordingNode> root = RecordingNode::create("root", &log);
    root->addChild(RecordingNode::create("front", &log), 1);
    root->addChild(RecordingNode::create("back", &log), -1);
    root->addChild(RecordingNode::create("middle", &log), 0);
    auto* hidden = RecordingNode::create("hidden", &log);
    hidden->addChild(RecordingNode::create("under hidden", &log));
    hidden->setVisible(false);
    // At z -2 this child would be drawn before everything else, so a missing visibility check
    // would put it at the head of the log. Its own child is visible, which shows that the whole
    // branch is skipped and not just the hidden node.
    root->addChild(hidden, -2);

    root->visit(renderer, engine::Affine::identity());
    EXPECT_EQ(log, (Log{"draw back", "draw root", "draw middle", "draw front"}));
}

TEST_F(NodeChildrenTest, ChildrenAreFoundByTagAndName) {
    RefPtr<Node> parent = Node::create();
    Node* tagged = Node::create();
    Node* named = Node::create();
    // The third argument of addChild is either an integer tag or a string name, and the matching
    // lookup has to find the child by it.
    parent->addChild(tagged, 0, 7);
    parent->addChild(named, 0, "title");
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(parent->getChildByTag<Node>(7), tagged);
    EXPECT_EQ(parent->getChildByName("title"), named);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);

    parent->removeChildByTag(7);
    parent->removeChildByName("title");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeChildrenTest, AddingANodeThatCannotBeAdoptedIsRefused) {
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    Node* child = Node::create();
    first->addChild(child, 0, 3);
    second->addChild(child, 0, 9);  // already has a parent
    EXPECT_EQ(child->getParent(), first.get());
    // The tag is still 3, not 9: a refused call must leave the child as it was, not merely keep it
    // out of the second parent.
    EXPECT_EQ(child->getTag(), 3);
    EXPECT_EQ(second->getChildrenCount(), 0u);

    Node* grandchild = Node::create();
    child->addChild(grandchild);
    // The chain is first -> child -> grandchild, so the check has to look past the direct parent
    // to spot the ancestor.
    grandchild->addChild(first.get());  // would make a cycle
    grandchild->addChild(grandchild);
    EXPECT_EQ(grandchild->getChildrenCount(), 0u);
    // Null is ignored, which leaves the one child added at the start.
    first->addChild(nullptr);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(NodeChildrenTest, RemovedChildLivesUntilThePoolDrains) {
    int deaths = 0;
    Log log;
    RefPtr<Node> parent = Node::create();
    auto* child = RecordingNode::create("child", &log, &deaths);
    parent->addChild(child);
    // create() leaves a reference in the pool. Without this drain that reference would keep the
    // child alive below, and the test would say nothing about what removal does.
    engine::AutoreleasePool::current().drain();  // only the parent holds the child now

    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The parent's reference was the last one, so removal must hand it to the pool instead of
    // releasing at once; code still using the child in the same frame depends on that.
    EXPECT_EQ(deaths, 0);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 1);
}

TEST_F(NodeChildrenTest, RemoveAllChildrenDetachesEveryChild) {
    RefPtr<Node> parent = Node::create();
    // These references keep the nodes alive after removal, so that getParent() can be read on
    // them.
    std::vector<RefPtr<Node>> children;
    for (int i = 0; i < 3; ++i) {
        children.emplace_back(Node::create());
        // The z values run 2, 1, 0, so the sorted order is the reverse of the order of adding.
        parent->addChild(children.back().get(), 2 - i);
    }
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    for (const RefPtr<Node>& child : children) EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeChildrenTest, DyingParentReleasesChildrenAndUserObject) {
    int deaths = 0;
    Log log;
    RefPtr<Node> survivor = RecordingNode::create("survivor", &log, &deaths);
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(RecordingNode::create("only child", &log, &deaths));
        parent->addChild(survivor.get());
        parent->setUserObject(RecordingNode::create("user object", &log, &deaths));
        // Empties the pool while the parent is alive, leaving the parent as sole holder of the
        // only child and the user object. Otherwise their deaths would wait for a later drain.
        engine::AutoreleasePool::current().drain();
        EXPECT_EQ(deaths, 0);
    }
    // The two are the only child and the user object. The survivor has its own reference and must
    // come out with its parent pointer cleared, or it would point at a destroyed node.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(survivor->getParent(), nullptr);
}

TEST_F(NodeChildrenTest, GetSceneFindsTheSceneAtTheRoot) {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    Node* layer = Node::create();
    Node* leaf = Node::create();
    scene->addChild(layer);
    layer->addChild(leaf);
    EXPECT_EQ(leaf->getScene(), scene.get());
    EXPECT_EQ(scene->getScene(), scene.get());
    RefPtr<Node> loose = Node::create();
    EXPECT_EQ(loose->getScene(), nullptr);
}

}  // namespace
