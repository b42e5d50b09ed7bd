/*
 * Creates an offscreen renderer and attaches it to the shared director, which gets a plain pointer
 * while this object keeps ownership.
 */
#include "tests/support/HeadlessRenderer.h"

#include <cstdio>
#include <cstdlib>

HeadlessRenderer::HeadlessRenderer(int pixelWidth, int pixelHeight, engine::Size design,
                                   engine::ResolutionPolicy policy)
    : renderer_(engine::SdlRenderer::createHeadless(pixelWidth, pixelHeight)) {
    if (!renderer_) {
        std::fprintf(stderr, "HeadlessRenderer: no offscreen renderer of %dx%d pixels\n", pixelWidth, pixelHeight);
        std::abort();  // nothing a render test could check without it
    }
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(renderer_.get());
    director->setFrameSize(engine::Size(float(pixelWidth), float(pixelHeight)));
    director->setDesignResolutionSize(design, policy);
    // Comes last, because the visible size depends on the frame size and design resolution set
    // above.
    renderer_->setProjection(director->getVisibleSize(), director->getFrameSize());
}

HeadlessRenderer::HeadlessRenderer(int pixelWidth, int pixelHeight)
    : HeadlessRenderer(pixelWidth, pixelHeight, engine::Size(float(pixelWidth), float(pixelHeight))) {}

HeadlessRenderer::~HeadlessRenderer() {
    engine::Director* director = engine::Director::getInstance();
    // The renderer is freed right after this body, so the director must let go of it; another one
    // attached since then stays.
    if (director->getRenderer() == renderer_.get()) director->setRenderer(nullptr);
}
