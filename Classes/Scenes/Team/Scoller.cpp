/*
 * Lays out the draw table's prizes as a looping strip and runs a pull through its phases.
 * startRotate schedules update, which spins, rolls and approaches; correctCards then brakes,
 * correcrMovement settles the winner, and handOver returns to Idle and tells the draw layer. One
 * callback moves the strip at a time, so each stops before the next is scheduled. winnerSlot is an
 * index into cards, so no card may be removed between the choice of a winner and the end of the
 * pull.
 */
#include "Scenes/Team/Scoller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/DrawPrizeLook.h"
#include "Services/GameClock.h"
#include "Services/RandomSource.h"
#include "engine/base/Log.h"
#include "engine/clip/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

constexpr engine::Vec2 kWindowPlace{81, 100};  // the window's centre in the reel
// Thirty steps of 1/60 s can sum to just under 0.5; without this margin the roll could come a
// frame late.
constexpr float kTimeTolerance = 1e-5f;        // seconds: frame steps summed in floats
constexpr float kFirstCardY = -9;
constexpr int kCountZ = 255;
constexpr const char* kSlowKey = "reel_slow";
constexpr const char* kAlignKey = "reel_align";

float heightOf(const engine::ui::Widget* card) {
    return card->getContentSize().height;
}

/// Points the winner travels while the strip slows from full speed to the floor, frame by
/// frame as `correctCards` moves it.
double slowDownTravel() {
    // Speeds run 29.8, 29.6 and so on down to 10: about 100 frames and 1990 points. The loop must
    // repeat the arithmetic of correctCards, or braking would begin at the wrong distance.
    double travel = 0;
    for (float speed = Scoller::kSpinStep; speed > Scoller::kSlowFloor;) {
        speed = std::max(Scoller::kSlowFloor, speed - Scoller::kSlowDecay);
        travel += speed;
    }
    return travel;
}

engine::ui::ImageView* imageNamed(engine::ui::Widget* root, const char* name) {
    auto* image = dynamic_cast<engine::ui::ImageView*>(engine::ui::WidgetSearch::seekWidgetByName(root, name));
    if (!image) engine::log("%s: no image %s", Scoller::kCardLayout, name);
    return image;
}

}  // namespace

Scoller* Scoller::create() {
    return engine::createObject<Scoller>();
}

bool Scoller::init() {
    if (!Node::init()) return false;
    srand48(static_cast<long>(GameClock::now()));
    engine::Sprite* stencil = engine::Sprite::create(kWindowPicture);
    if (!stencil) return false;
    window = engine::ClippingNode::create(stencil);
    window->setAlphaThreshold(0);
    window->setAnchorPoint({0, 0});
    window->setPosition(kWindowPlace);
    addChild(window);
    buildStrip();
    return true;
}

void Scoller::buildStrip() {
    DBManager* db = DBManager::getInstance();
    // Must come before the loop, which leaves out owned pets by asking ownedPet, and that answers
    // from this copy.
    for (int i = 0; i < DBManager::kPetCount; ++i) petOwned[i] = db->getPetLockByIndex(i);
    int k = 0;
    for (int row = 0; row < kTableRows; ++row) {
        GiftData gift;
        db->getDrawGiftByIndex(row + 1, gift);
        Card card{nullptr, row, gift};
        if (ownedPet(card)) continue;
        card.widget = engine::ui::LayoutReader::widgetFromFile(kCardLayout);
        if (!card.widget) continue;  // logged by the reader
        styleCard(card.widget, gift);
        card.widget->setAnchorPoint({0.5f, 0.5f});
        // k counts placed cards, not table rows, so a skipped row leaves no gap. With cards 200
        // high the centres are -9, 191, 391.
        card.widget->setPosition(0, k * heightOf(card.widget) + kFirstCardY);
        ++k;
        window->addChild(card.widget);
        cards.push_back(card);
    }
    showCardsInWindow();
}

