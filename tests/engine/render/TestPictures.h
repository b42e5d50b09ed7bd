#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/TempFolder.h"

/// Pictures and data files written by a test into its own temporary folder.
class TestFolder : public TempFolder {
public:
    /// Writes a PNG whose pixel (x, y) (top-left origin) is `colorAt(x, y)`; returns its full path.
    std::string writePng(const std::string& name, int width, int height,
                         const std::function<engine::Color4B(int x, int y)>& colorAt) const;
    /// A PNG of one colour.
    std::string writeSolidPng(const std::string& name, int width, int height, engine::Color4B color) const;
};

/// Engine fixture that also empties the picture caches before and after each test.
class RenderTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void clearCaches();

    TestFolder files;
};

/// Colours compared channel by channel within `tolerance`.
::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 2);

inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
