/*
 * Builds the icon and number pair in the parent's own coordinates and reports where the number
 * ends, so a caller can append more text there.
 */
#include "Scenes/Team/PriceTag.h"

#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"

PriceTag PriceTag::add(engine::Node* parent, engine::Vec2 spot, const std::string& iconFile,
                       const std::string& numberText, int z, const Look& look) {
    PriceTag tag;
    if (!parent) return tag;
    engine::ui::ImageView* icon = engine::ui::ImageView::create(iconFile);
    engine::Label* number = engine::Label::createWithBMFont(kFont, numberText, engine::TextHAlignment::Left);
    if (!icon || !number) return tag;
    const float iconWidth = icon->getContentSize().width;
    const float total = kIconScale * iconWidth + number->getContentSize().width + look.trailingWidth;
    icon->setAnchorPoint({0, 0.5f});
    icon->setScale(kIconScale);
    icon->setPosition(spot.x - total / 2, spot.y - look.iconDrop);
    number->setAnchorPoint({0, 0.5f});
    // Counts from the icon's unscaled width: a 50-point icon is drawn 40 wide, so with a shift of
    // 0 the number begins 10 points past its drawn edge.
    number->setPosition(icon->getPositionX() + iconWidth - look.numberShift, spot.y);
    parent->addChild(icon, z);
    parent->addChild(number, z);
    tag.icon = icon;
    tag.number = number;
    return tag;
}

float PriceTag::numberEnd() const {
    return number ? number->getPositionX() + number->getContentSize().width : 0;
}
