#pragma once

#include <string>

#include "engine/scene/Scene.h"

/// The tutorial overlay: dims the screen around a touch-through area and shows a
/// hint text; a touch ends the hint. The picture and the two factors are accepted
/// and not used.
class GuideTouchLayer : public engine::Layer {
public:
    enum GuideKind {
        kRunTap = 1,
        kRunHold = 2,
        kRunHint = 4,
        kPanelTour = 5,
        kBubble = 6,
    };
    static GuideTouchLayer* create(const int& guideKind, const engine::Rect& touchArea, const engine::Vec2& anchor,
                                   const std::string& picture, const std::string& textKey, const float& factorX,
                                   const float& factorY, const int& guideVariant);
    using engine::Layer::init;
    bool init(const int& guideKind, const engine::Rect& touchArea, const engine::Vec2& anchor,
              const std::string& picture, const std::string& textKey, const float& factorX, const float& factorY,
              const int& guideVariant);

    /// The start-prop hint was answered: the tutorial is finished ("GUIDE_KEY" 100) and the overlay goes.
    void propCallBack();

    int getGuideKind() const { return guideKind; }
    int getGuideVariant() const { return guideVariant; }
    const engine::Rect& getTouchArea() const { return touchArea; }

private:
    int guideKind = 0;
    int guideVariant = 0;
    engine::Rect touchArea;
};
