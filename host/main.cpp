/*
 * Reads the options, creates the game's application and runs it in the desktop host. The exit
 * status is 2 for bad arguments, 0 after --help, 1 without an application, and otherwise the
 * host's result.
 */
#include <cstdio>
#include <memory>

#include "Main/AppEntry.h"
#include "engine/app/Application.h"
#include "host/DesktopHost.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions({argv + 1, argv + argc}, options, error)) {
        std::fprintf(stderr, "animalrun: %s\n%s", error.c_str(), hostUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    std::unique_ptr<engine::Application> app(createGameApplication());
    if (!app) {
        std::fprintf(stderr, "animalrun: the game did not create its application\n");
        return 1;
    }
    return runDesktopHost(options, *app);
}
