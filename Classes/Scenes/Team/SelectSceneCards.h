#pragma once

#include <string>

#include "Scenes/Shared/Caption.h"
#include "Scenes/Team/PriceTag.h"

namespace engine {
class Label;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

/// The look the team screen's cards and its level-up dialog share: the tags of what they
/// add to a card, their texts, level numbers, centred captions and prices.
struct SelectSceneCards {
    // Tags of the nodes added to a card.
    static constexpr int kNameTag = 100;
    static constexpr int kLevelTag = 101;
    static constexpr int kTextTag = 102;
    static constexpr int kPriceNumberTag = 103;
    static constexpr int kPriceIconTag = 104;

    static constexpr float kRoleTextWidth = 154;  ///< points
    static constexpr float kSkillTextWidth = 165;
    static constexpr float kBonusTextWidth = 174;
    static constexpr PriceTag::Look kCardPrice{2, 2, 0};

    /// A card's small text hanging from the spot's place (anchor top left), on the spot's
    /// parent at `z` with the text tag; null when the spot is missing.
    static engine::Label* addCardText(engine::Node* spot, const std::string& text, float width, int z = 3,
                                      engine::Vec2 offset = {});
    /// A level in the level font, anchored at its left middle, scaled 0.9.
    static engine::Label* levelNumber(int level);
    /// The x of a marker's right end as the cards measure it: its x plus its width.
    static float rightEdge(const engine::Node* marker);
    /// A caption in the middle of a button (a child of it, z 3).
    static engine::Label* captionCentre(engine::Node* button, const std::string& text, const CaptionStyle& style);
    /// Takes off a button what the screen put on it (its captions and prices); its own
    /// pictures stay.
    static void clearButton(engine::Node* button);
    /// Gives a price on a card button the tags the redraws look for.
    static void tagPrice(const PriceTag& price);
    /// The closing card of a list: its title on the plate, "info_2" under the lock.
    static void captionMoreCard(engine::ui::Widget* card, const char* panel, const char* plate, const char* lock,
                                const char* titleKey, const char* file);
    /// A role's running animation: its file and armature name, by role index (0..8).
    struct RoleAnimation {
        const char* file;
        const char* armature;
    };
    static const RoleAnimation& roleAnimation(int roleIndex);
};
