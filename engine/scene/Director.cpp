/*
 * Owns the scheduler, action manager and event dispatcher, holds the running scene, and advances
 * everything one frame at a time. A scene passed to replaceScene() waits in nextScene until the
 * next drawFrame() swaps it in, ahead of updates and drawing. Actions advance from inside the
 * scheduler's update, so the frame itself calls only the scheduler. The visible size is derived
 * from surface size, design size and policy, and is worked out again whenever one of them is set.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

constexpr Size kDefaultDesignSize{960, 640};  // points
constexpr double kDefaultAnimationIntervalSeconds = 1.0 / 60.0;

// A 960 x 640 design on a 1920 x 1080 surface becomes 1920 * 640 / 1080 = 1137.8 by 640 with
// FixedHeight, and 960 by 1080 * 960 / 1920 = 540 with FixedWidth. A size that is zero or negative
// returns the design unchanged, which also keeps the divisions away from zero.
Size fitDesignToFrame(const Size& design, const Size& frame, ResolutionPolicy policy) {
    if (frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) return design;
    switch (policy) {
        case ResolutionPolicy::FixedHeight:
            return {frame.width * design.height / frame.height, design.height};
        case ResolutionPolicy::FixedWidth:
            return {design.width, frame.height * design.width / frame.width};
    }
    return design;
}

}  // namespace

struct Director::Impl {
    Scheduler scheduler;
    ActionManager actionManager;
    EventDispatcher eventDispatcher;
    Renderer* renderer = nullptr;

    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;

    Size frameSize = kDefaultDesignSize;
    Size designSize = kDefaultDesignSize;
    ResolutionPolicy policy = ResolutionPolicy::FixedHeight;
    Size winSize = kDefaultDesignSize;

    double animationInterval = kDefaultAnimationIntervalSeconds;
    bool animating = true;
    bool displayStats = false;
    unsigned totalFrames = 0;
    bool endRequested = false;

    Impl() {
        // The hook may hold a bare this, because the scheduler that keeps it is a member of the
        // same Impl.
        scheduler.setStepAfterUpdates([this](float dt) { actionManager.update(dt); });
    }

    void updateWinSize() { winSize = fitDesignToFrame(designSize, frameSize, policy); }

    void leaveRunningScene() {
        if (!runningScene) return;
        // The local reference keeps the scene alive until both hooks have returned, even if they
        // drop the others.
        RefPtr<Scene> leaving = std::move(runningScene);
        leaving->onExit();
        leaving->cleanup();
    }

    void switchToNextScene() {
        // nextScene has to be empty before any hook runs: a replaceScene() called from onExit() or
        // onEnter() then stays pending for the next frame instead of being lost.
        RefPtr<Scene> entering = std::move(nextScene);
        leaveRunningScene();
        runningScene = entering;
        entering->onEnter();
    }
};

Director* Director::getInstance() {
    // Never destroyed: nodes released during exit still find their scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director() : impl_(std::make_unique<Impl>()) {}

Director::~Director() = default;

// The first scene enters at once, inside this call; with a scene already running the new one waits
// for the next frame.
void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene ignored");
        return;
    }
    if (impl_->runningScene) {
        log("Director::runWithScene: a scene is already running; replacing it instead");
        replaceScene(scene);
        return;
    }
    impl_->runningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene ignored");
        return;
    }
    impl_->nextScene = scene;
}

Scene* Director::getRunningScene() const {
    return impl_->runningScene.get();
}

Scheduler* Director::getScheduler() const {
    return &impl_->scheduler;
}

ActionManager* Director::getActionManager() const {
    return &impl_->actionManager;
}

EventDispatcher* Director::getEventDispatcher() const {
    return &impl_->eventDispatcher;
}

Renderer* Director::getRenderer() const {
    return impl_->renderer;
}

void Director::setRenderer(Renderer* renderer) {
    impl_->renderer = renderer;
}

void Director::setFrameSize(const Size& pixels) {
    impl_->frameSize = pixels;
    impl_->updateWinSize();
}

const Size& Director::getFrameSize() const {
    return impl_->frameSize;
}

void Director::setDesignResolutionSize(const Size& design, ResolutionPolicy policy) {
    impl_->designSize = design;
    impl_->policy = policy;
    impl_->updateWinSize();
}

const Size& Director::getDesignResolutionSize() const {
    return impl_->designSize;
}

Size Director::getWinSize() const {
    return impl_->winSize;
}

Size Director::getVisibleSize() const {
    return impl_->winSize;
}

Vec2 Director::getVisibleOrigin() const {
    return {0, 0};
}

// Height alone is enough because both policies keep the surface's ratio: 1080 / 640 and 1920 /
// 1137.8 are both 1.6875. A visible height of zero gives 1.
float Director::getContentScale() const {
    return impl_->winSize.height > 0 ? impl_->frameSize.height / impl_->winSize.height : 1.0f;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        log("Director::setAnimationInterval: %f s is not a valid interval; ignored", seconds);
        return;
    }
    impl_->animationInterval = seconds;
}

double Director::getAnimationInterval() const {
    return impl_->animationInterval;
}

void Director::stopAnimation() {
    impl_->animating = false;
}

void Director::startAnimation() {
    impl_->animating = true;
}

bool Director::isAnimating() const {
    return impl_->animating;
}

void Director::setDisplayStats(bool on) {
    impl_->displayStats = on;
}

bool Director::isDisplayStats() const {
    return impl_->displayStats;
}

void Director::drawFrame() {
    // While stopped, a pending scene switch, the pool drain and the frame count wait too.
    if (!impl_->animating) return;
    if (impl_->nextScene) impl_->switchToNextScene();

    // The step is the set interval, not the time that passed: at the default 1/60 s, a slow frame
    // still advances the game by about 0.0167 s.
    impl_->scheduler.update(static_cast<float>(impl_->animationInterval));

    // Without a renderer the frame still updates, drains and counts, so game logic runs headless.
    if (Renderer* renderer = impl_->renderer) {
        renderer->setProjection(impl_->winSize, impl_->frameSize);
        renderer->beginFrame();
        if (impl_->runningScene) impl_->runningScene->visit(*renderer, Affine::identity());
        renderer->endFrame();
    }

    // Comes last because objects let go during the update or the drawing may still be in use until
    // here.
    AutoreleasePool::current().drain();
    ++impl_->totalFrames;
}

unsigned Director::getTotalFrames() const {
    return impl_->totalFrames;
}

void Director::end() {
    // drawFrame() does not look at this flag; whoever drives the frames has to ask
    // isEndRequested().
    impl_->endRequested = true;
}

bool Director::isEndRequested() const {
    return impl_->endRequested;
}

void Director::reset() {
    // The pending scene is dropped without ever entering. The running one leaves through its usual
    // hooks while the managers still hold its work; what remains is then cleared, and the drain
    // frees the released nodes before the settings return to their defaults.
    impl_->nextScene.reset();
    impl_->leaveRunningScene();
    impl_->scheduler.unscheduleAll();
    impl_->actionManager.removeAllActions();
    impl_->eventDispatcher.removeAllListeners();
    AutoreleasePool::current().drain();

    impl_->renderer = nullptr;
    impl_->frameSize = kDefaultDesignSize;
    impl_->designSize = kDefaultDesignSize;
    impl_->policy = ResolutionPolicy::FixedHeight;
    impl_->updateWinSize();
    impl_->animationInterval = kDefaultAnimationIntervalSeconds;
    impl_->animating = true;
    impl_->displayStats = false;
    impl_->totalFrames = 0;
    impl_->endRequested = false;
}

}  // namespace engine
