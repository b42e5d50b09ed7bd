#include "Main/GameApp.h"
#include "host/GameEntry.h"

engine::Application* createGameApplication() { return new GameApp(); }
