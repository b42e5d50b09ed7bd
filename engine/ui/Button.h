#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace engine::ui {

/// A pressable picture with an optional title. It shows the pressed picture
/// while held inside, the disabled picture when disabled or not bright, and
/// the normal picture otherwise (a missing pressed or disabled picture falls
/// back to the normal one). Its content size follows the normal picture.
class Button : public Widget {
public:
    static Button* create();
    /// Pictures are files, or sprite frame names when `isFrame`; "" means none.
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          bool isFrame = false);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      bool isFrame = false);
    void loadTextureNormal(const std::string& picture, bool isFrame = false);
    void loadTexturePressed(const std::string& picture, bool isFrame = false);
    void loadTextureDisabled(const std::string& picture, bool isFrame = false);
    const std::string& getNormalPicture() const { return pictures_[0].name; }
    const std::string& getPressedPicture() const { return pictures_[1].name; }
    const std::string& getDisabledPicture() const { return pictures_[2].name; }

    /// System-font title centred on the button.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return title_; }
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float points);
    float getTitleFontSize() const { return titleSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }

    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;
    void onLookChanged() override;

private:
    struct Picture {
        std::string name;
        bool isFrame = false;
        RefPtr<SpriteFrame> frame;
    };
    void loadPicture(int which, const std::string& picture, bool isFrame);
    void updateTitle();

    Picture pictures_[3];  // normal, pressed, disabled
    Sprite* sprite_ = nullptr;
    Label* titleLabel_ = nullptr;
    std::string title_;
    std::string titleFont_;
    float titleSize_ = 24;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace engine::ui
