#pragma once

#include "Data/ItemRecords.h"
#include "Scenes/Shared/ModalLayer.h"

/// The pet draw's prize card. Created with the winning row of the draw table, it grants
/// that row at once (a pet becomes owned; coins, diamonds and props are added), saves,
/// and shows the prize: a pet's card turns over to its description and bonuses, a coin
/// or prop card shows the count. Continue closes the card for another pull; return also
/// closes the draw screen. Its buttons wait for the entrance; at the tutorial's prize
/// step it then points at the return button.
class ShowGiftLayer : public ModalLayer {
public:
    static constexpr int kContinueTag = 0;
    static constexpr int kReturnTag = 1;
    static constexpr int kGuideZ = 125;
    static constexpr const char* kLayoutFile = "UI/petget.json";
    static constexpr const char* kFrontFile = "UI/petgetContent.json";
    static constexpr const char* kBackFile = "UI/petgetContent_0.json";

    /// Grants row `drawIndex` (1..23) of the draw table; null when the layer cannot be made.
    static ShowGiftLayer* create(int drawIndex);
    using engine::LayerColor::init;
    bool init(int drawIndex);
    void onExit() override;

    /// The tutorial's prize step, at the end of the entrance.
    void showGuideLayer();
    /// Turns the card: the hint button and both faces' turn buttons.
    void ClickMe(engine::Ref* sender, engine::ui::TouchEventType type);
    void flipToNagetive();
    void flipToPositive();
    /// The continue and return buttons.
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    int getDrawIndex() const { return drawIndex; }
    const GiftData& getGift() const { return gift; }
    bool areButtonsEnabled() const { return isReady(); }
    bool isFrontShowing() const { return frontShowing; }
    engine::ui::Widget* getCardFront() const { return cardFront; }
    engine::ui::Widget* getCardBack() const { return cardBack; }

protected:
    ShowGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    /// As the continue button, once the buttons have come on: the prize is granted
    /// already, and the draw stays for another pull.
    void onBackKey() override;
    /// Without its layout the card closes (the prize is granted all the same); at the
    /// tutorial's prize step it does what the step's tap on the return button does, so
    /// that the tutorial goes on.
    void leaveWithoutLayout() override;

private:
    void grant();
    void buildButtons();
    void buildFaces();
    void showItem();
    void showPet();
    /// The continue or return button's work. The card may be gone afterwards.
    void leave(int buttonTag);
    engine::ui::Widget* loadFace(const char* file, engine::ui::Widget* holder);

    int drawIndex = 0;
    GiftData gift;
    engine::ui::Widget* cardFront = nullptr;
    engine::ui::Widget* cardBack = nullptr;
    bool frontShowing = true;
};
