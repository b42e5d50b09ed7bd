#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class AudioOp {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    PlayEffect,
    StopEffect,
    PauseAllEffects,
    ResumeAllEffects,
    StopAllEffects,
};

/// One call that reached the silent backend.
struct AudioCall {
    AudioOp op;
    std::string file;  ///< the name the game passed; empty for calls without a file
    bool loop = false;
    unsigned id = 0;  ///< the effect's id for PlayEffect and StopEffect, else 0

    bool operator==(const AudioCall& other) const = default;
};

/// The latest calls the silent backend received, oldest first. It keeps at most
/// kCapacity, dropping the oldest, so a long run without a sound device does not grow.
class SilentAudioLog {
public:
    static constexpr size_t kCapacity = 4096;

    void record(AudioCall call) {
        if (calls_.size() >= kCapacity) calls_.erase(calls_.begin());
        calls_.push_back(std::move(call));
    }
    const std::vector<AudioCall>& getCalls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<AudioCall> calls_;
};

/// Readable name of an operation ("playEffect"), for logs and test messages.
const char* audioOpName(AudioOp op);

}  // namespace engine
