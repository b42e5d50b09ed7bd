#pragma once

namespace engine {
class Application;
}

/// The game's entry for its hosts: creates the game's application object, which
/// the host owns and deletes at exit.
engine::Application* createGameApplication();
