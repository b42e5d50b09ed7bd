/*
 * Shows one picture through a child renderer, which is a plain sprite or, with nine-slice on, one
 * that stretches. A new picture or a change of mode drops the old renderer and builds another from
 * the stored fields, while a size change only adjusts the one at hand. If no frame can be loaded
 * there is no renderer and the widget keeps its size.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PictureLoader.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return createObject<ImageView>();
}

ImageView* ImageView::create(const std::string& picture, bool isFrame) {
    ImageView* v = create();
    if (v) v->loadTexture(picture, isFrame);
    return v;
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

bool ImageView::init() {
    return Widget::init();
}

void ImageView::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const ImageView*>(original);
    picture_ = o->picture_;
    isFrame_ = o->isFrame_;
    nineSlice_ = o->nineSlice_;
    capInsets_ = o->capInsets_;
    rebuild();
    // This comes last because the rebuild gives a plain picture its own size, overwriting whatever
    // was set before.
    setContentSize(o->getContentSize());
}

void ImageView::loadTexture(const std::string& picture, bool isFrame) {
    picture_ = picture;
    isFrame_ = isFrame;
    rebuild();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (nineSlice_ == enabled) return;
    nineSlice_ = enabled;
    Size keep = getContentSize();
    rebuild();
    if (nineSlice_) setContentSize(keep);
}

void ImageView::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    // Without a nine-slice renderer the insets are only stored, and the next rebuild that makes
    // one passes them in.
    if (auto* n = dynamic_cast<NineSliceSprite*>(renderer_)) n->setCapInsets(capInsets);
}

void ImageView::rebuild() {
    if (renderer_) {
        renderer_->removeFromParent();
        renderer_ = nullptr;
    }
    SpriteFrame* frame = PictureLoader::load(picture_, isFrame_);
    if (!frame) return;
    if (nineSlice_)
        renderer_ = NineSliceSprite::createWithSpriteFrame(frame, capInsets_);
    else
        renderer_ = Sprite::createWithSpriteFrame(frame);
    if (!renderer_) return;
    Node::addChild(renderer_, kRendererZ);
    // A nine-slice keeps a size it already has: a 40x40 picture in a 200x60 widget stays 200x60. A
    // plain picture, or a nine-slice with no size yet, takes 40x40.
    Widget::setContentSize(nineSlice_ && getContentSize() != Size() ? getContentSize() : frame->getOriginalSize());
    setContentSize(getContentSize());
}

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (!renderer_) return;
    if (nineSlice_) renderer_->setContentSize(size);
    renderer_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace engine::ui
