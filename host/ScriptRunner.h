#pragma once

#include <cstddef>

#include "host/Script.h"

class HostControls;

/// Plays a script's commands when their tick comes.
class ScriptRunner {
public:
    explicit ScriptRunner(Script script) : script_(std::move(script)) {}

    /// Runs every command due at or before `tick` that has not run yet, in order.
    void runDue(unsigned tick, HostControls& controls);
    bool isFinished() const { return next_ >= script_.getCommands().size(); }

private:
    Script script_;
    size_t next_ = 0;
};
