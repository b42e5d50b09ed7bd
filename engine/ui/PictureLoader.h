#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine::ui {

/// Widgets name pictures either as packaged files or as sprite frame names.
class PictureLoader {
public:
    /// The picture as a frame; null (logged) when missing; null without a log for "".
    static SpriteFrame* load(const std::string& name, bool isFrame);
};

}  // namespace engine::ui
