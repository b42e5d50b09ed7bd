/*
 * Drives the sound manager on the silent audio engine, which logs calls instead of playing them,
 * and reads that log to see which files were played, looped or stopped. The manager is one shared
 * object whose music and effect switches outlast a test, so both are turned on before and after
 * each one. The log is cleared once the switches are set, because turning music on can itself
 * start a track.
 */
#include "Services/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "tests/support/ServicesFixture.h"

namespace {

using engine::AudioCall;
using engine::AudioOp;

class Sound : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        sound()->setMusicOn(true);
        sound()->setSoundOn(true);
        ASSERT_NE(log(), nullptr);
        log()->clear();
    }
    void TearDown() override {
        sound()->setMusicOn(true);
        sound()->setSoundOn(true);
        ServicesFixture::TearDown();
    }
    static SoundManager* sound() { return SoundManager::sharedSoundManager(); }
    static engine::SilentAudioLog* log() { return engine::AudioEngine::getInstance()->getSilentLog(); }
    // Picks the files of one kind of call out of the log, in the order they were made, so stops
    // and other calls do not disturb the comparison.
    std::vector<std::string> played(AudioOp op) {
        std::vector<std::string> files;
        for (const AudioCall& call : log()->getCalls())
            if (call.op == op) files.push_back(call.file);
        return files;
    }
};

TEST_F(Sound, EveryEffectPlaysItsFile) {
    struct Case {
        // A pointer to the member function lets one loop run all the effects; the bool argument
        // asks for looping.
        unsigned (SoundManager::*play)(bool);
        const char* file;
    };
    const Case cases[] = {
        {&SoundManager::playCoinSound, "sound_ogg/coin_1.OGG"},
        {&SoundManager::playSliverSound, "sound_ogg/coin_2.OGG"},
        {&SoundManager::playItemSound, "sound_ogg/item.OGG"},
        {&SoundManager::playSpringSound, "sound_ogg/spring.OGG"},
        {&SoundManager::playBoomSound, "sound_ogg/stamp.OGG"},
        {&SoundManager::playFlySound, "sound_ogg/fly.OGG"},
        {&SoundManager::playFlyOverSound, "sound_ogg/flyover.OGG"},
        {&SoundManager::playDeathSound, "sound_ogg/death.OGG"},
        {&SoundManager::playBtnSound, "sound_ogg/btn.OGG"},
        {&SoundManager::playResultSound, "sound_ogg/result.OGG"},
        {&SoundManager::playChooseItemSound, "sound_ogg/choose.OGG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log()->clear();
        unsigned id = (sound()->*c.play)(false);
        EXPECT_NE(id, SoundManager::kNoEffect);
        ASSERT_EQ(played(AudioOp::PlayEffect), (std::vector<std::string>{c.file}));
        // The effect just played is the newest entry in the log, so `back()` is its call.
        EXPECT_FALSE(log()->getCalls().back().loop);
        sound()->setSoundOn(false);
        // With effects off the method returns kNoEffect and logs nothing: the count stays at the 1
        // from the call above.
        EXPECT_EQ((sound()->*c.play)(false), SoundManager::kNoEffect);
        EXPECT_EQ(played(AudioOp::PlayEffect).size(), 1u);
        sound()->setSoundOn(true);
    }
}

TEST_F(Sound, DashSoundLoopsUntilStopped) {
    // The id returned here is what the caller keeps to stop the loop; the log must show the same
    // id on the stop.
    unsigned id = sound()->playFlySound(true);
    EXPECT_TRUE(log()->getCalls().back().loop);
    sound()->stopFlyEffect(static_cast<int>(id));
    EXPECT_EQ(log()->getCalls().back().op, AudioOp::StopEffect);
    EXPECT_EQ(log()->getCalls().back().id, id);
    log()->clear();
    // Both values stand for "nothing is playing", as a caller may hold them when no effect was
    // started. Neither may reach the audio engine.
    sound()->stopFlyEffect(-1);
    sound()->stopFlyEffect(static_cast<int>(SoundManager::kNoEffect));
    EXPECT_TRUE(log()->getCalls().empty());
}

TEST_F(Sound, MusicSwitch) {
    sound()->setMusicOn(false);
    EXPECT_EQ(log()->getCalls().back().op, AudioOp::StopMusic);
    log()->clear();
    // Tracks asked for while music is off are dropped, not queued.
    sound()->playWelcomeMusic();
    sound()->playStage1Music();
    EXPECT_TRUE(played(AudioOp::PlayMusic).empty());
    sound()->setMusicOn(true);
    // Turning music on starts the lobby track by itself, although the stage track was the last one
    // asked for.
    EXPECT_EQ(played(AudioOp::PlayMusic), (std::vector<std::string>{"sound_ogg/lobby.OGG"}));
    sound()->playStage1Music();  // a second track replaces the first
    EXPECT_EQ(played(AudioOp::PlayMusic).back(), "sound_ogg/stage_bg1.OGG");
    EXPECT_TRUE(log()->getCalls().back().loop);
}

TEST_F(Sound, StoredSwitchesSurviveARestart) {
    struct Case {
        bool storedMusic, storedEffects;
    };
    const Case cases[] = {{false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedMusic << c.storedEffects);
        // The values are written straight into the settings, past the manager. `reload` and `init`
        // then stand for a new start, so the switches can only have come from storage.
        settings()->setBoolForKey(SoundManager::kMusicSetting, c.storedMusic);
        settings()->setBoolForKey(SoundManager::kEffectSetting, c.storedEffects);
        engine::UserSettings::reload();
        sound()->init();
        EXPECT_EQ(sound()->isMusicOn(), c.storedMusic);
        EXPECT_EQ(sound()->isSoundOn(), c.storedEffects);
    }
    // With no stored value both switches must come up on.
    settings()->removeKey(SoundManager::kMusicSetting);
    settings()->removeKey(SoundManager::kEffectSetting);
    sound()->init();
    EXPECT_TRUE(sound()->isMusicOn());
    EXPECT_TRUE(sound()->isSoundOn());
}

}  // namespace
