/*
 * Routes the game's sound calls to one backend, which is chosen on first use: the mixer if it
 * opens, otherwise the silent one. File names are resolved to full paths before a backend sees
 * them, and effect ids are issued here, so both work the same with either backend. The choice
 * lasts until setBackend or shutdown drops it.
 */
#include "engine/audio/AudioEngine.h"

#include <limits>

#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// The game keeps "no effect" as -1 in a signed int, which reads as the largest unsigned id.
constexpr unsigned kReservedNoEffectId = std::numeric_limits<unsigned>::max();

bool resolve(const std::string& name, SoundFile& file) {
    file.name = name;
    file.path = FileUtils::getInstance()->fullPathForFilename(name);
    if (file.path.empty()) {
        log("audio: sound file %s is not exist", name.c_str());
        return false;
    }
    return true;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* instance = new AudioEngine();  // process-wide, never destroyed
    return instance;
}

// Defined here, where AudioBackend is a complete type, because the header just forward-declares it
// and the unique_ptr must be able to delete it.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioBackend& AudioEngine::backend() const {
    if (!backend_) {
        backend_ = MixerBackend::open();
        if (!backend_) backend_ = std::make_unique<SilentBackend>();
    }
    return *backend_;
}

unsigned AudioEngine::nextEffectId() {
    ++lastEffectId_;
    // Skips the two values that mean no effect. After 4294967294 the counter would reach the
    // reserved maximum, so it restarts at 1.
    if (lastEffectId_ == 0 || lastEffectId_ == kReservedNoEffectId) lastEffectId_ = 1;
    return lastEffectId_;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    SoundFile sound;
    if (resolve(file, sound)) backend().playMusic(sound, loop);
}

void AudioEngine::stopBackgroundMusic() {
    backend().stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    backend().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    backend().resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend().isMusicPlaying();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    SoundFile sound;
    if (!resolve(file, sound)) return 0;
    // The id is used up even if the backend then fails to play the effect.
    unsigned id = nextEffectId();
    return backend().playEffect(id, sound, loop, pan, gain) ? id : 0;
}

void AudioEngine::stopEffect(unsigned id) {
    if (id != 0) backend().stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    backend().pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    backend().resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
    backend().stopAllEffects();
}

SilentAudioLog* AudioEngine::getSilentLog() {
    return backend().getSilentLog();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Checks the pointer directly instead of calling backend(), which would open an audio device
    // just to stop it.
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic();
    }
    backend_ = std::move(backend);
}

void AudioEngine::shutdown() {
    // Not final: the next call that needs a backend chooses and opens one again.
    setBackend(nullptr);
}

}  // namespace engine
