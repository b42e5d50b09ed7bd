/*
 * Plays a parsed script against HostControls. runDue is given the loop's tick and works forward
 * from next_, the first command that has not run; waitIsOver decides whether a wait still blocks
 * the way, and run carries a command out. Ticks spent in finished waits add up in held_, which
 * moves all later commands back by that much. Once a wait fails, failed_ keeps later calls from
 * running anything.
 */
#include "host/ScriptRunner.h"

#include "engine/base/Log.h"
#include "host/HostControls.h"

void ScriptRunner::runDue(unsigned tick, HostControls& controls) {
    const auto& commands = script_.getCommands();
    // A wait at tick 100 whose text shows at loop tick 130 makes held_ 30, so a command for tick
    // 110 runs at loop tick 140.
    while (!failed_ && next_ < commands.size() && commands[next_].tick + held_ <= tick) {
        const ScriptCommand& command = commands[next_];
        if (command.action == ScriptAction::Wait && !waitIsOver(tick, command, controls)) return;
        ++next_;
        run(command, controls);
    }
}

bool ScriptRunner::waitIsOver(unsigned tick, const ScriptCommand& wait, HostControls& controls) {
    // The limit counts from the first look for the text, not from the wait's own tick.
    if (!waitFrom_) waitFrom_ = tick;
    const unsigned waited = tick - *waitFrom_;
    engine::Vec2 unused;
    if (controls.findText(wait.argument, unused)) {
        held_ += waited;
        waitFrom_.reset();
        return true;
    }
    // The text is looked for before the limit is checked. With a limit of 20 begun at tick 100,
    // tick 119 still holds; at tick 120 the text may show for the last time, or the wait fails.
    if (waited < wait.limit) return false;
    engine::log("script line %d: \"%s\" did not show in %u ticks; the script ends", wait.line, wait.argument.c_str(),
                wait.limit);
    failed_ = true;
    controls.quit();
    return false;
}

void ScriptRunner::run(const ScriptCommand& command, HostControls& controls) {
    const engine::Vec2 point = command.inDesignFrame ? controls.designFrameOrigin() + command.point : command.point;
    switch (command.action) {
        case ScriptAction::Tap:
            controls.touchDown(point);
            controls.touchUp(point);
            break;
        case ScriptAction::Down:
            controls.touchDown(point);
            break;
        case ScriptAction::Move:
            controls.touchMove(point);
            break;
        case ScriptAction::Up:
            controls.touchUp(point);
            break;
        case ScriptAction::Key:
            // "back" is a word of the script format, which parseLine lets through without a key
            // lookup.
            controls.keyReleased(command.argument == "back" ? "Escape" : command.argument);
            break;
        case ScriptAction::Shot:
            controls.saveScreenshot(command.argument);
            break;
        case ScriptAction::Background:
            controls.enterBackground();
            break;
        case ScriptAction::Foreground:
            controls.enterForeground();
            break;
        case ScriptAction::Quit:
            controls.quit();
            break;
        case ScriptAction::Wait:
            break;  // held in runDue until its text showed
        case ScriptAction::TapText: {
            engine::Vec2 centre;
            if (controls.findText(command.argument, centre)) {
                controls.touchDown(centre);
                controls.touchUp(centre);
            } else {
                engine::log("script line %d: no \"%s\" shows to tap; line skipped", command.line,
                            command.argument.c_str());
            }
            break;
        }
    }
}
