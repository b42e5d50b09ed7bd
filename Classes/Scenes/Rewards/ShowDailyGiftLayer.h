#pragma once

#include "Scenes/Rewards/RewardCardLayer.h"

/// The daily reward card, shown on the login gift after today's claim (already granted
/// and saved): its button closes the login gift and the card with it.
class ShowDailyGiftLayer : public RewardCardLayer {
public:
    static ShowDailyGiftLayer* create(int id, int count);

protected:
    ShowDailyGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    const char* captionKey() const override { return "confirm_1"; }
    Face faceOf(int id) const override;
    bool showsCount(int count) const override { return count > 1; }
    void buttonReleased() override;
    /// The reward is granted already: the key closes as the button does.
    void onBackKey() override { buttonReleased(); }
};
