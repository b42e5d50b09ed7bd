#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Root of a screen. Its content size is the director's window size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

/// A full-screen container node.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

/// A full-window rectangle of one colour with its own alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;
};

}  // namespace engine
