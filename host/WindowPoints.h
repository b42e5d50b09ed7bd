#pragma once

#include "engine/base/Types.h"

/// Design point (y up) under a window pixel (top-left origin), for a surface of
/// `framePixels` that shows `visibleDesign` points: the inverse of the renderer's
/// uniform, centred mapping.
engine::Vec2 windowPixelToDesign(const engine::Vec2& pixel, const engine::Size& framePixels,
                                 const engine::Size& visibleDesign);
