/*
 * Holds the process-wide pointer to the registered application and the surface attributes, which
 * are kept apart from any application object and read when Surface::open makes a window.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Application* gInstance = nullptr;
SurfaceAttributes gSurfaceAttributes;

}  // namespace

Application::Application() {
    if (gInstance) {
        log("application: a second application object was created; the first stays registered");
        return;
    }
    gInstance = this;
}

Application::~Application() {
    // An unregistered second object must not clear the first one's registration.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() {
    return gInstance;
}

void Application::setSurfaceAttributes(const SurfaceAttributes& attributes) {
    gSurfaceAttributes = attributes;
}

const SurfaceAttributes& Application::getSurfaceAttributes() {
    return gSurfaceAttributes;
}

}  // namespace engine
