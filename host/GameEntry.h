#pragma once

namespace engine {
class Application;
}

/// Creates the game's application object; the host owns it and deletes it at exit.
/// Defined by the game library.
engine::Application* createGameApplication();
