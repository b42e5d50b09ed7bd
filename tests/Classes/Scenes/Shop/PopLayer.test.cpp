// The shared dialog's message and go-to-shop kinds.
#include "Scenes/Shop/PopLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Scenes/Shop/ShopScene.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/Labels.h"
#include "tests/support/MenuFixture.h"

namespace {

using engine::ui::WidgetSearch;

// Shows the message and go-to-shop dialogs on the fixture's stage, taps their buttons and checks
// what the taps leave: posts, the dialogs still standing and the shop that opens. show adds a
// dialog at order 300 and widget finds its parts by name. The name "rebornScene_fh_0" is the
// return button of a Message but the buy button of a ShopPrompt, so a test must know which kind it
// taps.
class PopDialog : public MenuFixture {
protected:
    // The two numbers go straight to create; for a ShopPrompt they come out as the shop's panel
    // and its return target when buy is tapped. Null means that create failed and nothing was
    // added.
    PopLayer* show(const std::string& message, int kind, int a = -1, int b = -1) {
        PopLayer* dialog = PopLayer::create(message, kind, a, b);
        if (dialog) stage->addChild(dialog, 300);
        return dialog;
    }
    static engine::ui::Widget* widget(PopLayer* dialog, const char* name) {
        return WidgetSearch::seekWidgetByName(dialog->getLayoutRoot(), name);
    }
};

// Texts are measured against the plate and the buttons, so they have to follow when the layout
// moves. A Message stands 20 to the right of its plate's position: a plate at x 480 puts the text
// at 500.
TEST_F(PopDialog, EachKindShowsItsTextAndCaptionsWhereTheLayoutSays) {
    struct Caption {
        const char* button;
        int tag;
        const char* key;
        engine::Color4B outline;
    };
    struct Case {
        int kind;
        const char* layout;
        const char* plate;
        float textSize;
        engine::Vec2 textOffset;
        std::vector<Caption> captions;
    };
    const engine::Color4B first{181, 60, 102, 255}, second{242, 160, 16, 255};
    const Case cases[] = {
        {PopKind::Message,
         "tongyong2",
         "rebornScene_di_2",
         24,
         {20, 0},
         {{"rebornScene_fh_0", 100, "return_1", first}}},
        {PopKind::ShopPrompt,
         "tongyong1",
         "rebornScene_di_0",
         20,
         {0, 0},
         {{"rebornScene_fh_0", 101, "buy_1", first}, {"rebornScene_zlyjdi_0", 100, "return_1", second}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        PopLayer* dialog = show("糖果不足", c.kind);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getLayoutRoot(), nullptr);
        EXPECT_EQ(dialog->getLayoutRoot()->getName(), c.layout);
        EXPECT_EQ(dialog->getOpacity(), 178);
        EXPECT_EQ(dialog->getLayoutRoot()->getPosition().x, 0);  // ((960 - 960) / 2, (640 - 640) / 2)

        engine::ui::Widget* plate = widget(dialog, c.plate);
        ASSERT_NE(plate, nullptr);
        engine::Label* message = labelIn(plate->getParent(), "糖果不足");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getSystemFontSize(), c.textSize);
        const engine::Color4B teal{17, 103, 100, 255};
        EXPECT_TRUE(message->getOutlineColor() == teal);
        EXPECT_EQ(message->getOutlineWidth(), 4);
        EXPECT_EQ(message->getLocalZOrder(), 19);
        EXPECT_EQ(message->getPositionX(), plate->getPositionX() + c.textOffset.x);
        EXPECT_EQ(message->getPositionY(), plate->getPositionY() + c.textOffset.y);

        for (const Caption& caption : c.captions) {
            SCOPED_TRACE(caption.button);
            engine::ui::Widget* button = widget(dialog, caption.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getTag(), caption.tag);
            engine::Label* label = labelIn(button->getParent(), text(caption.key));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getPosition().x, button->getPosition().x);
            EXPECT_EQ(label->getPosition().y, button->getPosition().y);
            EXPECT_EQ(label->getSystemFontSize(), 26);
            EXPECT_TRUE(label->getOutlineColor() == caption.outline);
        }
        dialog->removeFromParent();
    }
}

