/*
 * Owns the single drawing surface and ties it to the director. open() closes the old surface,
 * builds a window with its renderer or a headless renderer, stores the result in gCurrent, then
 * hands the director a raw renderer pointer. close() takes that pointer back before the surface is
 * destroyed. Pointers returned by open() or getCurrent() are therefore valid only until the next
 * close() or open().
 */
#include "engine/app/Surface.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

std::unique_ptr<Surface> gCurrent;

void requestContextAttributes() {
    const SurfaceAttributes& a = Application::getSurfaceAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}

}  // namespace

Surface* Surface::open(const SurfaceOptions& options) {
    // The old surface goes first, even if opening the new one then fails; getCurrent() is null in
    // that case.
    close();
    std::unique_ptr<SdlRenderer> renderer;
    SDL_Window* window = nullptr;
    bool initedVideo = false;
    if (options.headless) {
        renderer = SdlRenderer::createHeadless(options.width, options.height);
    } else {
        // Video that was already running belongs to someone else, so only a start made here is
        // undone later.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                log("surface: no video (%s)", SDL_GetError());
                return nullptr;
            }
            initedVideo = true;
        }
        // SDL applies these to windows created afterwards, so they must be set before
        // SDL_CreateWindow.
        requestContextAttributes();
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_SHOWN);
        if (!window)
            log("surface: cannot open a window (%s)", SDL_GetError());
        else
            renderer = SdlRenderer::createForWindow(window);
    }
    // Reached by a failed headless renderer, window or window renderer alike; no Surface exists
    // yet to clean up, so the window and video are released by hand.
    if (!renderer) {
        log("surface: cannot create the renderer");
        if (window) SDL_DestroyWindow(window);
        if (initedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    renderer->setKeepLastFrame(options.keepLastFrame);
    gCurrent.reset(new Surface(window, std::move(renderer), options.title));
    gCurrent->ownsVideoSubsystem_ = initedVideo;

    Director* director = Director::getInstance();
    director->setRenderer(gCurrent->renderer_.get());
    // The size comes from the renderer in pixels, which can differ from the requested window size.
    director->setFrameSize(Size(float(gCurrent->getPixelWidth()), float(gCurrent->getPixelHeight())));
    return gCurrent.get();
}

Surface* Surface::getCurrent() {
    return gCurrent.get();
}

void Surface::close() {
    if (!gCurrent) return;
    Director* director = Director::getInstance();
    // A renderer set on the director by other code in the meantime is left in place.
    if (director->getRenderer() == gCurrent->renderer_.get()) director->setRenderer(nullptr);
    gCurrent.reset();
}

Surface::Surface(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, std::string title)
    : window_(window), renderer_(std::move(renderer)), title_(std::move(title)) {}

Surface::~Surface() {
    // The renderer draws into the window, so it is released before the window, and the window
    // before the video subsystem.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideoSubsystem_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Surface::getPixelWidth() const {
    return renderer_->getPixelWidth();
}

int Surface::getPixelHeight() const {
    return renderer_->getPixelHeight();
}

bool Surface::saveScreenshot(const std::string& pngPath) const {
    return renderer_->saveLastFrame(pngPath);
}

}  // namespace engine
