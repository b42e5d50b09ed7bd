#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
namespace ui {
class ImageView;
}
}  // namespace engine

/// A price on the team screens: a currency icon (scaled 0.8) and its number in the
/// price font, both anchored at their left middle and centred together on a spot.
struct PriceTag {
    static constexpr const char* kCoinIcon = "UI/UI/roleSceneContent_jinbi.png";
    static constexpr const char* kDiamondIcon = "UI/UI/common_zuanshi.png";
    static constexpr const char* kFont = "fonts/number7.fnt";
    static constexpr float kIconScale = 0.8f;

    struct Look {
        float numberShift = 0;    ///< points the number moves left from the icon's unscaled right end
        float iconDrop = 0;       ///< points the icon sits below the spot
        float trailingWidth = 0;  ///< width of what the caller puts after the number, centred with the pair
    };

    /// Adds the pair to `parent` at `z`; both null when a part cannot be made (nothing is added).
    static PriceTag add(engine::Node* parent, engine::Vec2 spot, const std::string& icon, const std::string& number,
                        int z, const Look& look);
    /// Where the number ends, in the parent: what follows it starts from here.
    float numberEnd() const;

    engine::ui::ImageView* icon = nullptr;
    engine::Label* number = nullptr;
};
