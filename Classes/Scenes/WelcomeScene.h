#pragma once

#include "engine/scene/Scene.h"

/// The title screen: a tap goes on to the lobby; a key release asks the host to
/// confirm leaving the game.
class WelcomeScene : public engine::Layer {
public:
    /// A new scene holding a new title layer.
    static engine::Scene* scene();
    static WelcomeScene* create();
    bool init() override;
    void onEnter() override;

private:
    void leaveForLobby();
};
