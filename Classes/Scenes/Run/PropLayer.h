#pragma once

#include "engine/scene/Scene.h"

/// One start-prop button in the middle of the screen at the start of a run. Its
/// tap is the game layer's (GameLayer::propsClick); left alone it goes after 4 s
/// of running time, time with the run paused not counting. It has no touch
/// listener of its own, so the HUD's screen halves keep working around it.
class PropLayer : public engine::Layer {
public:
    static constexpr float kLifetime = 4.0f;  ///< seconds of unpaused running time

    /// `propIndex` picks the icon and becomes the button's tag. Null when the layer
    /// cannot be made. The caller adds it to the running scene.
    static PropLayer* create(int propIndex);
    using engine::Layer::init;
    bool init(int propIndex);
    /// Counts running time; does nothing while the run is paused.
    void update(float dt) override;

    /// Stops the count and removes the layer from its parent; the layer may be gone
    /// when this returns.
    void dismiss(float unused);

    float getElapsed() const { return elapsed; }

private:
    float elapsed = 0;  ///< seconds of running time since the layer was made
};
