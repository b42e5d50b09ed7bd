/*
 * Appends every command to a call log and reports success without making a sound. Music commands
 * also move a three-state machine, which isMusicPlaying reads; effects have no state beyond their
 * log entries.
 */
#include "engine/audio/SilentBackend.h"

namespace engine {

bool SilentBackend::playMusic(const SoundFile& file, bool loop) {
    log_.record({AudioOp::PlayMusic, file.name, loop, 0});
    musicState_ = MusicState::Playing;
    return true;
}

void SilentBackend::stopMusic() {
    log_.record({AudioOp::StopMusic, "", false, 0});
    musicState_ = MusicState::Stopped;
}

void SilentBackend::pauseMusic() {
    log_.record({AudioOp::PauseMusic, "", false, 0});
    // Pausing counts only while playing: a stopped track stays Stopped, so a later resumeMusic
    // cannot start it. The call is logged either way.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void SilentBackend::resumeMusic() {
    log_.record({AudioOp::ResumeMusic, "", false, 0});
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

bool SilentBackend::isMusicPlaying() const {
    return musicState_ == MusicState::Playing;
}

// Pan and gain are ignored and do not reach the log.
bool SilentBackend::playEffect(unsigned id, const SoundFile& file, bool loop, float, float) {
    log_.record({AudioOp::PlayEffect, file.name, loop, id});
    return true;
}

void SilentBackend::stopEffect(unsigned id) {
    log_.record({AudioOp::StopEffect, "", false, id});
}

void SilentBackend::pauseAllEffects() {
    log_.record({AudioOp::PauseAllEffects, "", false, 0});
}

void SilentBackend::resumeAllEffects() {
    log_.record({AudioOp::ResumeAllEffects, "", false, 0});
}

void SilentBackend::stopAllEffects() {
    log_.record({AudioOp::StopAllEffects, "", false, 0});
}

}  // namespace engine
