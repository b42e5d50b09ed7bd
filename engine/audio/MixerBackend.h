#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

/// Plays through SDL_mixer: one streamed music track and effects cached by file.
class MixerBackend : public AudioBackend {
public:
    /// Opens the audio device; null (logged) when there is none or SDL's dummy
    /// audio driver is chosen, so that callers fall back to the silent backend.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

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

private:
    explicit MixerBackend(bool ownsAudioSubsystem);
    Mix_Chunk* chunkFor(const SoundFile& file);
    int startOnFreeChannel(Mix_Chunk* chunk, bool loop);

    bool ownsAudioSubsystem_;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> channelIds_;  ///< effect id last started on each mixer channel
};

}  // namespace engine
