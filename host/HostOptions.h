#pragma once

#include <string>
#include <vector>

/// What the desktop host was asked to do on its command line.
struct HostOptions {
    bool headless = false;   ///< no window: draw on an offscreen surface
    unsigned frames = 0;     ///< quit after this many ticks; 0 runs until the game ends or the window closes
    std::string screenshot;  ///< PNG of the last frame, written at exit
    int width = 960;         ///< surface size in pixels
    int height = 640;
    std::string dataDir;    ///< the player's data folder; empty keeps the default
    std::string resources;  ///< the packaged data folder; empty looks beside the executable
    std::string script;     ///< timed input to replay
    bool help = false;
};

/// Reads the arguments after the program name. False with a message in `error` on a
/// bad or unknown option; `options` then holds what was read before it.
bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

/// The options, one a line, for --help and after an error.
const char* hostUsage();