void Scoller::styleCard(engine::ui::Widget* card, const GiftData& gift) const {
    const DrawPrizeLook* look = DrawPrizeLook::find(gift.item);
    if (!look) return;  // the layout's card
    engine::ui::ImageView* frame = imageNamed(card, "card_1");
    engine::ui::ImageView* badge = imageNamed(card, "cark_s");
    engine::ui::ImageView* picture = imageNamed(card, "Image_14");
    if (frame && look->reelFrame) frame->loadTexture(look->reelFrame);
    if (badge && look->reelBadge) {
        // A null name keeps the layout's badge; an empty one hides it.
        if (*look->reelBadge)
            badge->loadTexture(look->reelBadge);
        else
            badge->setVisible(false);
    }
    if (picture) {
        picture->loadTexture(look->picture, look->isFrame);
        picture->setScale(look->isPet() ? DrawPrizeLook::kPetScale : DrawPrizeLook::kReelItemScale);
    }
    if (look->isPet()) return;
    engine::Node* place = engine::ui::WidgetSearch::seekWidgetByName(card, "Label_12");
    engine::Label* count = place ? DrawPrizeLook::countLabel(gift.number) : nullptr;
    if (!count) return;
    count->setPosition(place->getPosition());
    card->addChild(count, kCountZ);
}

bool Scoller::ownedPet(const Card& card) const {
    return DrawPrizeLook::isPetItem(card.gift.item) && petOwned[DrawPrizeLook::petIndexOf(card.gift.item)];
}

bool Scoller::winnable(const Card& card) const {
    const GiftData& g = card.gift;
    // The range must be in order and overlap 1..250: 240..260 can be won by rolls 240 to 250,
    // while 251..260 or 5..4 cannot.
    return !ownedPet(card) && g.lower <= g.upper && g.lower <= kRollMax && g.upper >= 1;
}

int Scoller::cardHolding(int roll) const {
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        const GiftData& g = cards[slot].gift;
        if (winnable(cards[slot]) && g.lower <= roll && roll <= g.upper) return static_cast<int>(slot);
    }
    return -1;
}

bool Scoller::startRotate() {
    bool anyWinnable = false;
    for (const Card& card : cards) anyWinnable = anyWinnable || winnable(card);
    // Spinning ends only when a roll finds a card, so without this check the reel could turn
    // forever.
    if (!anyWinnable) {
        engine::log("Scoller: no card on the reel can be won");
        return false;
    }
    phase = Phase::Spinning;
    spinTime = 0;
    scheduleUpdate();
    return true;
}

int Scoller::nextRoll() const {
    // The tutorial's prize is scripted; a player who owns that pet already draws freely.
    if (GuideProgress::rollScriptedDraw() && cardHolding(kTutorialRoll) >= 0) return kTutorialRoll;
    return static_cast<int>(RandomSource::next() % kRollMax) + 1;
}

void Scoller::update(float dt) {
    spinTime += dt;
    if (phase == Phase::Approaching) {
        // Full speed lasts while another whole step still leaves room to brake: with a slow-down
        // of 1990, 2020 points left allow a step and 2019 do not.
        if (travelLeft - kSpinStep >= slowDownTravel()) {
            moveStrip(kSpinStep, false);
            travelLeft -= kSpinStep;
            return;
        }
        phase = Phase::Slowing;
        slowSpeed = kSpinStep;
        unscheduleUpdate();
        schedule([this](float t) { correctCards(t); }, kSlowKey);
        return;
    }
    if (spinTime >= kRollDelay - kTimeTolerance) {
        drawRoll = nextRoll();
        int slot = cardHolding(drawRoll);
        if (slot >= 0) {
            chooseWinner(slot);
            return;
        }
    }
    // Owned cards may leave only here, before a winner is chosen; a later erase would shift the
    // slots and winnerSlot could name another card. A roll that found no card also lands here and
    // is repeated next frame.
    moveStrip(kSpinStep, true);
}

