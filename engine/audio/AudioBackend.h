#pragma once

#include <string>

namespace engine {

class SilentAudioLog;

/// A sound file as the game named it and where it was found on disk.
struct SoundFile {
    std::string name;  ///< as passed by the caller ("sound_ogg/coin_1.OGG")
    std::string path;  ///< resolved full path, never empty
};

/// What plays the sounds: SDL_mixer on a real device, or a silent recorder.
/// The audio engine resolves files and hands out effect ids; a backend only plays.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Plays `file` as the one music track, replacing any other. False when it cannot be loaded.
    virtual bool playMusic(const SoundFile& file, bool loop) = 0;
    /// Stops the track; its data stays loaded so playing it again is cheap.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    /// Continues a paused track; does nothing to a stopped one.
    virtual void resumeMusic() = 0;
    /// True while a track plays and is not paused.
    virtual bool isMusicPlaying() const = 0;

    /// Starts an effect under `id` (chosen by the audio engine, > 0). `pan` is -1 (left) .. 1 (right),
    /// `gain` 0 .. 1. False when it cannot be played.
    virtual bool playEffect(unsigned id, const SoundFile& file, bool loop, float pan, float gain) = 0;
    /// Stops the effect with this id; an id that ended or never played is ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;

    /// The record of calls when this backend is the silent one, else null.
    virtual SilentAudioLog* getSilentLog() { return nullptr; }
};

}  // namespace engine
