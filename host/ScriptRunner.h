#pragma once

#include <cstddef>
#include <optional>

#include "host/Script.h"

class HostControls;

/// Plays a script's commands when their tick comes. The script's clock runs with
/// the loop's ticks except while a wait holds it.
class ScriptRunner {
public:
    explicit ScriptRunner(Script script) : script_(std::move(script)) {}

    /// Runs every command due at or before the script tick of loop tick `tick` that
    /// has not run yet, in order; stops at a wait whose text does not show yet. A wait
    /// that reaches its limit is logged and ends the loop (`quit`).
    void runDue(unsigned tick, HostControls& controls);
    bool isFinished() const { return next_ >= script_.getCommands().size(); }
    /// Whether a wait reached its limit without its text showing.
    bool hasFailed() const { return failed_; }

private:
    /// Whether the wait may let the script go on at loop tick `tick`.
    bool waitIsOver(unsigned tick, const ScriptCommand& wait, HostControls& controls);
    void run(const ScriptCommand& command, HostControls& controls);

    Script script_;
    size_t next_ = 0;
    unsigned held_ = 0;                 ///< loop ticks the finished waits held the script
    std::optional<unsigned> waitFrom_;  ///< loop tick at which the current wait began
    bool failed_ = false;
};
