// The settings panel: four stored switches, music and effects at once, and the close button.
#include "Scenes/Lobby/SettingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Run/GameUILayer.h"
#include "Services/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ResourcesWithout.h"

namespace {

using engine::AudioOp;

// One row ties a check box to its icon, its caption's text key, its stored setting and that
// setting's default. byDefault is both the expected first state and the fallback handed to
// getBoolForKey.
struct Switch {
    const char* box;
    const char* icon;
    const char* captionKey;
    const char* setting;
    bool byDefault;
};
const Switch kSwitches[] = {
    {"shezhi_yy", "shezhi_yyyx_1", "music_1", "b_music_on", true},
    {"shezhi_yx", "shezhi_yyyx_2", "sound_1", "b_effect_on", true},
    {"shezhi_ajyck", "shezhi_ajyc", "hidden_button_1", "b_showbutton_on", false},
    {"shezhi_ajyck_0", "shezhi_anfz", "button_reversal_1", "b_reverse_on", false},
};

// Every test starts with no stored switch and an empty audio log, so a counted audio call comes
// from the test's own taps. The sound manager and the log are shared objects that outlive a test.
class Settings : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Runs after the base SetUp, which provides the settings folder that init() reads.
        sound()->init();  // the stored switches of this fresh folder: none
        audio()->clear();
    }
    void TearDown() override {
        // The manager is shared between tests, so a switch left off here would silence the tests
        // that follow.
        sound()->setMusicOn(true);
        sound()->setSoundOn(true);
        MenuFixture::TearDown();
    }
    static SoundManager* sound() { return SoundManager::sharedSoundManager(); }
    static engine::SilentAudioLog* audio() { return engine::AudioEngine::getInstance()->getSilentLog(); }
    // Counts the logged calls of one kind. An empty file name matches every file.
    static int calls(AudioOp op, const std::string& file = "") {
        int n = 0;
        for (const engine::AudioCall& call : audio()->getCalls())
            if (call.op == op && (file.empty() || call.file == file)) ++n;
        return n;
    }

    // Returns a new panel on the stage. Panels opened earlier stay where they are unless they
    // closed themselves. A failed creation is recorded and null goes back to the caller, because
    // ASSERT macros need a function that returns void.
    SettingLayer* open() {
        SettingLayer* panel = SettingLayer::create();
        EXPECT_NE(panel, nullptr);
        if (panel) stage->addChild(panel, 255);
        return panel;
    }
    // Null when the widget of that name is not a check box, so a test checks the type along with
    // the name.
    static engine::ui::CheckBox* box(SettingLayer* panel, const char* name) {
        return dynamic_cast<engine::ui::CheckBox*>(
            engine::ui::WidgetSearch::seekWidgetByName(panel->getLayoutRoot(), name));
    }
    static engine::ui::Widget* widget(SettingLayer* panel, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(panel->getLayoutRoot(), name);
    }
    /// The caption with that text beside the widget, in the widget's parent.
    static engine::Label* captionBeside(engine::Node* widget, const std::string& text) {
        // The caption is found by its text among the widget's siblings, and the first match wins.
        // Null means that no sibling label shows this text.
        for (engine::Node* child : widget->getParent()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == text) return label;
        return nullptr;
    }
};

TEST_F(Settings, AFreshInstallShowsMusicAndEffectsOnAndTheRunSwitchesOff) {
    SettingLayer* panel = open();
    ASSERT_NE(panel->getLayoutRoot(), nullptr);
    EXPECT_EQ(panel->getLayoutRoot()->getPosition(), engine::Vec2(480, 320)) << "centred on the window";
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.box);
        ASSERT_NE(box(panel, s.box), nullptr);
        EXPECT_EQ(box(panel, s.box)->isSelected(), s.byDefault);
        engine::ui::Widget* icon = widget(panel, s.icon);
        ASSERT_NE(icon, nullptr);
        engine::Label* caption = captionBeside(icon, text(s.captionKey));
        ASSERT_NE(caption, nullptr);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(caption->getTextColor(), (engine::Color4B{255, 255, 0, 255}));
        EXPECT_EQ(caption->getOutlineColor(), (engine::Color4B{150, 69, 47, 255}));
        EXPECT_EQ(caption->getOutlineWidth(), 3);
        // Every caption starts right of its icon and ends left of its switch.
        const engine::Rect captionBox = caption->getBoundingBox();
        EXPECT_GT(captionBox.getMinX(), icon->getBoundingBox().getMaxX());
        EXPECT_LT(captionBox.getMaxX(), box(panel, s.box)->getBoundingBox().getMinX());
        EXPECT_EQ(captionBox.getMidY(), icon->getPositionY());
    }
    EXPECT_TRUE(audio()->getCalls().empty()) << "opening the panel changes no sound";
}

