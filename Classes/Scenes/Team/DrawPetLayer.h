#pragma once

#include "Scenes/Shared/ModalLayer.h"

class Scoller;

/// The pet draw screen: the lottery machine over the running scene, with its lever,
/// its close button, the price of a pull and the card reel. A pull costs 30 diamonds
/// (saved with the prize); the reel picks the prize and the prize card grants it. At
/// the tutorial's lever step it points at the lever, and the tutorial's pull is free.
class DrawPetLayer : public ModalLayer {
public:
    static constexpr int kTag = 366;  ///< on the running scene; the prize card closes the screen by it
    static constexpr int kFromLobby = 0;
    static constexpr int kFromTeamScreen = 192;
    static constexpr int kLobbyZ = 125;
    static constexpr int kTeamScreenZ = 255;
    static constexpr int kPrice = 30;  ///< diamonds per pull
    static constexpr int kLeverTag = 0;
    static constexpr int kCloseTag = 1;
    static constexpr int kGuideZ = 125;
    static constexpr const char* kLayoutFile = "UI/petchouqu.json";

    /// `opener`: kFromLobby or kFromTeamScreen; the screen behaves the same for both.
    static DrawPetLayer* create(const int& opener);
    /// Opens the screen on the running scene, tagged, at its opener's z-order.
    static DrawPetLayer* open(const int& opener);
    bool init() override;
    void onExit() override;

    /// The tutorial's lever step; run once, at the end of the building.
    void showGuideLayer();
    /// The one handler of the lever and the close button.
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// The reel has stopped on `drawIndex`: the prize card opens and the buttons come back.
    void showTheGift(int drawIndex);

    Scoller* getReel() const { return reel; }
    engine::ui::Widget* getLever() const { return lever; }
    engine::ui::Widget* getCloseButton() const { return closeButton; }

protected:
    DrawPetLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    /// Closes the draw as its close button does, except while the reel spins: the pull
    /// is paid, and its prize card must come.
    void onBackKey() override;

private:
    void addLabels();
    void pullLever();
    void setButtonsTouchable(bool touchable);

    Scoller* reel = nullptr;
    engine::ui::Widget* closeButton = nullptr;
    engine::ui::Widget* lever = nullptr;
};
