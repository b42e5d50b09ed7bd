/*
 * Checks the offer to revive after a death: how often it was made, what accepting costs and what
 * declining opens. Touches go through the real input at the button centres, and the results are
 * read from the prop count, the game layer's recorded commands and the overlays left on the scene.
 * Accepting removes the offer and sends a command, while declining puts a ResultLayer in its place
 * and sends none. The last test compares which overlays let a touch pass to the HUD beneath.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scenes/Run/PauseLayer.h"
#include "Scenes/Run/RebornLayer.h"
#include "Scenes/Run/ResultLayer.h"
#include "engine/ui/Widget.h"
#include "tests/support/OverlayFixture.h"

namespace {

using engine::ui::TouchEventType;

constexpr int kRevive = GameLayer::kClickRevive;
constexpr int kSlide = GameLayer::kClickSlide;
// Touch phases as the plain ints that appear second in each pair of layer->commands.
constexpr int kBegan = 0;
constexpr int kEnded = 2;

class ReviveOffer : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        layer->carryOut = false;  // the death flow's Revive needs a team; the command is what counts
        settings()->setBoolForKey(PauseLayer::kTourSetting, false);
    }
    RebornLayer* offer() {
        RebornLayer* overlay = RebornLayer::create();
        if (overlay) director().getRunningScene()->addChild(overlay, RebornLayer::kZOrder);
        return overlay;
    }
    // The buttons lie inside Image_1, not directly under the layout root; null means the child
    // found is no widget.
    static engine::ui::Widget* buttonOf(RebornLayer* overlay, const char* name) {
        return dynamic_cast<engine::ui::Widget*>(
            overlay->getLayoutRoot()->getChildByName("Image_1")->getChildByName(name));
    }
    int revives() {
        int count = 0;
        db()->getPropNumByIndex(RebornLayer::kReviveProp, count);
        return count;
    }
};

TEST_F(ReviveOffer, EveryOfferCountsOnce) {
    for (int made = 1; made <= 3; ++made) {
        SCOPED_TRACE(made);
        RebornLayer* overlay = offer();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(state()->reviveOfferCount, made);
        overlay->removeFromParent();
    }
    state()->resetGlobalNum();
    EXPECT_EQ(state()->reviveOfferCount, 0) << "a new run starts counting again";
}

// Spending and sending both wait for the release. With none owned the command still goes out and
// the count stays at 0.
TEST_F(ReviveOffer, ReviveSpendsOneAndSendsTheCommand) {
    struct Case {
        int owned;
        int left;
    };
    const Case cases[] = {{1, 0}, {3, 2}, {0, 0}};  // the count never goes below 0
    for (const Case& c : cases) {
        SCOPED_TRACE("owned " + std::to_string(c.owned));
        // setPropNumByIndex() takes a change, not a total, so the wanted count is reached by its
        // difference from the present one: after the second case leaves 2, the third passes 0 - 2
        // = -2.
        db()->setPropNumByIndex(RebornLayer::kReviveProp, c.owned - revives());
        layer->commands.clear();
        RebornLayer* overlay = offer();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(overlay->getReviveButton(), nullptr);
        // The point is worked out once, while the button exists, and serves for both press and
        // release.
        const engine::Vec2 at = centreOf(overlay->getReviveButton());
        input().touchBegan(1, at);
        EXPECT_EQ(revives(), c.owned) << "a press spends nothing";
        EXPECT_EQ(effects().size(), 1u);
        input().touchEnded(1, at);
        EXPECT_EQ(revives(), c.left);
        EXPECT_EQ(layer->commands, (std::vector<std::pair<int, int>>{{kRevive, kEnded}}));
        EXPECT_TRUE(onScene<RebornLayer>().empty());
        // The sound log outlasts the overlay; without clearing it, the next case would find more
        // than one sound after its press.
        if (engine::SilentAudioLog* sounds = engine::AudioEngine::getInstance()->getSilentLog()) sounds->clear();
    }
}

// The stored count is 1 before the tap, so a 0 after restart() shows that the spend was saved.
// Creating the ResultLayer is enough for that; it is never added to the scene.
TEST_F(ReviveOffer, TheSpendIsStoredWithTheResultsSave) {
    db()->setPropNumByIndex(RebornLayer::kReviveProp, 1 - revives());
    db()->saveGameConfig();
    RebornLayer* overlay = offer();
    ASSERT_NE(overlay, nullptr);
    tap(centreOf(overlay->getReviveButton()));
    EXPECT_EQ(revives(), 0);
    ResultLayer* result = ResultLayer::create();
    ASSERT_NE(result, nullptr);
    restart();
    EXPECT_EQ(revives(), 0);
}

TEST_F(ReviveOffer, CancelOpensTheResultInItsPlace) {
    RebornLayer* overlay = offer();
    ASSERT_NE(overlay, nullptr);
    tap(centreOf(buttonOf(overlay, "Button_2")));
    EXPECT_TRUE(onScene<RebornLayer>().empty());
    const std::vector<ResultLayer*> results = onScene<ResultLayer>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->getLocalZOrder(), 128);
    // The button sound on the press, the result sound once on the release.
    const std::vector<std::string> sounds = effects();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NE(sounds[0], sounds[1]);
    EXPECT_TRUE(layer->commands.empty()) << "the run stays paused";
}

TEST_F(ReviveOffer, OnlyTheModalOverlaysSwallowTouchesAroundTheirButtons) {
    struct Case {
        const char* name;
        engine::Node* (*make)();
        bool reachesTheHud;
    };
    const Case cases[] = {
        {"revive", [] { return static_cast<engine::Node*>(RebornLayer::create()); }, true},
        {"pause", [] { return static_cast<engine::Node*>(PauseLayer::create()); }, false},
        {"result", [] { return static_cast<engine::Node*>(ResultLayer::create()); }, false},
    };
    const engine::Vec2 emptyCorner{20, 320};  // left half, clear of every panel and button
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* overlay = c.make();
        ASSERT_NE(overlay, nullptr);
        director().getRunningScene()->addChild(overlay, 130);
        // A paused run could also explain a HUD without commands, so the pause is lifted after the
        // overlay is made, and an empty list means that the overlay kept the touch.
        layer->setRunPaused(false);
        layer->commands.clear();
        tap(emptyCorner);
        if (c.reachesTheHud)
            EXPECT_EQ(layer->commands, (std::vector<std::pair<int, int>>{{kSlide, kBegan}, {kSlide, kEnded}}));
        else
            EXPECT_TRUE(layer->commands.empty());
        overlay->removeFromParent();
    }
}

}  // namespace