// Each row goes from its default to the opposite, through a reload, and back again.
TEST_F(Settings, EachSwitchIsStoredAtOnceAndShowsAfterARestart) {
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.box);
        SettingLayer* panel = open();
        tapOn(box(panel, s.box));
        // The fallback is the default, so a value that was never stored fails here: for b_music_on
        // the fallback is true and false is expected.
        EXPECT_EQ(settings()->getBoolForKey(s.setting, s.byDefault), !s.byDefault);
        engine::UserSettings::reload();  // a new start of the game
        EXPECT_EQ(settings()->getBoolForKey(s.setting, s.byDefault), !s.byDefault);
        // A new panel has to read the reloaded settings; the first one would only show the state
        // it got from the tap.
        panel = open();
        EXPECT_EQ(box(panel, s.box)->isSelected(), !s.byDefault);
        for (const Switch& other : kSwitches) {
            // Both loops refer into the same array, so comparing addresses finds the row under
            // test.
            if (&other == &s) continue;
            EXPECT_EQ(box(panel, other.box)->isSelected(), other.byDefault) << other.box;
        }
        // Puts the default back, as the next row expects every other switch to be at its default.
        tapOn(box(panel, s.box));
        // The fallback is now the opposite of the default, so this passes only if the default was
        // written out and not merely left unset.
        EXPECT_EQ(settings()->getBoolForKey(s.setting, !s.byDefault), s.byDefault);
    }
}

TEST_F(Settings, TheRunSwitchesUseTheKeysTheHudReads) {
    // STREQ compares the characters; comparing the two pointers would say nothing about the keys.
    EXPECT_STREQ(GameUILayer::kHideButtonsSetting, "b_showbutton_on");
    EXPECT_STREQ(GameUILayer::kReverseSetting, "b_reverse_on");
    SettingLayer* panel = open();
    tapOn(box(panel, "shezhi_ajyck_0"));
    EXPECT_TRUE(audio()->getCalls().empty()) << "the run switches play nothing";
    EXPECT_TRUE(sound()->isMusicOn());
}

TEST_F(Settings, MusicStopsAndRestartsFromItsBeginningAtOnce) {
    SettingLayer* panel = open();
    tapOn(box(panel, "shezhi_yy"));
    EXPECT_FALSE(sound()->isMusicOn());
    EXPECT_EQ(calls(AudioOp::StopMusic), 1);
    tapOn(box(panel, "shezhi_yy"));
    EXPECT_TRUE(sound()->isMusicOn());
    // Stops the test when nothing was played, so that back() on the next line never reads an empty
    // list. back() is the latest call, the lobby music just started.
    ASSERT_EQ(calls(AudioOp::PlayMusic, "sound_ogg/lobby.OGG"), 1);
    EXPECT_TRUE(audio()->getCalls().back().loop);
}

TEST_F(Settings, EffectsOffSilencesTheNextEffectsOnly) {
    SettingLayer* panel = open();
    tapOn(box(panel, "shezhi_yx"));
    EXPECT_FALSE(sound()->isSoundOn());
    EXPECT_EQ(calls(AudioOp::StopAllEffects), 0) << "effects already playing go on";
    engine::ui::Widget* close = widget(panel, "shezhi_tc");
    // Press and release are sent apart so that the log can be read between them.
    director().getEventDispatcher()->touchBegan(1, centreOf(close));
    EXPECT_EQ(calls(AudioOp::PlayEffect), 0) << "the close button's press sound is an effect";
    // The release closes this panel, so the next line opens another one to switch the effects on
    // again.
    director().getEventDispatcher()->touchEnded(1, centreOf(close));
    tapOn(box(open(), "shezhi_yx"));
    EXPECT_TRUE(sound()->isSoundOn());
}

TEST_F(Settings, TheCloseButtonClosesOnReleaseInsideOnly) {
    SettingLayer* panel = open();
    engine::ui::Widget* close = widget(panel, "shezhi_tc");
    ASSERT_NE(captionBeside(close, text("secede_1")), nullptr);
    auto* input = director().getEventDispatcher();
    input->touchBegan(1, centreOf(close));
    // The sound belongs to the press: it is logged before any release.
    EXPECT_EQ(calls(AudioOp::PlayEffect, "sound_ogg/choose.OGG"), 1);
    // The finger leaves the button before it lifts, which must cancel the close though the press
    // began inside.
    input->touchMoved(1, {20, 20});
    input->touchEnded(1, {20, 20});
    EXPECT_EQ(onScene<SettingLayer>().size(), 1u) << "dragged off: the panel stays";
    tapOn(close);
    EXPECT_TRUE(onScene<SettingLayer>().empty());
}

TEST_F(Settings, ThePanelSwallowsTouchesMeantForTheLobbyBelow) {
    int below = 0;
    auto* lobbyButton = engine::ui::Widget::create();
    // Anchored at its lower left corner, the button covers 960 by 640 points, so the tap at (40,
    // 600) would reach it if the panel let it through.
    lobbyButton->setContentSize({960, 640});
    lobbyButton->setAnchorPoint({0, 0});
    lobbyButton->setTouchEnabled(true);
    lobbyButton->addClickEventListener([&below](engine::Ref*) { ++below; });
    stage->addChild(lobbyButton);
    open();
    tap({40, 600});
    EXPECT_EQ(below, 0);
}

TEST_F(Settings, WithoutItsLayoutThePanelCloses) {
    // The root must change before the panel is opened, because the layout file is looked up then.
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("resources"), {SettingLayer::kLayoutFile}));
    // Creation still succeeds without the layout, as open() expects a panel; it leaves the stage
    // within the next two frames.
    open();
    stepFrames(2);
    EXPECT_TRUE(onScene<SettingLayer>().empty());
}

}  // namespace
