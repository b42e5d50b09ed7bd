/*
 * Drives the game tick by tick and is itself the HostControls that window input and script act on.
 * Each tick handles events, then due script commands, then the frame, so their effects can show in
 * that same frame. Both sources share one touch id and one held flag.
 */
#include "host/HostLoop.h"

#include <SDL.h>

#include "engine/app/Surface.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/SceneText.h"

namespace {

constexpr int kMouseTouchId = 0;
constexpr int kMaxTicksBehind = 5;  // a window that fell further behind drops the missed ticks

engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

HostLoop::HostLoop(engine::Application& app, engine::Surface& surface, unsigned maxTicks, std::optional<Script> script)
    : surface_(surface), lifecycle_(app), input_(*this), maxTicks_(maxTicks) {
    if (script) script_.emplace(std::move(*script));
}

// The tick counter holds finished ticks, so a limit of 3 runs ticks 0, 1 and 2.
bool HostLoop::isOver() const {
    return quit_ || input_.isQuitRequested() || engine::Director::getInstance()->isEndRequested() ||
           (maxTicks_ > 0 && tick_ >= maxTicks_);
}

void HostLoop::pollEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    engine::Director* director = engine::Director::getInstance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) input_.handle(event, director->getFrameSize(), director->getVisibleSize());
}

bool HostLoop::step() {
    if (isOver()) return false;
    pollEvents();
    if (script_) script_->runDue(tick_, *this);
    // Asked again because an event or a script command may just have ended the run; the tick then
    // neither draws nor counts.
    if (isOver()) return false;
    engine::Director* director = engine::Director::getInstance();
    if (director->isAnimating()) {
        director->drawFrame();
        ++framesDrawn_;
    }
    // Counts even while the director is stopped, so a script can still reach the tick at which it
    // brings the application back.
    ++tick_;
    return !isOver();
}

void HostLoop::run() {
    if (surface_.isHeadless()) {
        while (step()) {
        }
        return;
    }
    const double frequency = double(SDL_GetPerformanceFrequency());
    // Due time of the coming tick, in counter units. It advances by whole intervals, so one late
    // tick shortens the following waits instead of delaying all later ticks.
    double next = double(SDL_GetPerformanceCounter());
    while (step()) {
        double interval = engine::Director::getInstance()->getAnimationInterval() * frequency;
        next += interval;
        double now = double(SDL_GetPerformanceCounter());
        // At 60 ticks a second the loop may lag by about 83 ms and catch up by running ticks
        // without waiting; beyond that the schedule restarts from now.
        if (now - next > interval * kMaxTicksBehind) next = now;
        // The test keeps a negative wait out of the unsigned conversion. Fractions are cut, so
        // 16.7 ms sleeps for 16.
        if (next > now) SDL_Delay(Uint32((next - now) * 1000 / frequency));
    }
}

void HostLoop::touchDown(const engine::Vec2& point) {
    // Mouse and script can overlap: a touch still held is ended at the new point first, so the
    // dispatcher does not get two begins in a row for one id.
    if (touchHeld_) dispatcher().touchEnded(kMouseTouchId, point);
    touchHeld_ = true;
    dispatcher().touchBegan(kMouseTouchId, point);
}

void HostLoop::touchMove(const engine::Vec2& point) {
    if (touchHeld_) dispatcher().touchMoved(kMouseTouchId, point);
}

void HostLoop::touchUp(const engine::Vec2& point) {
    if (!touchHeld_) return;
    touchHeld_ = false;
    dispatcher().touchEnded(kMouseTouchId, point);
}

void HostLoop::keyReleased(const std::string& keyName) {
    dispatcher().keyReleased(engine::keyCodeFromName(keyName));
}

void HostLoop::enterBackground() {
    lifecycle_.enterBackground();
}

void HostLoop::enterForeground() {
    lifecycle_.enterForeground();
}

void HostLoop::saveScreenshot(const std::string& file) {
    if (surface_.saveScreenshot(file)) engine::log("host: frame %u saved to %s", framesDrawn_, file.c_str());
}

void HostLoop::quit() {
    quit_ = true;
}

engine::Vec2 HostLoop::designFrameOrigin() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Size& design = director->getDesignResolutionSize();
    // Half the spare room on each axis: a visible width of 1136 around a design width of 960 puts
    // the corner 88 points right of the visible origin.
    return director->getVisibleOrigin() +
           engine::Vec2((visible.width - design.width) / 2, (visible.height - design.height) / 2);
}

bool HostLoop::findText(const std::string& text, engine::Vec2& centre) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && findShownText(*scene, text, centre);
}