void Scoller::chooseWinner(int slot) {
    winnerSlot = static_cast<size_t>(slot);
    // From here drawRoll holds the 1-based table row, no longer the roll.
    drawRoll = cards[winnerSlot].row + 1;
    phase = Phase::Approaching;
    // Travel down to the winning line, round the strip as often as the slow-down needs.
    const double length = stripLength();
    // Whole turns bring the winner back to the same place, so they can be added freely. With a
    // strip of 2000 and a slow-down of 1990, a winner at 289 is 300 above the line and travels
    // 2300.
    double travel = std::fmod(cards[winnerSlot].widget->getPositionY() - kRestY, length);
    if (travel < 0) travel += length;
    const double slowDown = slowDownTravel();
    while (travel < slowDown) travel += length;
    travelLeft = travel;
}

void Scoller::correctCards(float) {
    // Braking ends when the next step would pass the line: at the floor of 10, 25 points left
    // become 15, then 5, which the alignment covers.
    if (travelLeft < std::max(slowSpeed - kSlowDecay, kSlowFloor)) {
        const double length = stripLength();
        double distance = kRestY - cards[winnerSlot].widget->getPositionY();
        distance -= length * std::round(distance / length);  // the short way along the strip
        alignDistance = static_cast<float>(distance);
        phase = Phase::Aligning;
        unschedule(kSlowKey);
        schedule([this](float t) { correcrMovement(t); }, kAlignKey);
        return;
    }
    slowSpeed = std::max(kSlowFloor, slowSpeed - kSlowDecay);
    moveStrip(slowSpeed, false);
    travelLeft -= slowSpeed;
}

void Scoller::correcrMovement(float) {
    if (alignDistance == 0) {
        handOver();
        return;
    }
    if (std::fabs(alignDistance) < 1) {
        alignDistance = 0;  // close enough: the last fraction of a point is not travelled
        return;
    }
    // alignDistance is the signed way still to go, negative when the winner must move down. From
    // -2 it goes to -1.2, then -0.4, which is dropped, and the frame after that hands over. The
    // step is shorter than the 1-point cut-off, so it cannot swing past zero.
    const float step = alignDistance > 0 ? -kAlignStep : kAlignStep;
    alignDistance += step;
    for (const Card& card : cards) card.widget->setPositionY(card.widget->getPositionY() - step);
    showCardsInWindow();
}

void Scoller::handOver() {
    // Copied first because the state is reset before the draw layer is called, which therefore
    // finds the reel idle.
    const int drawIndex = drawRoll;
    drawRoll = -1;
    phase = Phase::Idle;
    unscheduleAllCallbacks();
    // The prize card grants the winner: from now on that pet is owned.
    const int item = cards[winnerSlot].gift.item;
    if (DrawPrizeLook::isPetItem(item)) petOwned[DrawPrizeLook::petIndexOf(item)] = true;
    if (drawPetLayer) drawPetLayer->showTheGift(drawIndex);
}

float Scoller::stripLength() const {
    float length = 0;
    for (const Card& card : cards) length += heightOf(card.widget);
    return length;
}

void Scoller::moveStrip(float step, bool dropOwned) {
    float length = stripLength();
    for (size_t slot = 0; slot < cards.size();) {
        engine::ui::Widget* card = cards[slot].widget;
        const float y = card->getPositionY();
        if (y + heightOf(card) >= 0) {
            card->setPositionY(y - step);
        } else if (dropOwned && ownedPet(cards[slot])) {
            // The shorter length applies at once, so cards wrapped later close up the gap. The
            // slot is not advanced, since the next card has moved into it.
            length -= heightOf(card);
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(slot));  // stays below the window
            continue;
        } else {
            // With a strip of 2000, a 200-high card at -210 goes to 1760 on a 30-point step and
            // keeps its distance to its neighbours.
            card->setPositionY(y - step + length);  // above the card before it: the strip's top
        }
        ++slot;
    }
    showCardsInWindow();
}

void Scoller::showCardsInWindow() {
    // Cards out of the window would be drawn only to be cut away.
    const float reach = window->getStencil()->getContentSize().height / 2;
    for (const Card& card : cards) {
        const float y = card.widget->getPositionY(), half = heightOf(card.widget) / 2;
        card.widget->setVisible(y - half < reach && y + half > -reach);
    }
}
