#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// A bar picture shown up to a percent of its width, growing from the left
/// (Direction::Left) or from the right (Direction::Right).
class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };
    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, bool isFrame = false, float percent = 100);
    bool init() override;

    void loadTexture(const std::string& picture, bool isFrame = false);
    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;

private:
    void refresh();

    std::string picture_;
    bool isFrame_ = false;
    RefPtr<SpriteFrame> frame_;
    float percent_ = 100;
    Direction direction_ = Direction::Left;
    Sprite* sprite_ = nullptr;
};

}  // namespace engine::ui
