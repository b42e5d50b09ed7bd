/*
 * Loads JSON layouts and checks the widget trees built from them. One fixture file with every
 * widget kind is compared property by property, and is then loaded twice to show that the trees
 * share no state. Faulty texts must give null plus a log message that names the file. Trees that
 * are not added to a scene are held by a RefPtr for as long as the test reads them.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Built from the source directory, so the test finds the layout from any working directory.
const std::string kEveryKind = ANIMALRUN_SOURCE_DIR "/tests/engine/ui/layouts/every_kind.json";

class LayoutReaderTest : public EngineTest {
protected:
    // The cast checks presence and kind together: a missing widget and one of the wrong class both
    // give null. The check here is non-fatal because GoogleTest's ASSERT macros cannot be used in
    // a function that returns a value, so callers must stop on null themselves.
    template <class W>
    W* find(Widget* root, const char* name) {
        W* w = dynamic_cast<W*>(WidgetSearch::seekWidgetByName(root, name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(LayoutReaderTest, EveryWidgetKindLoadsWithItsProperties) {
    // No scene owns this tree; without the RefPtr nothing in the test would keep it alive.
    RefPtr<Widget> root = LayoutReader::widgetFromFile(kEveryKind);
    ASSERT_NE(root.get(), nullptr);
    // The file loader returns a plain Widget, so the cast also proves that the root was built as a
    // Panel.
    auto* panel = dynamic_cast<Panel*>(root.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "root");
    EXPECT_EQ(panel->getTag(), 1);
    EXPECT_EQ(panel->getContentSize(), Size(960, 640));
    EXPECT_TRUE(panel->hasBackgroundColor());
    EXPECT_EQ(panel->getBackgroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getBackgroundColorOpacity(), 128);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));

    auto* ok = find<Button>(root.get(), "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 2);
    EXPECT_EQ(ok->getPosition(), Vec2(480, 100));
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(0, 1));
    // Different values for x and y show that the two scales are read separately.
    EXPECT_FLOAT_EQ(ok->getScaleX(), 2);
    EXPECT_FLOAT_EQ(ok->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(ok->getRotation(), 30);
    EXPECT_EQ(ok->getLocalZOrder(), 3);
    EXPECT_EQ(ok->getOpacity(), 100);
    EXPECT_EQ(ok->getColor(), Color3B(200, 100, 50));
    EXPECT_EQ(ok->getNormalPicture(), "dun.png");
    EXPECT_EQ(ok->getPressedPicture(), "fx.png");
    EXPECT_EQ(ok->getContentSize(), Size(56, 56));  // the normal frame's
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_FLOAT_EQ(ok->getTitleFontSize(), 20);
    EXPECT_EQ(ok->getTitleColor(), Color3B(255, 0, 0));
    // Disabling the button also turns off its bright look but leaves its touch flag alone, as the
    // three checks here show.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(ok->isBright());
    EXPECT_TRUE(ok->isTouchEnabled());  // buttons take touches unless the file says otherwise

    auto* card = find<ImageView>(root.get(), "card");
    ASSERT_NE(card, nullptr);
    // A nine-patch picture can take a size of its own, here 120 x 90, while "plain" below keeps
    // the size of its picture.
    EXPECT_TRUE(card->isScale9Enabled());
    EXPECT_EQ(card->getCapInsets(), Rect(10, 8, 30, 20));
    EXPECT_EQ(card->getContentSize(), Size(120, 90));
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(card->isTouchEnabled());
    auto* plain = find<ImageView>(root.get(), "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(150, 200));  // the picture's own size

    auto* caption = find<Text>(root.get(), "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Hello");
    EXPECT_FLOAT_EQ(caption->getFontSize(), 18);
    EXPECT_EQ(caption->getTextColor(), Color4B(1, 2, 3, 255));
    // Only checked to be above zero, since the exact width depends on the font's metrics.
    EXPECT_GT(caption->getContentSize().width, 0);

    auto* score = find<TextBMFont>(root.get(), "score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "123");
    EXPECT_EQ(score->getFntFile(), "fonts/num13.fnt");
    EXPECT_GT(score->getContentSize().width, 0);

    auto* bar = find<LoadingBar>(root.get(), "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);
    EXPECT_EQ(bar->getContentSize(), Size(56, 36));

    auto* music = find<CheckBox>(root.get(), "music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isSelected());

    auto* scroll = find<ScrollView>(root.get(), "scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::Vertical);
    // The inner container is the area that scrolls, and its size is separate from that of the
    // visible frame.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(100, 300));
    EXPECT_TRUE(scroll->isClippingEnabled());
    // The widget is declared as a child of the scroll view but must hang on the inner container,
    // or it would not move with the content. The search by tag has to reach down through that
    // container.
    Widget* deep = WidgetSearch::seekWidgetByTag(root.get(), 9);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getParent(), scroll->getInnerContainer());

    auto* list = find<ListView>(root.get(), "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::Horizontal);
    EXPECT_FLOAT_EQ(list->getItemsMargin(), -5);
    // Fatal, because item 1 is read right after it.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "item1");
    // Laid left to right, overlapping by the margin.
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionX(), 0);
    // The first item takes 30 and the margin is -5, so the second starts at 30 - 5 = 25.
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionX(), 25);
}

// Guards against a loader that hands out a cached tree or shares children between loads.
TEST_F(LayoutReaderTest, TwoLoadsOfOneFileAreIndependentTrees) {
    RefPtr<Widget> first = LayoutReader::widgetFromFile(kEveryKind);
    RefPtr<Widget> second = LayoutReader::widgetFromFile(kEveryKind);
    ASSERT_NE(first.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);
    ASSERT_NE(first.get(), second.get());
    Widget* okFirst = WidgetSearch::seekWidgetByName(first.get(), "ok");
    auto* okSecond = dynamic_cast<Button*>(WidgetSearch::seekWidgetByName(second.get(), "ok"));
    ASSERT_NE(okSecond, nullptr);
    ASSERT_NE(okFirst, okSecond);

    // Changes the first tree in four ways: position, name, a removed child and an emptied list.
    // Each of them has a matching check on the second tree below.
    okFirst->setPosition(1, 2);
    okFirst->setName("renamed");
    WidgetSearch::seekWidgetByName(first.get(), "music")->removeFromParent();
    // The unchecked cast relies on "list" being a ListView in the fixture file.
    static_cast<ListView*>(WidgetSearch::seekWidgetByName(first.get(), "list"))->removeAllItems();

    EXPECT_EQ(okSecond->getPosition(), Vec2(480, 100));
    EXPECT_EQ(okSecond->getName(), "ok");
    EXPECT_NE(WidgetSearch::seekWidgetByName(second.get(), "music"), nullptr);
    EXPECT_EQ(static_cast<ListView*>(WidgetSearch::seekWidgetByName(second.get(), "list"))->getItems().size(), 2u);

    // Dropping one tree leaves the other whole.
    first.reset();
    // Resetting the director as well makes sure that nothing it still holds keeps the first tree
    // going. `okFirst` must not be used from here on, while `okSecond` lives on through `second`.
    director().reset();
    EXPECT_EQ(WidgetSearch::seekWidgetByName(second.get(), "ok"), okSecond);
    EXPECT_EQ(okSecond->getTitleText(), "OK");
}

// A fault at any depth must fail the whole load: callers get null and no half-built tree.
TEST_F(LayoutReaderTest, MalformedFilesGiveNullAndOneLogLineNamingTheFile) {
    struct Case {
        const char* why;
        std::string text;
    };
    // Puts the widget text in place as it is, so the document around it is valid and only the
    // widget can be at fault.
    auto rootWith = [](const std::string& widget) { return R"({"root": )" + widget + "}"; };
    // Brings a correct root named "p", which the tracks below refer to, so that a failure can come
    // only from the action.
    auto actionWith = [](const std::string& action) {
        return R"({"root": {"type": "Panel", "name": "p"}, "actions": [)" + action + "]}";
    };
    std::string tooDeep = R"({"type": "Widget"})";
    // Wraps the innermost widget 70 times, which gives 71 levels of otherwise valid widgets.
    for (int i = 0; i < 70; ++i) tooDeep = R"({"type": "Widget", "children": [)" + tooDeep + "]}";
    // Many cases lie one step past a limit: opacity 256 or -1, and frame 6 in an action of length
    // 5. Frame 2 followed by frame 2 shows that keyframes must strictly grow, not just avoid going
    // back. The number 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    // The track without a widget has no tag either, so nothing says what it should move.
    const Case cases[] = {
        {"empty", ""},
        {"not json", "{\"root\": "},
        {"not an object", "[]"},
        {"no root", "{}"},
        {"root not an object", R"({"root": 3})"},
        {"no type", rootWith(R"({"name": "a"})")},
        {"type not a string", rootWith(R"({"type": 1})")},
        {"unknown type", rootWith(R"({"type": "Slider"})")},
        {"name not a string", rootWith(R"({"type": "Widget", "name": 5})")},
        {"tag not an integer", rootWith(R"({"type": "Widget", "tag": "x"})")},
        {"size not a pair", rootWith(R"({"type": "Widget", "size": [1]})")},
        {"negative size", rootWith(R"({"type": "Widget", "size": [-1, 5]})")},
        {"opacity past 255", rootWith(R"({"type": "Widget", "opacity": 256})")},
        {"background opacity below 0",
         rootWith(R"({"type": "Panel", "backgroundColor": [1, 2, 3], "backgroundOpacity": -1})")},
        {"visible not a bool", rootWith(R"({"type": "Widget", "visible": 1})")},
        {"colour not three numbers", rootWith(R"({"type": "Widget", "color": [1, 2]})")},
        {"huge number", rootWith(R"({"type": "Widget", "x": 1e39})")},
        {"children not a list", rootWith(R"({"type": "Panel", "children": {}})")},
        {"child not an object", rootWith(R"({"type": "Panel", "children": [7]})")},
        {"bad child deep inside",
         rootWith(R"({"type": "Panel", "children": [{"type": "Panel", "children": [{"type": "?"}]}]})")},
        {"nested too deep", rootWith(tooDeep)},
        {"cap insets not four numbers", rootWith(R"({"type": "ImageView", "capInsets": [1, 2, 3]})")},
        {"bar direction unknown", rootWith(R"({"type": "LoadingBar", "direction": "up"})")},
        {"scroll direction unknown", rootWith(R"({"type": "ListView", "direction": "diagonal"})")},
        {"sheet not a name", R"({"sheets": [3], "root": {"type": "Widget"}})"},
        {"actions not a list", R"({"root": {"type": "Widget"}, "actions": {}})"},
        {"action without name", actionWith(R"({"length": 5, "tracks": []})")},
        {"action length 0", actionWith(R"({"name": "a", "length": 0, "tracks": []})")},
        {"action without tracks", actionWith(R"({"name": "a", "length": 5})")},
        {"track naming no widget", actionWith(R"({"name": "a", "length": 5, "tracks": [{"keyframes": []}]})")},
        {"keyframe past the length",
         actionWith(R"({"name": "a", "length": 5, "tracks": [{"widget": "p", "keyframes": [{"frame": 6}]}]})")},
        {"keyframes not growing",
         actionWith(
             R"({"name": "a", "length": 5, "tracks": [{"widget": "p", "keyframes": [{"frame": 2}, {"frame": 2}]}]})")},
        {"keyframe value of the wrong type",
         actionWith(
             R"({"name": "a", "length": 5, "tracks": [{"widget": "p", "keyframes": [{"frame": 1, "x": "left"}]}]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Must be paired with GetCapturedStderr before the next round, and before the checks so
        // that their own output is not captured.
        testing::internal::CaptureStderr();
        Widget* w = LayoutReader::widgetFromText(c.text, "UI/broken.json");
        std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w, nullptr);
        EXPECT_NE(logged.find("UI/broken.json"), std::string::npos) << logged;
        // Counting newlines proves a single message: a fault deep in the tree must not be logged
        // again by each parent on the way out.
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    }
}

// Unlike the cases above, this goes through `widgetFromFile`, so the failure is in reading and not
// in the content. The log must show the path as the caller gave it.
TEST_F(LayoutReaderTest, MissingFileGivesNullAndALogLine) {
    testing::internal::CaptureStderr();
    Widget* w = LayoutReader::widgetFromFile("UI/no_such_layout.json");
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w, nullptr);
    EXPECT_NE(logged.find("UI/no_such_layout.json"), std::string::npos) << logged;
}

}  // namespace
