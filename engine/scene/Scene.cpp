/*
 * Sizes scenes and layers to the director's window and draws a colour layer as two triangles.
 * initWithColor splits the given value into the node's colour and opacity, with nothing stored in
 * the layer itself. draw reads back the displayed values, so cascading parents tint and fade the
 * rectangle.
 */
#include "engine/scene/Scene.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// A colour layer made without a colour shows nothing until it gets one.
constexpr Color4B kTransparentBlack{0, 0, 0, 0};

}  // namespace

Scene* Scene::create() {
    return createObject<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    // The layer joins the autorelease pool only after a successful init, so a failed one can be
    // deleted directly.
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(kTransparentBlack, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would dispatch to LayerColor::init, which calls
    // this method again without end. It also sets the window size, so the requested size has to
    // follow.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (getDisplayedOpacity() == 0) return;
    const Size& size = getContentSize();
    const Color3B& rgb = getDisplayedColor();
    const Color4B color{rgb.r, rgb.g, rgb.b, getDisplayedOpacity()};
    const Vertex vertices[] = {
        {nodeToWorld.apply({0, 0}), color, {0, 0}},
        {nodeToWorld.apply({size.width, 0}), color, {1, 0}},
        {nodeToWorld.apply({0, size.height}), color, {0, 1}},
        {nodeToWorld.apply({size.width, size.height}), color, {1, 1}},
    };
    // Corners 1 and 2 are the diagonal that both triangles share.
    const int indices[] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(nullptr, vertices, 4, indices, 6);
}

}  // namespace engine
