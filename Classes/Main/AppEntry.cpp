/*
 * Hands the host a new GameApp as the engine's base type.
 */
#include "Main/AppEntry.h"

#include "Main/GameApp.h"

engine::Application* createGameApplication() {
    return new GameApp();
}
