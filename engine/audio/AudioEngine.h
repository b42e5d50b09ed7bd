#pragma once

// Owner: audio/app module.

#include <string>

namespace engine {

/// One background music track and many sound effects. With no audio device the
/// same calls go to a silent backend that records them (see `SilentAudioLog`).
class AudioEngine {
public:
    static AudioEngine* getInstance();

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    /// Returns the effect's id (> 0), or 0 when it could not be played.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

private:
    AudioEngine();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
