#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

/// How the design resolution maps onto the surface.
enum class ResolutionPolicy {
    FixedHeight,  ///< design height kept; visible width follows the surface's ratio
    FixedWidth,   ///< design width kept; visible height follows the surface's ratio
};

/// Runs scenes and the frame.
///
/// One frame (`drawFrame`): apply a pending scene switch; scheduler update (the
/// per-frame updates, the action manager, then keyed callbacks); draw the running
/// scene; drain the autorelease pool. Input and notifications arrive between frames.
class Director {
public:
    static Director* getInstance();

    void runWithScene(Scene* scene);
    /// Switches at the start of the next frame. The old scene's exit hooks run
    /// before the new scene's enter hooks; a second request before then wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;
    /// Null until a surface is attached.
    Renderer* getRenderer() const;
    void setRenderer(Renderer* renderer);

    /// The surface's size in pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const;
    void setDesignResolutionSize(const Size& design, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const;
    /// The visible area in design points (the design size adjusted by the policy).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// Design points per pixel inverse: pixels = points * getContentScale().
    float getContentScale() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    void setDisplayStats(bool on);
    bool isDisplayStats() const;

    /// One frame with the fixed step of the animation interval.
    void drawFrame();
    unsigned getTotalFrames() const;

    /// Asks the application to end after the current frame.
    void end();
    bool isEndRequested() const;

    /// Drops the running scene and everything scheduled (tests, shutdown).
    void reset();

private:
    Director();
    ~Director();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
