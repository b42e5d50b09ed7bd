/*
 * Checks the two pieces of global state behind the application class: which instance is
 * registered, and which surface attributes are stored. The do-nothing subclass exists so that
 * instances can be made and destroyed at will, without a main loop.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class NoopApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Application, TheFirstInstanceIsTheOneRegisteredUntilItGoes) {
    // Needs a process in which no other application object is alive.
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    auto first = std::make_unique<NoopApp>();
    EXPECT_EQ(engine::Application::getInstance(), first.get());
    {
        NoopApp second;  // logged, not registered
        EXPECT_EQ(engine::Application::getInstance(), first.get());
    }
    EXPECT_EQ(engine::Application::getInstance(), first.get()) << "the second one's end leaves the first";
    first.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    // The place is free again, so a later instance can register.
    NoopApp next;
    EXPECT_EQ(engine::Application::getInstance(), &next);
}

TEST(Application, SurfaceAttributesAreKept) {
    engine::SurfaceAttributes attributes;
    attributes.alpha = 0;
    attributes.depth = 16;
    attributes.stencil = 0;
    engine::Application::setSurfaceAttributes(attributes);
    EXPECT_EQ(engine::Application::getSurfaceAttributes().alpha, 0);
    EXPECT_EQ(engine::Application::getSurfaceAttributes().depth, 16);
    EXPECT_EQ(engine::Application::getSurfaceAttributes().red, 8);
    // Default attributes bring stencil back to 8 and keep the values above from reaching later
    // tests.
    engine::Application::setSurfaceAttributes({});
    EXPECT_EQ(engine::Application::getSurfaceAttributes().stencil, 8);
}

}  // namespace
