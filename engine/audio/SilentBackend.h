#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioLog.h"

namespace engine {

/// Plays nothing and records every call. Used when there is no audio device
/// (or SDL's dummy audio driver is chosen), so headless runs behave the same
/// every time. Nothing ends by itself here: a track plays until it is stopped.
class SilentBackend : public AudioBackend {
public:
    bool playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    bool playEffect(unsigned id, const SoundFile& file, bool loop, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    SilentAudioLog* getSilentLog() override { return &log_; }

private:
    enum class MusicState { Stopped, Playing, Paused };
    MusicState musicState_ = MusicState::Stopped;
    SilentAudioLog log_;
};

}  // namespace engine
