#pragma once

#include <string>

#include "engine/scene/Scene.h"

/// The shared modal dialog: a dimmed screen holding a text and a confirm button
/// that closes it; it swallows every touch while shown. The caller adds it to a scene.
class PopLayer : public engine::LayerColor {
public:
    /// Kinds the callers pass; the tutorial kinds show their text like a message for now.
    enum PopKind {
        kMessage = -1,
        kGuideReward = 201,
        kGuidePause = 202,
    };
    /// `a` and `b` are the kind's two numbers (-1 when unused). Null when building fails.
    static PopLayer* create(const std::string& text, const int& kind, const int& a, const int& b);
    using engine::LayerColor::init;
    bool init(const std::string& text, const int& kind, const int& a, const int& b);

    int getKind() const { return kind; }

private:
    int kind = kMessage;
};
