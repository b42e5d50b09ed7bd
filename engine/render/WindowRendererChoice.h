#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What SDL and the GL driver say of the renderer SDL made for a window.
struct WindowRendererFacts {
    std::string rendererName;  ///< SDL's name of it ("opengl", "opengles2", "software", ...)
    uint32_t flags = 0;        ///< its SDL_RendererFlags
    std::string glRenderer;    ///< GL_RENDERER of its context; empty when it draws through no GL
    std::string requested;     ///< the render driver SDL_RENDER_DRIVER names, or empty
};

/// Whether a window keeps the renderer SDL made for it or draws through SDL's
/// software renderer instead, and why (a line for the log).
struct WindowRendererChoice {
    bool useSoftware = false;
    std::string reason;
};

/// An accelerated renderer whose GL driver rasterises on the CPU (Mesa's llvmpipe,
/// softpipe or swrast, as under a virtual display) costs two to three times the CPU
/// of SDL's software renderer for the same frames: such a window draws through the
/// latter. Every other renderer is kept, a GPU's, one whose driver does not say,
/// and the one SDL_RENDER_DRIVER asks for by name.
WindowRendererChoice chooseWindowRenderer(const WindowRendererFacts& facts);

}  // namespace engine
