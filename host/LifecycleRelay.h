#pragma once

namespace engine {
class Application;
}

/// Tells the application once when it goes to the background and once when it
/// comes back, however many window events (minimised, focus lost...) say so.
class LifecycleRelay {
public:
    explicit LifecycleRelay(engine::Application& app) : app_(app) {}

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

private:
    engine::Application& app_;
    bool inBackground_ = false;
};
