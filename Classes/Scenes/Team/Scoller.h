#pragma once

#include <vector>

#include "Data/DBManager.h"
#include "Data/ItemRecords.h"
#include "engine/scene/Node.h"

class DrawPetLayer;

namespace engine {
class ClippingNode;
namespace ui {
class Widget;
}
}  // namespace engine

/// The pet draw's card reel: a vertical strip of cards, one for each row of the draw
/// table whose prize can still be won, seen through a window. A pull spins it; after
/// 0.5 s it rolls 1..250, takes the first card whose row holds the roll, spins on until
/// that card is a whole slow-down away from the winning line, slows down, creeps onto
/// the line and hands the row's number to the draw screen. It decides the prize and
/// grants nothing.
///
/// The strip keeps its spacing: a card that leaves the window at the bottom goes to the
/// top of the strip. A pet owned cannot be won (a roll that lands on it is rolled
/// again); the card of a pet won on this screen leaves the strip as it passes below
/// the window. Ownership is read once, when the strip is built, and then kept by the
/// reel, which knows every pet it hands over.
class Scoller : public engine::Node {
public:
    static constexpr int kRollMax = 250;  ///< rolls are 1..250
    static constexpr int kTutorialRoll = 218;
    static constexpr int kTableRows = 23;
    static constexpr float kRestY = -11;    ///< the winner's centre at rest, in the window's space
    static constexpr float kSpinStep = 30;  ///< points per frame at full speed
    static constexpr float kRollDelay = 0.5f;
    static constexpr float kSlowDecay = 0.2f;  ///< points per frame, every frame of the slow-down
    static constexpr float kSlowFloor = 10;
    static constexpr float kAlignStep = 0.8f;
    static constexpr const char* kCardLayout = "UI/petchouqu_0.json";
    static constexpr const char* kWindowPicture = "UI/UI/petchouqutiao_xkdi.png";

    enum class Phase { Idle, Spinning, Approaching, Slowing, Aligning };

    /// Null when the building fails (the window's picture cannot be loaded).
    static Scoller* create();
    bool init() override;

    void setDrawPetLayer(DrawPetLayer* layer) { drawPetLayer = layer; }
    /// Starts a pull. False, and nothing moves, when no card on the reel can be won.
    bool startRotate();
    /// The free spin and the approach, each frame while the strip runs at full speed.
    void update(float dt) override;
    /// The slow-down, every frame.
    void correctCards(float dt);
    /// The last points onto the winning line, every frame; then the prize is handed over.
    void correcrMovement(float dt);

    Phase getPhase() const { return phase; }
    /// The strip's cards in reel order.
    size_t getCardCount() const { return cards.size(); }
    engine::ui::Widget* getCard(size_t slot) const { return cards[slot].widget; }
    /// The draw-table row (1..23) of a card.
    int getCardIndex(size_t slot) const { return cards[slot].row + 1; }
    /// The winning card's place in the strip (valid once a winner is chosen).
    size_t getWinnerSlot() const { return winnerSlot; }
    engine::ClippingNode* getWindow() const { return window; }

private:
    struct Card {
        engine::ui::Widget* widget;  ///< child of the window
        int row;                     ///< 0-based row of the draw table
        GiftData gift;
    };

    void buildStrip();
    void styleCard(engine::ui::Widget* card, const GiftData& gift) const;
    bool ownedPet(const Card& card) const;
    bool winnable(const Card& card) const;
    /// The card that holds the roll, or -1; prefers the earliest in reel order.
    int cardHolding(int roll) const;
    int nextRoll() const;
    /// Moves the strip down by `step`; cards below the window go to its top, or leave
    /// the strip when `dropOwned` and their pet is owned.
    void moveStrip(float step, bool dropOwned);
    float stripLength() const;
    /// Only the cards the window shows are drawn.
    void showCardsInWindow();
    void chooseWinner(int slot);
    void handOver();

    DrawPetLayer* drawPetLayer = nullptr;  ///< the screen holding the reel
    engine::ClippingNode* window = nullptr;
    std::vector<Card> cards;
    bool petOwned[DBManager::kPetCount] = {};  ///< by pet index; read when the strip is built
    Phase phase = Phase::Idle;
    float spinTime = 0;
    float alignDistance = 0;
    int drawRoll = -1;  ///< the roll, then the winner's row number, -1 between draws
    size_t winnerSlot = 0;
    float slowSpeed = 0;
    double travelLeft = 0;  ///< points the winner still moves down before it rests
};
