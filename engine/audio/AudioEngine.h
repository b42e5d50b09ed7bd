#pragma once

// Owner: audio/app module.

#include <memory>
#include <string>

namespace engine {

class AudioBackend;
class SilentAudioLog;

/// One background music track and many sound effects. With no audio device the
/// same calls go to a silent backend that records them (see `SilentAudioLog`).
/// File names resolve through FileUtils; a missing file is logged and plays nothing.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    /// Replaces the current track (a missing file leaves it as it is).
    void playBackgroundMusic(const std::string& file, bool loop);
    /// Stops the track, keeping its data loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// Continues paused music; stopped music stays stopped.
    void resumeBackgroundMusic();
    /// True while a track plays and is not paused.
    bool isBackgroundMusicPlaying() const;

    /// Returns the effect's id (> 0), or 0 when it could not be played. SDL_mixer
    /// cannot change pitch, so `pitch` is accepted and ignored; `pan` is -1..1, `gain` 0..1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    /// An id that already ended (or 0) is ignored.
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    /// The record of calls while the silent backend plays, else null.
    SilentAudioLog* getSilentLog();
    /// Puts a backend in place of the current one (tests); null goes back to choosing
    /// the mixer or the silent backend on the next call.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Stops everything and closes the audio device (host shutdown, before SDL_Quit).
    void shutdown();

private:
    AudioEngine();
    ~AudioEngine();
    AudioBackend& backend() const;
    unsigned nextEffectId();

    mutable std::unique_ptr<AudioBackend> backend_;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
