#include "host/ScriptRunner.h"

#include "host/HostControls.h"

void ScriptRunner::runDue(unsigned tick, HostControls& controls) {
    const auto& commands = script_.getCommands();
    while (next_ < commands.size() && commands[next_].tick <= tick) {
        const ScriptCommand& command = commands[next_++];
        switch (command.action) {
            case ScriptAction::Tap:
                controls.touchDown(command.point);
                controls.touchUp(command.point);
                break;
            case ScriptAction::Down: controls.touchDown(command.point); break;
            case ScriptAction::Move: controls.touchMove(command.point); break;
            case ScriptAction::Up: controls.touchUp(command.point); break;
            case ScriptAction::Key: controls.keyReleased(command.argument == "back" ? "Escape" : command.argument); break;
            case ScriptAction::Shot: controls.saveScreenshot(command.argument); break;
            case ScriptAction::Background: controls.enterBackground(); break;
            case ScriptAction::Foreground: controls.enterForeground(); break;
            case ScriptAction::Quit: controls.quit(); break;
        }
    }
}
