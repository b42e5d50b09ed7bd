// The wallet bar the lobby, the team screen and the shop share.
#include "Scenes/Shared/TopBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

using engine::ui::TouchEventType;
using engine::ui::WidgetSearch;

// Each test builds the bar itself, after setting the balances or pending rewards that build() is
// to show. The bar's widgets are children of screen, so clearing the screen clears them as well.
class WalletBarTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        screen = engine::Layer::create();
        stage->addChild(screen);
    }
    // Searches below the bar's own root, so it is of use only after build().
    engine::ui::Widget* widget(const char* name) { return WidgetSearch::seekWidgetByName(bar.getBar(), name); }
    engine::Node* badgePicture() { return widget("ready_xinxishuzidi_0"); }

    engine::Layer* screen = nullptr;
    TopBar bar;
};

// Balances stand in the middle of their pictures at half scale, while the timer stands 75 beyond
// the right edge of the sweet picture and starts hidden.
TEST_F(WalletBarTest, TheBalancesAndTheTimerSitInTheirPictures) {
    // The amounts are added to the starting balances: 5 + 2 = 7, 1000 + 345 = 1345 and 0 + 67 =
    // 67.
    db()->setMoney(2, 345, 67);  // from 5 sweets, 1000 coins, 0 diamonds
    ASSERT_TRUE(bar.build(screen, {}, {}));
    struct Case {
        engine::Label* label;
        const char* picture;
        const char* shown;
    };
    const Case cases[] = {{bar.getSweetLabel(), "Image_sweet", "7"},
                          {bar.getCoinLabel(), "Image_coin", "1345"},
                          {bar.getDiamondLabel(), "Image_diamond", "67"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->getString(), c.shown);
        EXPECT_EQ(c.label->getParent(), widget(c.picture));
        const engine::Size size = widget(c.picture)->getContentSize();
        EXPECT_EQ(c.label->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
        EXPECT_EQ(c.label->getScale(), 0.5f);
        EXPECT_TRUE(c.label->isBitmapFont());
    }
    engine::Label* timer = bar.getEnergyTimerLabel();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(timer->getString(), "00:00");
    const engine::Size sweets = widget("Image_sweet")->getContentSize();
    EXPECT_EQ(timer->getPosition(), engine::Vec2(sweets.width + 75, sweets.height / 2));

    // Takes away all 7 sweets; updateNum() then has to bring the new balance to the label.
    db()->setMoney(-7, 0, 0);
    bar.updateNum();
    EXPECT_EQ(bar.getSweetLabel()->getString(), "0");
}

// An entry of -1 is a reward no longer pending and is not counted: three entries with two of them
// -1 show "1". From ten on the number has two digits and is drawn at 0.4 instead of 0.5. A count
// of zero hides both the number and its picture.
TEST_F(WalletBarTest, TheBadgeCountsTheRewardsStillPending) {
    struct Case {
        std::vector<int> pending;
        const char* shown;  // "": hidden
        float scale;
    };
    const Case cases[] = {
        {{}, "", 0},
        {{230001}, "1", 0.5f},
        {{230001, -1, -1}, "1", 0.5f},
        {std::vector<int>(9, 230002), "9", 0.5f},
        {std::vector<int>(10, 230002), "10", 0.4f},
        {{-1, -1}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pending.size() << " entries");
        db()->pendingBonusIds = c.pending;
        screen->removeAllChildren();
        // A fresh bar is needed for each case, since a badge once hidden does not come back on the
        // same bar and would spoil the cases after the empty one.
        bar = TopBar();
        ASSERT_TRUE(bar.build(screen, {}, {}));
        engine::Label* badge = bar.getMailBadgeLabel();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), *c.shown != '\0');
        EXPECT_EQ(badgePicture()->isVisible(), *c.shown != '\0');
        if (*c.shown) {
            EXPECT_EQ(badge->getString(), c.shown);
            EXPECT_EQ(badge->getScale(), c.scale);
            EXPECT_EQ(badge->getPosition(),
                      engine::Vec2(badgePicture()->getPositionX(), badgePicture()->getPositionY() + 3));
        }
    }
}

// updateBadge() can hide the badge but does not show it again: with two rewards pending after it
// was hidden, it stays away. A newly built bar is what brings it back.
TEST_F(WalletBarTest, AHiddenBadgeStaysHiddenWhileTheBarLives) {
    db()->pendingBonusIds = {230001};
    ASSERT_TRUE(bar.build(screen, {}, {}));
    db()->pendingBonusIds = {-1};
    bar.updateBadge();
    EXPECT_FALSE(bar.getMailBadgeLabel()->isVisible());
    db()->pendingBonusIds = {230001, 230002};
    bar.updateBadge();
    EXPECT_FALSE(bar.getMailBadgeLabel()->isVisible());
    EXPECT_FALSE(badgePicture()->isVisible());
}

TEST_F(WalletBarTest, ButtonsWithATagReportToTheScreen) {
    std::vector<int> released;
    // The tags are given in the order envelope, sweet, coin, diamond, the same order in which the
    // buttons are tapped below.
    const TopBar::Tags lobby{4, 3, 108, 109};
    ASSERT_TRUE(bar.build(screen, lobby, [&released](engine::Ref* sender, TouchEventType type) {
        // A tap sends more than one touch event, so only its end is recorded; otherwise a button's
        // tag would appear more than once.
        if (type == TouchEventType::Ended) released.push_back(dynamic_cast<engine::Node*>(sender)->getTag());
    }));
    for (const char* name : {"ready_xingfeng_0", "Button_sweet", "Button_coin", "Button_diamond"}) tapOn(widget(name));
    EXPECT_EQ(released, (std::vector<int>{4, 3, 108, 109}));

    // The shop's bar: only the envelope answers.
    screen->removeAllChildren();
    released.clear();
    bar = TopBar();
    // Just the first tag is given. The other three keep their defaults, and buttons without a tag
    // of their own do not call the listener.
    ASSERT_TRUE(bar.build(screen, {5}, [&released](engine::Ref* sender, TouchEventType type) {
        if (type == TouchEventType::Ended) released.push_back(dynamic_cast<engine::Node*>(sender)->getTag());
    }));
    for (const char* name : {"ready_xingfeng_0", "Button_sweet", "Button_coin", "Button_diamond"}) tapOn(widget(name));
    EXPECT_EQ(released, (std::vector<int>{5}));
}

TEST_F(WalletBarTest, BothLayoutsKeepTheirFilesPlaces) {
    ASSERT_TRUE(bar.build(screen, {}, {}));
    // build() adds two layouts to the screen. The bar lies at 1 and the other at -100, which
    // leaves room between them for the screen's own content at the default order of 0.
    ASSERT_EQ(screen->getChildrenCount(), 2u);
    for (engine::Node* child : screen->getChildren()) {
        EXPECT_EQ(child->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(child->getLocalZOrder(), child == bar.getBar() ? 1 : -100);
    }
}

}  // namespace
