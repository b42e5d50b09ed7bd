#pragma once

#include <string>

#include "Scenes/Shared/ModalLayer.h"

/// The take-or-decline prompt of an offer: its name, its goods and two buttons.
/// Taking grants the offer through GlobalData::payReturn (offers are granted as
/// soon as they are taken); declining sends the decline code, if any (the run's
/// offers carry its offer flow on that way), and otherwise leaves everything as it
/// was. Either answer closes the prompt.
class OfferLayer : public ModalLayer {
public:
    static constexpr int kHudZ = 200;     ///< on the run's HUD, above its widgets and markers
    static constexpr int kScreenZ = 300;  ///< on a menu screen's running scene
    static constexpr const char* kLayoutFile = "UI/offer.json";

    /// Offers 1 to 11 (1 the land package, 2 to 4 the item packages, 5 the revive
    /// pack, 6 to 11 the diamond packs). Null for any other number.
    static OfferLayer* create(int offer, const std::string& declineCode = "");
    /// Shows the offer over the running scene of a menu screen.
    static void present(int offer);
    using engine::LayerColor::init;
    bool init(int offer, const std::string& declineCode);

    void take();
    void decline();

    int getOffer() const { return offer; }

protected:
    /// Without its layout the prompt answers as a decline, so the flow goes on.
    void leaveWithoutLayout() override;
    /// Declines.
    void onBackKey() override { decline(); }

private:
    int offer = 0;
    std::string declineCode;
};
