// A layout whose pictures are missing still works: each picture widget keeps the size
// and the place its layout gives, takes its touches, and what sits on it keeps its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A bar picture holding a button and a check box, as a screen's bottom bar would; every
// picture is `picture`.
std::string barLayout(const std::string& picture) {
    std::string text = R"({"root": {"type": "Panel", "name": "root", "size": [960, 640], "children": [
        {"type": "ImageView", "name": "bar", "x": 400, "y": 300, "size": [200, 100], "picture": "@", "children": [
            {"type": "Button", "name": "go", "x": 150, "y": 50, "size": [60, 40], "normal": "@", "touchEnabled": true},
            {"type": "CheckBox", "name": "music", "x": 40, "y": 50, "size": [30, 30], "box": "@", "touchEnabled": true}
        ]}]}})";
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + picture.size()))
        text.replace(at, 1, picture);
    return text;
}

class MissingPicturesTest : public EngineTest {};

TEST_F(MissingPicturesTest, PictureWidgetsKeepTheirLayoutsSizePlaceAndTouches) {
    struct Case {
        const char* why;
        std::string picture;
    };
    const Case cases[] = {{"a picture file that is not there", "UI/UI/no such picture.png"}, {"no picture named", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Scene* scene = runEmptyScene();
        testing::internal::CaptureStderr();
        Widget* root = LayoutReader::widgetFromText(barLayout(c.picture), "UI/bar.json");
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(root, nullptr);
        if (!c.picture.empty()) {
            EXPECT_NE(said.find(c.picture), std::string::npos) << "the missing file is named";
        }
        scene->addChild(root);

        Widget* bar = WidgetSearch::seekWidgetByName(root, "bar");
        auto* go = dynamic_cast<Button*>(WidgetSearch::seekWidgetByName(root, "go"));
        auto* music = dynamic_cast<CheckBox*>(WidgetSearch::seekWidgetByName(root, "music"));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(go, nullptr);
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(bar->getContentSize(), Size(200, 100));
        EXPECT_EQ(go->getContentSize(), Size(60, 40));
        EXPECT_EQ(music->getContentSize(), Size(30, 30));
        // The bar's lower-left corner is at (300, 250): its children stand where the layout puts them.
        EXPECT_EQ(go->convertToWorldSpace({30, 20}), Vec2(450, 300));
        EXPECT_EQ(music->convertToWorldSpace({15, 15}), Vec2(340, 300));

        std::vector<TouchEventType> heard;
        go->addTouchEventListener([&heard](Ref*, TouchEventType type) { heard.push_back(type); });
        director().getEventDispatcher()->touchBegan(1, {470, 315});  // near the button's corner
        director().getEventDispatcher()->touchEnded(1, {470, 315});
        EXPECT_EQ(heard, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));
        director().getEventDispatcher()->touchBegan(1, {340, 300});
        director().getEventDispatcher()->touchEnded(1, {340, 300});
        EXPECT_TRUE(music->isSelected());
        ActionPlayer::getInstance()->releaseActions("UI/bar.json");
    }
}

}  // namespace