// The second text is twice as long as the first, so a size that just fits one of them is not
// enough.
TEST_F(PopDialog, ALongTextBreaksIntoLinesThatStayOnItsPlate) {
    struct Case {
        int kind;
        const char* plate;
    };
    const Case cases[] = {{PopKind::Message, "rebornScene_di_2"}, {PopKind::ShopPrompt, "rebornScene_di_0"}};
    const std::string texts[] = {text("props_full_1"), text("props_full_1") + text("props_full_1")};
    constexpr float kMargin = 10;  // points
    for (const Case& c : cases) {
        for (const std::string& message : texts) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ": " << message);
            PopLayer* dialog = show(message, c.kind);
            ASSERT_NE(dialog, nullptr);
            engine::ui::Widget* plate = widget(dialog, c.plate);
            ASSERT_NE(plate, nullptr);
            EXPECT_TRUE(standsOnPlate(labelIn(plate->getParent(), message), plate, kMargin));
            dialog->removeFromParent();
        }
    }
}

// Both dialogs have order 300, so the one added later lies on top. The count going from 1 to 2
// shows that a tap closes one dialog and posts once, without reaching the one below.
TEST_F(PopDialog, ReturnPostsTheGiftNotificationAndClosesOnlyTheTopmost) {
    int posts = 0;
    countPosts("notification_show_gift", posts);
    PopLayer* lower = show("第一", PopKind::Message);
    PopLayer* upper = show("第二", PopKind::Message);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    // Both return buttons lie at one place: the topmost dialog takes the tap.
    tapOn(widget(upper, "rebornScene_fh_0"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(upper->getParent(), nullptr);
    EXPECT_EQ(lower->getParent(), stage);
    tapOn(widget(lower, "rebornScene_fh_0"));
    EXPECT_EQ(posts, 2);
    EXPECT_TRUE(onScene<PopLayer>().empty());
}

// The tap runs the whole return path: one post, and no dialog left on the scene.
TEST_F(PopDialog, AnEmptyMessageStillHasItsReturnButton) {
    int posts = 0;
    countPosts("notification_show_gift", posts);
    PopLayer* dialog = show("", PopKind::Message);
    ASSERT_NE(dialog, nullptr);
    tapOn(widget(dialog, "rebornScene_fh_0"));
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(onScene<PopLayer>().empty());
}

// The pairs change one number at a time: {1, 0} and {1, 191} differ in the return target, {1, 191}
// and {2, 191} in the panel. Swapped arguments would pass for {0, 0} but fail for the other three.
TEST_F(PopDialog, BuyOpensTheShopOnTheDialogsPanelAndReturnTarget) {
    struct Case {
        int panel;
        int returnTo;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, 191}, Case{2, 191}}) {
        SCOPED_TRACE(testing::Message() << c.panel << ", " << c.returnTo);
        // The previous pass ended in a shop, so stage has to name a new running scene before show
        // adds the next dialog to it.
        stage = runEmptyScene();
        PopLayer* dialog = show(text("message_1"), PopKind::ShopPrompt, c.panel, c.returnTo);
        ASSERT_NE(dialog, nullptr);
        tapOn(widget(dialog, "rebornScene_fh_0"));
        EXPECT_EQ(dialog->getParent(), nullptr);
        // The scene switch takes effect with the next frame; before it the shop is not yet the
        // running screen.
        stepFrames(1);
        ShopScene* shop = runningScreen<ShopScene>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(state()->liveShopScene, shop);
        EXPECT_EQ(shop->getCurrentPanel(), c.panel);
        EXPECT_EQ(shop->getReturnTo(), c.returnTo);
    }
}

TEST_F(PopDialog, TouchesNeverReachWhatLiesBelow) {
    int pressed = 0;
    auto* below = engine::ui::Widget::create();
    below->setContentSize({960, 640});
    below->setTouchEnabled(true);
    // Counts touch events of any type, so one tap may add more than one. That is why the last
    // check asks for more than 0 and not for a fixed number.
    below->addTouchEventListener([&pressed](engine::Ref*, engine::ui::TouchEventType) { ++pressed; });
    stage->addChild(below, 1);
    PopLayer* dialog = show("", PopKind::ShopPrompt, 0, 0);
    ASSERT_NE(dialog, nullptr);
    tap({20, 20});    // outside the dialog's widgets
    tap({480, 320});  // on its text plate, which is no button of this kind
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(dialog->getParent(), stage);
    dialog->removeFromParent();
    // The point of the first tap again: that it now gets through proves the zero above was the
    // dialog's doing, not a widget that cannot hear touches.
    tap({20, 20});
    EXPECT_GT(pressed, 0) << "with the dialog gone the widget below hears touches again";
}

}  // namespace
