/*
 * Decides from plain facts, without calling SDL or GL, whether a window should change to SDL's
 * software renderer. The checks run in order of precedence, and the first that holds supplies both
 * the answer and the reason.
 */
#include "engine/render/WindowRendererChoice.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

// How GL drivers that rasterise on the CPU name themselves in GL_RENDERER, lower case.
constexpr std::array<std::string_view, 5> kSoftwareRasterisers = {"llvmpipe", "softpipe", "swrast",
                                                                  "software rasterizer", "swiftshader"};

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Looks for a marker anywhere in the name, since drivers add details around it. An empty name
// holds no marker, so a renderer without GL is not taken for a CPU one.
bool rasterisesInSoftware(const std::string& glRenderer) {
    const std::string name = lowerCase(glRenderer);
    return std::any_of(kSoftwareRasterisers.begin(), kSoftwareRasterisers.end(),
                       [&](std::string_view marker) { return name.find(marker) != std::string::npos; });
}

}  // namespace

WindowRendererChoice chooseWindowRenderer(const WindowRendererFacts& facts) {
    const std::string renderer = "\"" + facts.rendererName + "\"";
    // Comes first so that a request by name wins even over a CPU rasteriser; case is ignored. If
    // SDL made another renderer than the one requested, the checks below decide.
    if (!facts.requested.empty() && lowerCase(facts.requested) == lowerCase(facts.rendererName))
        return {false, "the window draws through the renderer " + renderer + ", as SDL_RENDER_DRIVER asks"};
    // useSoftware stays false here because there is nothing to change to.
    if (facts.flags & SDL_RENDERER_SOFTWARE)
        return {false, "the window draws through SDL's software renderer, the one SDL made for it"};
    if (rasterisesInSoftware(facts.glRenderer))
        return {true, "the window draws through SDL's software renderer: the accelerated one, " + renderer +
                          ", rasterises on the CPU (" + facts.glRenderer + ")"};
    if (facts.glRenderer.empty()) return {false, "the window draws through the accelerated renderer " + renderer};
    return {false, "the window draws through the accelerated renderer " + renderer + " (" + facts.glRenderer + ")"};
}

}  // namespace engine
