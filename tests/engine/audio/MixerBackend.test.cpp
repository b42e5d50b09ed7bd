#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A short 16-bit mono WAV of silence: SDL_mixer reads it both as an effect and as music.
void writeSilentWav(const fs::path& path, uint32_t samples) {
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t rate = 22050, dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), silence.size());
}

// While it lives, SDL's audio thread mixes nothing more: a sound started stays started
// however slow the machine is (this thread's calls into the mixer still go through).
class HeldMixer {
public:
    HeldMixer() {
        for (SDL_AudioDeviceID id = 1; id < 64 && !device_; ++id) {
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
        }
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~HeldMixer() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    HeldMixer(const HeldMixer&) = delete;
    HeldMixer& operator=(const HeldMixer&) = delete;
    bool holds() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
};

// SDL's "disk" driver is a real device that writes to a file: it exercises the
// mixer path without sound hardware. Where SDL lacks it the test is skipped.
class MixerBackendTest : public testing::Test {
protected:
    void SetUp() override {
        writeSilentWav(dir_ / "beep.wav", 22050);
        savedDriver_ = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "out.raw").c_str(), 1);
        backend_ = engine::MixerBackend::open();
        if (!backend_) GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    void TearDown() override {
        backend_.reset();
        setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
    }
    engine::SoundFile beep() const { return {"beep.wav", (dir_ / "beep.wav").string()}; }

    TempFolder folder_;
    const fs::path dir_{folder_.path()};
    std::string savedDriver_;
    std::unique_ptr<engine::MixerBackend> backend_;
};

TEST_F(MixerBackendTest, PlaysMusicAndEffectsFromRealFiles) {
    const HeldMixer held;
    ASSERT_TRUE(held.holds()) << "no open audio device";
    ASSERT_TRUE(backend_->playMusic(beep(), true));
    EXPECT_TRUE(backend_->isMusicPlaying());
    backend_->pauseMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());
    backend_->resumeMusic();
    EXPECT_TRUE(backend_->isMusicPlaying());
    backend_->stopMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());
    backend_->resumeMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());

    // Mixer channels show which effects still sound (held still, the one-second beep never ends here).
    EXPECT_TRUE(backend_->playEffect(7, beep(), true, -0.5f, 0.8f));
    EXPECT_TRUE(backend_->playEffect(8, beep(), false, 0, 1));
    EXPECT_EQ(Mix_Playing(-1), 2);
    backend_->stopEffect(7);
    EXPECT_EQ(Mix_Playing(-1), 1);
    backend_->stopEffect(7);
    backend_->stopEffect(12345);
    EXPECT_EQ(Mix_Playing(-1), 1) << "unknown ids stop nothing";
    // The mixer marks a paused channel with SDL's tick count, which is 0 during the first
    // millisecond after SDL started: a pause then would not show as one.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    backend_->pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 1);
    backend_->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    backend_->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerBackendTest, ManyLoopingEffectsGrowTheChannelPool) {
    for (unsigned id = 1; id <= 40; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(backend_->playEffect(id, beep(), true, 0, 1));
    }
    EXPECT_EQ(Mix_Playing(-1), 40);
    backend_->stopEffect(33);
    EXPECT_EQ(Mix_Playing(-1), 39);
    backend_->stopAllEffects();
}

TEST_F(MixerBackendTest, UnreadableFilesAreRefused) {
    std::ofstream(dir_ / "broken.ogg") << "not a sound";
    engine::SoundFile broken{"broken.ogg", (dir_ / "broken.ogg").string()};
    EXPECT_FALSE(backend_->playMusic(broken, false));
    EXPECT_FALSE(backend_->isMusicPlaying());
    EXPECT_FALSE(backend_->playEffect(1, broken, false, 0, 1));
}

}  // namespace
