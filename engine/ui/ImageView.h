#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A picture (file or sprite frame). Without nine-slice its content size is the
/// picture's; with nine-slice the picture stretches to the content size, the
/// corners given by the cap insets keeping their size.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& picture, bool isFrame = false);
    bool init() override;

    void loadTexture(const std::string& picture, bool isFrame = false);
    const std::string& getPicture() const { return picture_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return nineSlice_; }
    /// Picture pixels from its top-left corner (see NineSliceSprite).
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;

private:
    void rebuild();

    std::string picture_;
    bool isFrame_ = false;
    bool nineSlice_ = false;
    Rect capInsets_;
    Node* renderer_ = nullptr;
};

}  // namespace engine::ui
