/*
 * Plays music and effects through SDL_mixer. open() brings up the audio device or returns null,
 * undoing what it had started. Music is one loaded track, while effects are decoded once, cached
 * by path and played on a pool of channels that grows on demand. channelIds_ links the two sides
 * of an effect: its index is the mixer channel and its value the engine's id, so its size must
 * match the number of allocated channels.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;    // Hz
constexpr int kChunkSamples = 1024;   // samples per mixing buffer
constexpr int kInitialChannels = 16;  // effects that can sound at once before the pool grows
constexpr int kMaxChannels = 256;

// SDL_mixer pans by the volume of each side (0..255).
void applyPan(int channel, float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Just the side opposite the pan is lowered. A pan of 0.5 gives left 127 and right 255; 0
    // leaves both at 255.
    auto left = static_cast<Uint8>(255 * (pan > 0 ? 1 - pan : 1));
    auto right = static_cast<Uint8>(255 * (pan < 0 ? 1 + pan : 1));
    Mix_SetPanning(channel, left, right);
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
    bool initedHere = false;
    // Remembers whether audio was started here, so that a subsystem the host had already
    // initialised is not shut down with this backend.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("audio: no audio device (%s); sound is silent", SDL_GetError());
            return nullptr;
        }
        initedHere = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver opens successfully but produces no sound, so it is treated like a missing
    // device.
    if (driver && std::strcmp(driver, "dummy") == 0) {
        log("audio: dummy audio driver; sound is silent");
        if (initedHere) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        log("audio: cannot open the audio device (%s); sound is silent", Mix_GetError());
        Mix_Quit();
        if (initedHere) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerBackend>(new MixerBackend(initedHere));
}

MixerBackend::MixerBackend(bool ownsAudioSubsystem) : ownsAudioSubsystem_(ownsAudioSubsystem) {
    // Uses the count the mixer reports, not the one requested, so the vector matches the real
    // channels.
    channelIds_.assign(Mix_AllocateChannels(kInitialChannels), 0);
}

MixerBackend::~MixerBackend() {
    // Playback stops before the music and chunks are freed, and the mixer closes before the SDL
    // audio subsystem beneath it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::playMusic(const SoundFile& file, bool loop) {
    // The same track is replayed from memory. For another one the old track is halted and freed
    // first, so if loading fails, no music is left playing.
    if (file.path != musicPath_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        // Cleared before loading, so that a failure leaves no path that claims to be loaded.
        musicPath_.clear();
        music_ = Mix_LoadMUS(file.path.c_str());
        if (!music_) {
            log("audio: cannot load music %s (%s)", file.name.c_str(), Mix_GetError());
            return false;
        }
        musicPath_ = file.path;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        log("audio: cannot play music %s (%s)", file.name.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void MixerBackend::stopMusic() {
    Mix_HaltMusic();
}

void MixerBackend::pauseMusic() {
    Mix_PauseMusic();
}

void MixerBackend::resumeMusic() {
    if (Mix_PausedMusic()) Mix_ResumeMusic();
}

bool MixerBackend::isMusicPlaying() const {
    // SDL_mixer counts paused music as playing, so the pause state must be asked as well.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* MixerBackend::chunkFor(const SoundFile& file) {
    auto found = chunks_.find(file.path);
    if (found != chunks_.end()) return found->second;
    // The chunk is decoded whole, so the file can be closed here; closing it ourselves
    // also covers SDL_mixer forgetting to when decoding fails.
    SDL_RWops* source = SDL_RWFromFile(file.path.c_str(), "rb");
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source) SDL_RWclose(source);
    // Covers both a file that cannot be opened and one that cannot be decoded. Failures are not
    // cached, so the next play tries again.
    if (!chunk) {
        log("audio: cannot load effect %s (%s)", file.name.c_str(), Mix_GetError());
        return nullptr;
    }
    // Cached chunks stay in memory until the destructor frees them.
    chunks_.emplace(file.path, chunk);
    return chunk;
}

int MixerBackend::startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    // Channel -1 asks for any free one. The loop count here is the number of repeats, so 0 plays
    // once, whereas playMusic passes 1 for a single play.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(channelIds_.size()) < kMaxChannels) {
        // Doubles the pool when it is full, from 16 through 32, 64 and 128 up to 256. At that
        // limit the effect is refused rather than cutting off another one.
        int grown = std::min(kMaxChannels, static_cast<int>(channelIds_.size()) * 2);
        channelIds_.resize(Mix_AllocateChannels(grown), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

bool MixerBackend::playEffect(unsigned id, const SoundFile& file, bool loop, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return false;
    int channel = startOnFreeChannel(chunk, loop);
    if (channel < 0) {
        log("audio: no free channel for %s (%s)", file.name.c_str(), Mix_GetError());
        return false;
    }
    // Overwrites the id of whatever last played here; an effect that ends by itself leaves its id
    // behind until then.
    channelIds_[channel] = id;
    // A channel keeps its volume between effects, so it is set on each start, even for full gain.
    // A gain of 0.5 gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    applyPan(channel, pan);
    return true;
}

void MixerBackend::stopEffect(unsigned id) {
    if (id == 0) return;  // unused channels carry 0
    for (size_t channel = 0; channel < channelIds_.size(); ++channel) {
        if (channelIds_[channel] != id) continue;
        channelIds_[channel] = 0;
        // The id may belong to an effect that has already ended, in which case clearing the entry
        // is enough.
        if (Mix_Playing(static_cast<int>(channel))) Mix_HaltChannel(static_cast<int>(channel));
    }
}

void MixerBackend::pauseAllEffects() {
    Mix_Pause(-1);
}

void MixerBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

void MixerBackend::stopAllEffects() {
    // The ids stay in channelIds_; a later stopEffect with one of them finds the channel idle and
    // just clears it.
    Mix_HaltChannel(-1);
}

}  // namespace engine
