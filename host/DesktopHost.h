#pragma once

#include "host/HostOptions.h"

namespace engine {
class Application;
}

/// Runs the application on the desktop from start to exit: SDL, the resources
/// and data folders, the host bridge, the surface, the launch, the frame loop,
/// the final screenshot and an orderly shutdown. Returns the process exit code.
int runDesktopHost(const HostOptions& options, engine::Application& app);
