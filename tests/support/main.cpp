#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/FileUtils.h"

int main(int argc, char** argv) {
    // Tests never need a display or a sound device, and read the packaged data of this tree.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ANIMALRUN_RESOURCES", ANIMALRUN_SOURCE_DIR "/Resources", 0);
    engine::FileUtils::getInstance()->useResourcesVariable("ANIMALRUN_RESOURCES");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
