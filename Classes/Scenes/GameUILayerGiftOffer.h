#pragma once

#include "engine/scene/Scene.h"

/// The HUD's presentation of a run's offer (offer 2: package 250001, offer 4:
/// package 250003, offer 5: the revive pack): a dimmed screen with the offer's name
/// and goods and two buttons. Taking grants the offer, declining carries the run's offer flow on as
/// the grant would, without the goods; either way the dialog closes. Swallows every
/// touch while shown.
class GameUILayerGiftOffer : public engine::LayerColor {
public:
    static constexpr int kZ = 200;  ///< on the HUD, above its widgets and markers

    /// Null for an offer other than 2, 4 and 5, or when building fails.
    static GameUILayerGiftOffer* create(int offer);
    using engine::LayerColor::init;
    bool init(int offer);

    /// The two answers, as the buttons give them.
    void take();
    void decline();

    int getOffer() const { return offer; }

private:
    int offer = 0;
};
