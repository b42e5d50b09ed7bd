/*
 * Checks findShownText on small scenes of nested nodes and labels: the point it returns, which
 * labels it accepts and which one it picks when several match. Each test hangs its labels under
 * parent nodes, because position, scale, visibility and drawing order all depend on the parents
 * too.
 */
#include "host/SceneText.h"

#include "engine/render/Label.h"
#include "tests/support/EngineTest.h"

namespace {

class SceneTextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }
    /// A label of `text` whose centre is at `centre` in its parent's space.
    engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::Vec2& centre, int z = 0) {
        engine::Label* label = engine::Label::createWithSystemFont(text, "", 24);
        label->setPosition(centre);  // labels anchor at their centre
        parent->addChild(label, z);
        return label;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SceneTextTest, FindsTheCentreOfAShownLabelInWorldPoints) {
    engine::Node* panel = engine::Node::create();
    panel->setPosition(200, 100);
    panel->setScale(2);
    scene->addChild(panel);
    addLabel(panel, "返回", {30, 40});

    engine::Vec2 centre;
    ASSERT_TRUE(findShownText(*scene, "返回", centre));
    // The panel's scale applies before its offset: 200 + 2 * 30 = 260 and 100 + 2 * 40 = 180.
    EXPECT_NEAR(centre.x, 260, 0.01);
    EXPECT_NEAR(centre.y, 180, 0.01);
}

TEST_F(SceneTextTest, OnlyExactTextOnVisibleLabelsCounts) {
    struct Case {
        const char* name;
        const char* lookFor;
        bool hideLabel;
        bool hideParent;
        bool found;
    };
    // The label's text is the same in each case; only the text looked for or one visibility flag
    // varies. With a hidden parent the label's own flag stays true, so checking the label alone
    // would wrongly find it.
    const Case cases[] = {
        {"shown", "开始游戏", false, false, true},         {"part of the text", "开始", false, false, false},
        {"longer text", "开始游戏!", false, false, false}, {"hidden label", "开始游戏", true, false, false},
        {"hidden parent", "开始游戏", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent);
        engine::Label* label = addLabel(parent, "开始游戏", {10, 10});
        label->setVisible(!c.hideLabel);
        parent->setVisible(!c.hideParent);
        engine::Vec2 centre;
        EXPECT_EQ(findShownText(*scene, c.lookFor, centre), c.found);
        // A label left over from the first case would still be shown and make the hidden cases
        // find it.
        parent->removeFromParent();
    }
}

TEST_F(SceneTextTest, TheLabelDrawnLastWins) {
    engine::Node* overlay = engine::Node::create();
    scene->addChild(overlay, 10);
    addLabel(overlay, "返回", {300, 200});
    engine::Node* below = engine::Node::create();
    // The z order (10 against 1) decides, not the order of adding: a search that took the newest
    // label would return 100, 50.
    scene->addChild(below, 1);  // added later, drawn earlier
    addLabel(below, "返回", {100, 50});

    engine::Vec2 centre;
    ASSERT_TRUE(findShownText(*scene, "返回", centre));
    EXPECT_NEAR(centre.x, 300, 0.01);
    EXPECT_NEAR(centre.y, 200, 0.01);
}

}  // namespace
