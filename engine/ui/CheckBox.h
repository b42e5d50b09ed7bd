#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

enum class CheckBoxEventType { Selected = 0, Unselected = 1 };

/// A box with a tick. A release inside toggles it and reports the new state;
/// `setSelected` from code changes the look only and reports nothing.
class CheckBox : public Widget {
public:
    using EventCallback = std::function<void(Ref* sender, CheckBoxEventType type)>;
    static CheckBox* create();
    static CheckBox* create(const std::string& box, const std::string& tick, bool isFrame = false);
    bool init() override;

    void loadTextures(const std::string& box, const std::string& tick, bool isFrame = false);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }
    /// The box and the tick stay centred (a box without its picture keeps the size it is given).
    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;

private:
    std::string box_, tick_;
    bool isFrame_ = false;
    bool selected_ = false;
    Sprite* boxSprite_ = nullptr;
    Sprite* tickSprite_ = nullptr;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
