// The frame every modal layer shares.
#include "Scenes/Shared/ModalLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

using engine::ResolutionPolicy;
using engine::ui::TouchEventType;

/// A modal layer on any layout, counting what the frame asks of it.
class ProbeLayer : public ModalLayer {
public:
    // The defaults give the usual modal layer, placed in the design frame and swallowing touches;
    // tests pass the other values where they matter.
    static ProbeLayer* create(const char* file, Placement placement = Placement::DesignFrame, bool swallow = true) {
        return engine::createObject<ProbeLayer>(file, placement, swallow);
    }
    using engine::LayerColor::init;
    // The arguments of create() arrive here. The using-declaration above keeps the base class's
    // init overloads visible, which this declaration would otherwise hide.
    bool init(const char* file, Placement placement, bool swallow) { return initModal({file, placement, swallow}); }
    // Counts the call before passing it on, so the layer still closes as it would without the
    // probe.
    void leaveWithoutLayout() override {
        ++leaves;
        ModalLayer::leaveWithoutLayout();
    }
    using ModalLayer::bindButton;
    using ModalLayer::findWidget;
    using ModalLayer::playEntrance;
    int leaves = 0;
};

// Tests here change the window, add a listener under the modal layer and then check who heard a
// tap.
class ModalFrame : public MenuFixture {
protected:
    void TearDown() override {
        // The window and design sizes belong to the shared director and outlive the test, so they
        // go back to 960x640 before the base fixture takes down the rest.
        director().setFrameSize({960, 640});
        director().setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedHeight);
        MenuFixture::TearDown();
    }
    /// A widget below every modal layer that counts the touches it hears.
    engine::ui::Widget* addWidgetBelow(int& heard) {
        auto* below = engine::ui::Widget::create();
        below->setContentSize(director().getWinSize());
        below->setTouchEnabled(true);
        // The listener keeps a reference to the caller's counter, so the counter has to live as
        // long as the widget can be touched. Counting Began alone makes one tap count once.
        below->addTouchEventListener([&heard](engine::Ref*, TouchEventType type) {
            if (type == TouchEventType::Began) ++heard;
        });
        stage->addChild(below, 0);
        return below;
    }
};

// The origin is half of what the window has beyond the 960x640 design. At 1920x1080 with a fixed
// height of 640 the window is 1137.78 wide, and (1137.78 - 960) / 2 = 88.89. At 1024x768 with a
// fixed width of 960 it is 720 high, and (720 - 640) / 2 = 40.
TEST_F(ModalFrame, TheDimCoversTheWindowAndTheLayoutSitsInItsFrame) {
    struct Case {
        engine::Size frame;
        ResolutionPolicy policy;
        ModalLayer::Placement placement;
        engine::Vec2 origin;  // the layout's lower-left corner in the window
    };
    const Case cases[] = {
        {{960, 640}, ResolutionPolicy::FixedHeight, ModalLayer::Placement::DesignFrame, {0, 0}},
        {{1920, 1080}, ResolutionPolicy::FixedHeight, ModalLayer::Placement::DesignFrame, {88.89f, 0}},
        {{1024, 768}, ResolutionPolicy::FixedWidth, ModalLayer::Placement::DesignFrame, {0, 40}},
        {{1920, 1080}, ResolutionPolicy::FixedHeight, ModalLayer::Placement::Centred, {88.89f, 0}},
        {{1024, 768}, ResolutionPolicy::FixedWidth, ModalLayer::Placement::Centred, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height
                                        << (c.placement == ModalLayer::Placement::Centred ? " centred" : ""));
        director().setFrameSize(c.frame);
        director().setDesignResolutionSize({960, 640}, c.policy);
        // The scene is made anew after the resolution changes, so that the layer is measured in a
        // window of the new size.
        stage = runEmptyScene();
        ProbeLayer* layer = ProbeLayer::create("UI/tongyong2.json", c.placement);
        ASSERT_NE(layer, nullptr);
        stage->addChild(layer);
        EXPECT_EQ(layer->getContentSize(), director().getWinSize());
        const engine::Color3B black{0, 0, 0};
        EXPECT_TRUE(layer->getColor() == black);
        EXPECT_EQ(layer->getOpacity(), 178);
        ASSERT_NE(layer->getLayoutRoot(), nullptr);
        const engine::Vec2 corner = layer->getLayoutRoot()->convertToWorldSpace({0, 0});
        // The expected origins are rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(corner.x, c.origin.x, 0.01);
        EXPECT_NEAR(corner.y, c.origin.y, 0.01);
    }
}

TEST_F(ModalFrame, ItsOwnButtonsHearTouchesAndNothingBelowDoes) {
    int heardBelow = 0;
    addWidgetBelow(heardBelow);
    ProbeLayer* layer = ProbeLayer::create("UI/tongyong2.json");
    ASSERT_NE(layer, nullptr);
    int pressed = 0;
    engine::ui::Widget* button = layer->bindButton("rebornScene_fh_0", 7, [&pressed](engine::Ref*, TouchEventType t) {
        if (t == TouchEventType::Ended) ++pressed;
    });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 7);
    stage->addChild(layer, 10);
    // Two taps with the layer up: one on its button, one where no button lies. The second shows
    // that the layer itself holds back touches its widgets do not take.
    tapOn(button);
    tap({10, 10});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(heardBelow, 0);
    layer->removeFromParent();
    tap({10, 10});
    EXPECT_EQ(heardBelow, 1) << "the listener went with the layer";
}

