/*
 * Dresses the team screen's cards: small texts, level numbers, button captions, price tags and the
 * closing card of a list. The functions hold no state of their own; what they build is handed to
 * the caller or hung on the node tree. Redraws find those nodes again in two ways, by the tags set
 * here or by layer, since clearButton takes off whatever sits at z 0 or above. The role animation
 * table is constant and looked up by role index.
 */
#include "Scenes/Team/SelectSceneCards.h"

#include <vector>

#include "Data/DBManager.h"
#include "Data/LanguageText.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

constexpr float kTextSize = 15;  // points
constexpr engine::Color4B kTextColour{88, 73, 55, 255};
constexpr const char* kLevelFont = "fonts/number7.fnt";
constexpr float kLevelScale = 0.9f;
constexpr int kCaptionZ = 3;
const CaptionStyle kMoreTitle{28, {64, 121, 175, 255}};
const CaptionStyle kComingSoon{24, {255, 255, 255, 255}, 4, {64, 121, 175, 255}};
constexpr float kTitleRaise = 3;   // points above the plate's centre
constexpr float kComingDrop = 35;  // points below the lock

// The row number is the role index, so reordering rows gives roles each other's animation. A row
// left out would compile and leave null names at the end.
const SelectSceneCards::RoleAnimation kRoleAnimations[DBManager::kRoleCount] = {
    {"Armature/bear.ExportJson", "bear"},         {"Armature/squirrel.ExportJson", "squirrel"},
    {"Armature/monkey.ExportJson", "monkey"},     {"Armature/rabbit.ExportJson", "rabbit"},
    {"Armature/Tortoise.ExportJson", "Tortoise"}, {"Armature/Halle.ExportJson", "Halle"},
    {"Armature/unicorn.ExportJson", "unicorn"},   {"Armature/gingerbrea_man.ExportJson", "gingerbrea_man"},
    {"Armature/reindeer.ExportJson", "reindeer"},
};

}  // namespace

// The spot only lends its position: the text becomes its sibling, so hiding the spot does not hide
// the text.
engine::Label* SelectSceneCards::addCardText(engine::Node* spot, const std::string& text, float width, int z,
                                             engine::Vec2 offset) {
    if (!spot || !spot->getParent()) return nullptr;
    engine::Label* label = engine::Label::createWithSystemFont(text, "", kTextSize, width);
    if (!label) return nullptr;
    // With the top left corner fixed, longer text wraps downwards from the spot.
    label->setAnchorPoint({0, 1});
    label->setTextColor(kTextColour);
    label->setPosition(spot->getPositionX() + offset.x, spot->getPositionY() + offset.y);
    label->setTag(kTextTag);
    spot->getParent()->addChild(label, z);
    return label;
}

// The label comes back without parent, place or tag; the caller sets all three.
engine::Label* SelectSceneCards::levelNumber(int level) {
    engine::Label* label = engine::Label::createWithBMFont(kLevelFont, std::to_string(level));
    if (!label) return nullptr;
    label->setAnchorPoint({0, 0.5f});
    label->setScale(kLevelScale);
    return label;
}

// Unscaled width is added to x, which assumes a marker anchored at its left: x 40 and width 25
// give 65. The marker must not be null.
float SelectSceneCards::rightEdge(const engine::Node* marker) {
    return marker->getPositionX() + marker->getContentSize().width;
}

engine::Label* SelectSceneCards::captionCentre(engine::Node* button, const std::string& text,
                                               const CaptionStyle& style) {
    engine::Label* caption = button ? Caption::create(text, style) : nullptr;
    if (!caption) return nullptr;
    const engine::Size size = button->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    button->addChild(caption, kCaptionZ);
    return caption;
}

void SelectSceneCards::clearButton(engine::Node* button) {
    if (!button) return;
    // A button draws its pictures with children far below z 0; what the screens add sits at 0 or above.
    std::vector<engine::Node*> added;
    // Collected first, because removing a child changes the list being walked.
    for (engine::Node* child : button->getChildren())
        if (child->getLocalZOrder() >= 0) added.push_back(child);
    for (engine::Node* child : added) button->removeChild(child);
}

// Icon and number are tagged independently, as either may be null.
void SelectSceneCards::tagPrice(const PriceTag& price) {
    if (price.icon) price.icon->setTag(kPriceIconTag);
    if (price.number) price.number->setTag(kPriceNumberTag);
}

void SelectSceneCards::captionMoreCard(engine::ui::Widget* card, const char* panel, const char* plate, const char* lock,
                                       const char* titleKey, const char* file) {
    engine::ui::Widget* holder = engine::ui::WidgetSearch::seekWidgetByName(card, panel);
    if (!holder) {
        engine::log("%s: no widget %s", file, panel);
        return;
    }
    Caption::addAtNamed(holder, plate, languageText(titleKey), kMoreTitle, 2, file, {0, kTitleRaise});
    Caption::addAtNamed(holder, lock, languageText("info_2"), kComingSoon, 2, file, {0, -kComingDrop});
}

// The index is not checked; it must lie in 0..8.
const SelectSceneCards::RoleAnimation& SelectSceneCards::roleAnimation(int roleIndex) {
    return kRoleAnimations[roleIndex];
}
