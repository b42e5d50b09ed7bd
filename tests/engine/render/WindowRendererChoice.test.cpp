/*
 * Checks the choice between the renderer SDL made for a window and SDL's software renderer. The
 * facts are plain data, given as renderer name, flags, GL renderer string and the driver asked for
 * by name, so no window or display is needed. Each case checks the decision, and some also the
 * exact sentence that explains it.
 */
#include "engine/render/WindowRendererChoice.h"

#include <SDL2/SDL_render.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Cases that rasterise on the CPU carry these flags as well, so the flags cannot tell them from a
// GPU; the GL renderer string has to.
constexpr uint32_t kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

TEST(WindowRendererChoice, SoftwareRasterisersGiveWayToSdlsSoftwareRenderer) {
    struct Case {
        const char* name;
        WindowRendererFacts facts;
        bool useSoftware;
        const char* reason;  ///< null: not checked
    };
    // The Radeon string contains "LLVM" too, so matching that word alone would misjudge a GPU.
    // With zink the rasteriser's name stands inside the string, not at its start, and "LLVMPIPE"
    // must match despite its case. A driver asked for by name is kept even when it is llvmpipe,
    // and "OpenGL" matches "opengl"; but a request for direct3d11 does not protect an opengl
    // renderer that SDL made instead.
    const Case cases[] = {
        {"Mesa's llvmpipe under a virtual display",
         {"opengl", kAccelerated, kLlvmpipe, ""},
         true,
         "the window draws through SDL's software renderer: the accelerated one, \"opengl\", rasterises on the CPU "
         "(llvmpipe (LLVM 15.0.6, 256 bits))"},
        {"llvmpipe behind GLES", {"opengles2", kAccelerated, "llvmpipe (LLVM 13.0.1, 128 bits)", ""}, true, nullptr},
        {"llvmpipe behind zink",
         {"opengl", kAccelerated, "zink (llvmpipe (LLVM 15.0.6, 256 bits))", ""},
         true,
         nullptr},
        {"Mesa's softpipe", {"opengl", kAccelerated, "softpipe", ""}, true, nullptr},
        {"Mesa's swrast", {"opengl", kAccelerated, "swrast", ""}, true, nullptr},
        {"Mesa's classic software rasteriser",
         {"opengl", kAccelerated, "Mesa X11 Software Rasterizer", ""},
         true,
         nullptr},
        {"SwiftShader", {"opengles2", kAccelerated, "Google SwiftShader", ""}, true, nullptr},
        {"upper case", {"opengl", kAccelerated, "LLVMPIPE", ""}, true, nullptr},
        {"a GPU",
         {"opengl", kAccelerated, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", ""},
         false,
         "the window draws through the accelerated renderer \"opengl\" (AMD Radeon RX 6600 (radeonsi, navi23, LLVM "
         "15.0.6, DRM 3.49))"},
        {"a GPU of another vendor", {"opengl", kAccelerated, "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""}, false, nullptr},
        {"Mesa's Intel driver",
         {"opengles2", kAccelerated, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ""},
         false,
         nullptr},
        {"a renderer through no GL",
         {"direct3d11", kAccelerated, "", ""},
         false,
         "the window draws through the accelerated renderer \"direct3d11\""},
        {"llvmpipe asked for by name",
         {"opengl", kAccelerated, kLlvmpipe, "OpenGL"},
         false,
         "the window draws through the renderer \"opengl\", as SDL_RENDER_DRIVER asks"},
        {"another renderer asked for than SDL made", {"opengl", kAccelerated, kLlvmpipe, "direct3d11"}, true, nullptr},
        {"SDL's own software renderer",
         {"software", SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, "", ""},
         false,
         "the window draws through SDL's software renderer, the one SDL made for it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowRendererChoice choice = chooseWindowRenderer(c.facts);
        EXPECT_EQ(choice.useSoftware, c.useSoftware);
        // A null reason must be skipped, since comparing a std::string with a null pointer is
        // undefined.
        if (c.reason) {
            EXPECT_EQ(choice.reason, c.reason);
        }
        if (choice.useSoftware) {
            // The cases that choose software all have a non-empty GL string, so this search cannot
            // succeed by looking for nothing.
            EXPECT_NE(choice.reason.find(c.facts.glRenderer), std::string::npos) << "the reason names the rasteriser";
        }
    }
}

}  // namespace
