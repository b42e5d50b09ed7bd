/*
 * Makes outlined labels and puts them over widgets of a layout. addAtNamed finds the widget and
 * passes it to addAt, which makes the label through create and adds it beside the anchor; a null
 * at any stage ends the chain with nothing added.
 */
#include "Scenes/Shared/Caption.h"

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

engine::Label* Caption::create(const std::string& text, const CaptionStyle& style) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", style.size);
    if (!label) return nullptr;
    label->setTextColor(style.text);
    label->enableOutline(style.outline, style.outlineWidth);
    return label;
}

engine::Label* Caption::addAt(engine::Node* anchor, const std::string& text, const CaptionStyle& style, int z,
                              engine::Vec2 offset) {
    if (!anchor || !anchor->getParent()) return nullptr;
    engine::Label* label = create(text, style);
    if (!label) return nullptr;
    // Label and anchor share a parent, so the position needs no conversion. It is copied once: a
    // caption does not follow an anchor that moves later.
    const engine::Vec2 at = anchor->getPosition();
    label->setPosition(at.x + offset.x, at.y + offset.y);
    anchor->getParent()->addChild(label, z);
    return label;
}

engine::Label* Caption::addAtNamed(engine::Node* root, const char* widgetName, const std::string& text,
                                   const CaptionStyle& style, int z, const char* file, engine::Vec2 offset) {
    engine::ui::Widget* anchor = root ? engine::ui::WidgetSearch::seekWidgetByName(root, widgetName) : nullptr;
    if (!anchor) {
        engine::log("%s: no widget %s", file, widgetName);
        return nullptr;
    }
    return addAt(anchor, text, style, z, offset);
}
