/*
 * Drives the audio engine with a backend that makes no sound and logs each call, then compares the
 * log with what should have been passed on. Calls go through the global engine, which resolves the
 * file and hands the request to the backend, so the log shows both what arrived and what was held
 * back. The later tests cover the choice of the default backend and the size limit of the log
 * itself.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/SilentBackend.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::AudioCall;
using engine::AudioEngine;
using engine::AudioOp;

namespace {

// A fresh silent backend per test and a few sound files that exist on disk
// (the silent backend never reads them, the engine only resolves them).
class AudioEngineTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"lobby.ogg", "stage.ogg", "coin.ogg", "fly.ogg"}) std::ofstream(dir_ / name) << "x";
        auto backend = std::make_unique<engine::SilentBackend>();
        // Has to be fetched before the move on the next line, which leaves backend empty.
        log_ = backend->getSilentLog();
        audio()->setBackend(std::move(backend));
    }
    // The engine is global and outlives the test, so the test's backend is taken out of it here.
    void TearDown() override { audio()->setBackend(nullptr); }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }
    std::string file(const char* name) const { return (dir_ / name).string(); }
    const std::vector<AudioCall>& calls() const { return log_->getCalls(); }

    TempFolder folder_;
    // Built from folder_, which must stay declared before it, since members are initialised in
    // order of declaration.
    const fs::path dir_{folder_.path()};
    engine::SilentAudioLog* log_ = nullptr;
};

// The steps build on each other and cannot be reordered: "resume after stop" needs the stop before
// it. That resume still reaches the backend, but the music does not count as playing.
TEST_F(AudioEngineTest, MusicFollowsPlayPauseResumeStopAndReplace) {
    struct Step {
        const char* what;
        std::function<void()> call;
        AudioCall recorded;
        bool playingAfter;
    };
    const std::string lobby = file("lobby.ogg"), stage = file("stage.ogg");
    std::vector<Step> steps = {
        {"play lobby looping",
         [&] { audio()->playBackgroundMusic(lobby, true); },
         {AudioOp::PlayMusic, lobby, true, 0},
         true},
        {"pause", [] { audio()->pauseBackgroundMusic(); }, {AudioOp::PauseMusic, "", false, 0}, false},
        {"resume", [] { audio()->resumeBackgroundMusic(); }, {AudioOp::ResumeMusic, "", false, 0}, true},
        {"replace with stage once",
         [&] { audio()->playBackgroundMusic(stage, false); },
         {AudioOp::PlayMusic, stage, false, 0},
         true},
        {"stop", [] { audio()->stopBackgroundMusic(); }, {AudioOp::StopMusic, "", false, 0}, false},
        {"resume after stop stays stopped",
         [] { audio()->resumeBackgroundMusic(); },
         {AudioOp::ResumeMusic, "", false, 0},
         false},
        {"play again after stop",
         [&] { audio()->playBackgroundMusic(stage, true); },
         {AudioOp::PlayMusic, stage, true, 0},
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Emptied for each step, so that exactly one call is expected. Replacing a track is thus a
        // single PlayMusic without a StopMusic before it.
        log_->clear();
        step.call();
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0], step.recorded) << engine::audioOpName(calls()[0].op);
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), step.playingAfter);
    }
}

// Playing the same file twice gives two ids, so one of the sounds can be stopped without the
// other.
TEST_F(AudioEngineTest, EffectsGetDistinctIdsAndStopOneByItsId) {
    unsigned coin = audio()->playEffect(file("coin.ogg"));
    unsigned fly = audio()->playEffect(file("fly.ogg"), true);
    unsigned coinAgain = audio()->playEffect(file("coin.ogg"));
    EXPECT_GT(coin, 0u);
    EXPECT_NE(coin, fly);
    EXPECT_NE(coin, coinAgain);
    EXPECT_NE(fly, coinAgain);

    audio()->stopEffect(fly);
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    audio()->stopAllEffects();

    // StopEffect is logged with the id and no file, the calls for all effects with neither.
    std::vector<AudioCall> expected = {
        {AudioOp::PlayEffect, file("coin.ogg"), false, coin},
        {AudioOp::PlayEffect, file("fly.ogg"), true, fly},
        {AudioOp::PlayEffect, file("coin.ogg"), false, coinAgain},
        {AudioOp::StopEffect, "", false, fly},
        {AudioOp::PauseAllEffects, "", false, 0},
        {AudioOp::ResumeAllEffects, "", false, 0},
        {AudioOp::StopAllEffects, "", false, 0},
    };
    EXPECT_EQ(calls(), expected);
}

// A file that cannot be found gives the id 0 and never gets as far as the backend, so a failed
// change of music leaves the old track playing.
TEST_F(AudioEngineTest, MissingFilesPlayNothingAndKeepTheCurrentTrack) {
    audio()->playBackgroundMusic(file("lobby.ogg"), true);
    log_->clear();

    EXPECT_EQ(audio()->playEffect(file("no_such.ogg")), 0u);
    EXPECT_EQ(audio()->playEffect("sound_ogg/no_such.OGG", true), 0u);
    audio()->playBackgroundMusic(file("no_such.ogg"), true);

    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

// 0 is what a failed playEffect returns, so callers may pass its result on without checking it.
TEST_F(AudioEngineTest, StoppingIdZeroIsIgnored) {
    audio()->stopEffect(0);
    EXPECT_TRUE(calls().empty());
}

TEST(AudioEngineDefault, DummyDriverMeansTheSilentBackend) {
    // The test depends on its environment: SDL_AUDIODRIVER must be set to "dummy" before it runs.
    ASSERT_STREQ(getenv("SDL_AUDIODRIVER"), "dummy");
    // Without a backend from outside the engine picks its own, and the log being there proves that
    // it is the silent one.
    AudioEngine::getInstance()->setBackend(nullptr);
    engine::SilentAudioLog* log = AudioEngine::getInstance()->getSilentLog();
    ASSERT_NE(log, nullptr);
    AudioEngine::getInstance()->pauseAllEffects();
    ASSERT_FALSE(log->getCalls().empty());
    EXPECT_EQ(log->getCalls().back().op, AudioOp::PauseAllEffects);
    AudioEngine::getInstance()->shutdown();
}

}  // namespace

// Ids count up from 1, and ten calls more than fit are recorded. The ids 1 to 10 drop out, which
// leaves 11 at the front and the last one at the back.
TEST(SilentAudioLogTest, KeepsOnlyTheLatestCallsSoALongRunDoesNotGrow) {
    engine::SilentAudioLog log;
    const size_t total = engine::SilentAudioLog::kCapacity + 10;
    for (size_t i = 0; i < total; ++i)
        log.record({engine::AudioOp::PlayEffect, "coin", false, static_cast<unsigned>(i + 1)});
    ASSERT_EQ(log.getCalls().size(), engine::SilentAudioLog::kCapacity);
    EXPECT_EQ(log.getCalls().front().id, 11u) << "the oldest went first";
    EXPECT_EQ(log.getCalls().back().id, total);
}
