#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class SdlRenderer;

/// How the drawing surface is opened.
struct SurfaceOptions {
    std::string title = "Animal Run";
    int width = 960;  ///< pixels
    int height = 640;
    bool headless = false;  ///< offscreen surface with software rendering, no window
    /// Copy each window frame back for screenshots (one read-back a frame); headless frames always are.
    bool keepLastFrame = false;
};

/// The process's one drawing surface: a window (not resizable) or, headless, an
/// offscreen surface; either way drawn by an SdlRenderer that the director uses.
class Surface {
public:
    /// Opens the surface and attaches its renderer and pixel size to the director,
    /// closing any open one first. Applies Application's surface attributes to the
    /// window's GL context. Null (logged) when SDL refuses.
    static Surface* open(const SurfaceOptions& options);
    /// The open surface, or null.
    static Surface* getCurrent();
    /// Detaches the renderer from the director and closes the surface.
    static void close();

    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool isHeadless() const { return window_ == nullptr; }
    /// Null when headless.
    SDL_Window* getWindow() const { return window_; }
    SdlRenderer* getRenderer() const { return renderer_.get(); }
    int getPixelWidth() const;
    int getPixelHeight() const;
    const std::string& getTitle() const { return title_; }
    /// Writes the last drawn frame as PNG; false (logged) when there is none.
    bool saveScreenshot(const std::string& pngPath) const;

private:
    Surface(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, std::string title);

    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string title_;
    bool ownsVideoSubsystem_ = false;
};

}  // namespace engine
