#pragma once

namespace engine {
class Label;
}

/// How the pet draw shows an item of its table, on the reel's cards and on the prize
/// card: its picture and, on the reel, the card's rarity frame and badge.
struct DrawPrizeLook {
    static constexpr float kPetScale = 0.5f;       ///< pets' pictures on both cards
    static constexpr float kReelItemScale = 0.7f;  ///< money and props on the reel

    int item;
    const char* picture;
    bool isFrame;           ///< a frame of the prop sheet ("pictures/GameProps.plist"), else a file
    const char* reelFrame;  ///< the card's frame picture; null keeps the card layout's
    const char* reelBadge;  ///< the card's badge; null keeps the layout's, "" hides it

    bool isPet() const;
    /// The look of an item, or null for an item the draw does not know.
    static const DrawPrizeLook* find(int item);
    /// Pets: 140001..140009.
    static bool isPetItem(int item);
    /// The pet's index in the profile (140009 - id).
    static int petIndexOf(int petItem);
    /// A prize's count, "x%d" in the cards' number font, left-aligned; null when the font is missing.
    static engine::Label* countLabel(int number);
};
