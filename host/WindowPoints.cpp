/*
 * Maps window pixels back to design points, undoing the scale, the centring and the flip of y.
 */
#include "host/WindowPoints.h"

#include <algorithm>

engine::Vec2 windowPixelToDesign(const engine::Vec2& pixel, const engine::Size& framePixels,
                                 const engine::Size& visibleDesign) {
    if (visibleDesign.width <= 0 || visibleDesign.height <= 0) return {pixel.x, framePixels.height - pixel.y};
    float scale = std::min(framePixels.width / visibleDesign.width, framePixels.height / visibleDesign.height);
    // The spare pixels are split evenly: 1000x640 pixels over 480x320 points give scale 2 and
    // offsetX 20, so pixel (20, 0) becomes (0, 320).
    float offsetX = (framePixels.width - visibleDesign.width * scale) / 2;
    float offsetY = (framePixels.height - visibleDesign.height * scale) / 2;
    return {(pixel.x - offsetX) / scale, (framePixels.height - pixel.y - offsetY) / scale};
}
