#pragma once

// Owner: audio/app module.

namespace engine {

/// Colour, depth and stencil bits the application asks of its drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

/// The application object the host drives through the life of the process.
/// Exactly one exists; the host calls the four moments below on the main thread.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    /// Before the drawing surface exists: ask for surface attributes.
    virtual void initGLContextAttrs() {}
    /// The surface exists (or is about to be created by the application); build the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setSurfaceAttributes(const SurfaceAttributes& attributes);
    static const SurfaceAttributes& getSurfaceAttributes();
};

}  // namespace engine
