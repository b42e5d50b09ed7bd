/*
 * Maps each AudioOp to a string literal, so the caller gets a pointer that stays valid for the
 * whole run and must not be freed.
 */
#include "engine/audio/SilentAudioLog.h"

namespace engine {

const char* audioOpName(AudioOp op) {
    switch (op) {
        case AudioOp::PlayMusic:
            return "playMusic";
        case AudioOp::StopMusic:
            return "stopMusic";
        case AudioOp::PauseMusic:
            return "pauseMusic";
        case AudioOp::ResumeMusic:
            return "resumeMusic";
        case AudioOp::PlayEffect:
            return "playEffect";
        case AudioOp::StopEffect:
            return "stopEffect";
        case AudioOp::PauseAllEffects:
            return "pauseAllEffects";
        case AudioOp::ResumeAllEffects:
            return "resumeAllEffects";
        case AudioOp::StopAllEffects:
            return "stopAllEffects";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

}  // namespace engine