TEST_F(ModalFrame, ALayerWithoutSwallowingLeavesTouchesToWhatIsBelow) {
    int heardBelow = 0;
    addWidgetBelow(heardBelow);
    stage->addChild(ProbeLayer::create("UI/tongyong2.json", ModalLayer::Placement::Centred, false), 10);
    tap({10, 10});
    EXPECT_EQ(heardBelow, 1);
}

// A layer without a layout is still created, and its lookups return null. It leaves on the first
// frame after it was added, not inside addChild, so the owner can finish its own setup first.
TEST_F(ModalFrame, AMissingOrBrokenLayoutClosesTheLayerOnItsFirstFrameShown) {
    // The text ends in the middle of an object, so the file exists but cannot be parsed.
    const std::string broken = folder_.write("broken.json", "{\"root\": ");
    for (const std::string& file : {std::string("UI/no_such_layout.json"), broken}) {
        SCOPED_TRACE(file);
        int heardBelow = 0;
        engine::ui::Widget* below = addWidgetBelow(heardBelow);
        ProbeLayer* layer = ProbeLayer::create(file.c_str());
        ASSERT_NE(layer, nullptr) << "the layer is made so that its owner's flow goes on";
        EXPECT_EQ(layer->getLayoutRoot(), nullptr);
        EXPECT_EQ(layer->findWidget("rebornScene_fh_0"), nullptr);
        EXPECT_EQ(layer->bindButton("rebornScene_fh_0", 1, {}), nullptr);
        // The layer removes itself during the coming frame. This extra reference keeps it alive so
        // that its count and parent can still be read, and release() below gives it back.
        layer->retain();
        stage->addChild(layer, 10);
        EXPECT_EQ(layer->leaves, 0) << "nothing happens while its owner is still adding it";
        stepFrames(1);
        EXPECT_EQ(layer->leaves, 1);
        EXPECT_EQ(layer->getParent(), nullptr);
        layer->release();
        tap({10, 10});
        EXPECT_EQ(heardBelow, 1);
        // The widget's listener refers to heardBelow, which ends with this pass of the loop, so
        // the widget has to go first.
        below->removeFromParent();
    }
}

// Both layers hold widgets of the same names. A lookup that did not start at the layer's own root
// could hand the first layer a button of the second.
TEST_F(ModalFrame, EachLayerFindsItsOwnWidgetsWhenTwoShareALayout) {
    ProbeLayer* first = ProbeLayer::create("UI/tongyong2.json");
    ProbeLayer* second = ProbeLayer::create("UI/tongyong2.json");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    stage->addChild(first, 1);
    stage->addChild(second, 2);
    EXPECT_EQ(first->findWidget("rebornScene_fh_0"),
              engine::ui::WidgetSearch::seekWidgetByName(first->getLayoutRoot(), "rebornScene_fh_0"));
    EXPECT_NE(first->findWidget("rebornScene_fh_0"), second->findWidget("rebornScene_fh_0"));
}

TEST_F(ModalFrame, TheEntranceHoldsUntilItsActionEndsAndOneThatCannotPlayEndsAtOnce) {
    ProbeLayer* layer = ProbeLayer::create("UI/xinshou.json");
    ASSERT_NE(layer, nullptr);
    stage->addChild(layer);
    EXPECT_FALSE(layer->isEntering());
    int ends = 0;
    layer->playEntrance("xinshou", [&ends] { ++ends; });
    EXPECT_TRUE(layer->isEntering());
    // The action is longer than 10 frames and done by 25, so the two checks fall on either side of
    // its end.
    stepFrames(10);
    EXPECT_TRUE(layer->isEntering());
    EXPECT_EQ(ends, 0);
    stepFrames(15);
    EXPECT_FALSE(layer->isEntering());
    EXPECT_EQ(ends, 1);

    // What waits for an entrance that cannot play is not left waiting.
    struct Case {
        const char* why;
        const char* layout;
        const char* action;
    };
    const Case cases[] = {{"no such action", "UI/xinshou.json", "no such action"},
                          {"no layout", "UI/no such layout.json", "xinshou"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ProbeLayer* other = ProbeLayer::create(c.layout);
        ASSERT_NE(other, nullptr);
        ends = 0;
        other->playEntrance(c.action, [&ends] { ++ends; });
        // Checked before any frame is stepped: the callback has to run inside playEntrance itself,
        // and the 30 frames after it must not bring a second call.
        EXPECT_FALSE(other->isEntering());
        EXPECT_EQ(ends, 1);
        stepFrames(30);
        EXPECT_EQ(ends, 1) << "and only once";
    }
}

}  // namespace
