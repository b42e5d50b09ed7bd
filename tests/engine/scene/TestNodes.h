#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Small nodes, an action and a renderer that write what happens to them into a shared log.

using Log = std::vector<std::string>;

/// A node (or scene) that logs its enter/exit hooks (the node's own moment:
/// enter before its children, exit after them), its drawing and its death.
template <class Base>
class Recording : public Base {
public:
    static Recording* create(std::string name, Log* log, int* deaths = nullptr) {
        auto* node = new Recording();
        node->init();
        node->setName(std::move(name));
        node->log_ = log;
        node->deaths_ = deaths;
        node->autorelease();
        return node;
    }
    ~Recording() override {
        if (deaths_) ++*deaths_;
    }

    void onEnter() override {
        log_->push_back("enter " + this->getName());
        Base::onEnter();
    }
    void onExit() override {
        Base::onExit();
        log_->push_back("exit " + this->getName());
    }
    void draw(engine::Renderer& renderer, const engine::Affine& nodeToWorld) override {
        log_->push_back("draw " + this->getName());
        Base::draw(renderer, nodeToWorld);
    }
    void update(float) override {
        if (onUpdate) onUpdate(this);
    }

    std::function<void(Recording*)> onUpdate;

private:
    Log* log_ = nullptr;
    int* deaths_ = nullptr;
};

using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;

/// Runs `steps` frames, calling `onStep` with its target each frame.
class StepAction : public engine::Action {
public:
    static StepAction* create(std::function<void(engine::Node*)> onStep, int steps = 1) {
        auto* action = new StepAction();
        action->onStep_ = std::move(onStep);
        action->steps_ = steps;
        action->autorelease();
        return action;
    }
    engine::Action* clone() const override { return create(onStep_, steps_); }
    void startWithTarget(engine::Node* target) override {
        Action::startWithTarget(target);
        stepsDone_ = 0;
    }
    void step(float) override {
        ++stepsDone_;
        if (onStep_) onStep_(getTarget());
    }
    bool isDone() const override { return stepsDone_ >= steps_; }

private:
    std::function<void(engine::Node*)> onStep_;
    int steps_ = 1;
    int stepsDone_ = 0;
};

/// Records the frame calls and the triangles it is asked to draw.
class RecordingRenderer : public engine::Renderer {
public:
    struct Triangles {
        engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };

    void setProjection(const engine::Size& designVisible, const engine::Size& pixels) override {
        calls.push_back("projection");
        projectionDesign = designVisible;
        projectionPixels = pixels;
    }
    void beginFrame() override { calls.push_back("begin"); }
    void endFrame() override { calls.push_back("end"); }
    void drawTriangles(engine::Texture* texture, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        calls.push_back("triangles");
        drawn.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }

    Log calls;
    std::vector<Triangles> drawn;
    engine::Size projectionDesign, projectionPixels;
};
