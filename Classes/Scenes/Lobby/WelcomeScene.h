#pragma once

#include <string>

#include "Scenes/Shared/FullScreen.h"

namespace engine {
class Armature;
class TouchListenerAllAtOnce;
enum class MovementEventType;
}  // namespace engine

/// The title screen: the title picture, the cover animation "corver" and fireworks.
/// Once the cover's entrance has played, a blinking prompt shows and the end of a
/// touch opens the lobby; any key asks the host to confirm leaving the game.
class WelcomeScene : public FullScreen {
public:
    static constexpr int kPromptTag = 128;
    static constexpr const char* kCoverFile = "Armature/corver.ExportJson";
    static constexpr const char* kFireworkFile = "UI/titlexx.json";
    static constexpr float kFireworkInterval = 0.5f;  ///< seconds between fireworks
    static constexpr float kFirstFireworkDelay = 3;   ///< seconds before the first

    /// A new scene holding a new title layer.
    static engine::Scene* scene();
    static WelcomeScene* create();
    bool init() override;
    ~WelcomeScene() override;
    void onExit() override;

    /// The scheduled launcher: one firework from the holder towards a random point above.
    void updateFireworks(float elapsed);
    /// Removes a firework that has finished its flight; anything else is left alone.
    void removeFileWorks(engine::Node* sender);
    /// The cover's movement events: the end of "enter" starts "normal" and the taps.
    void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
    /// The prompt blinks and the end of a touch opens the lobby from now on.
    void clickEnabled();

    bool acceptsTaps() const { return tapListener != nullptr; }
    engine::Node* getFireworks() const { return fireworks; }

private:
    /// Asks the host to confirm leaving the game, at any time.
    void onBackKey() override;
    void onTouchesEnded();

    engine::TouchListenerAllAtOnce* tapListener = nullptr;  ///< held by the event dispatcher
    engine::Node* fireworks = nullptr;
    int preloadStep = 0;  ///< the next part of the lobby to read ahead
};
