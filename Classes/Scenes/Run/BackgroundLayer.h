#pragma once

#include "engine/scene/Scene.h"

/// The run's parallax background (run scene, z -125): a still sky and a strip of
/// two front pictures that slides left at a fixed pace whatever the runner's speed.
class BackgroundLayer : public engine::Layer {
public:
    static constexpr int kScrollStep = 9;  ///< points per call of the scroll step

    /// Null when initialisation fails.
    static BackgroundLayer* create();
    bool init() override;

    /// Shows the pictures of a theme: 1 and 3 the run themes, 4 the bonus map, 5 the
    /// boss map; the strip starts again at x 0. Another theme is logged and ignored.
    void createBackgroundMap(int theme);
    /// One scroll step of the front strip. Not scheduled: the game layer calls it
    /// once per frame while the world scrolls; `dt` is not used.
    void update(float dt) override;

    engine::Node* getBackHolder() const { return backHolder; }
    engine::Node* getFrontHolder() const { return frontHolder; }

private:
    engine::Node* backHolder = nullptr;   ///< holds the sky (tag 1); child at z 1
    engine::Node* frontHolder = nullptr;  ///< holds the two front pictures (tags 1, 2); child at z 2
};
