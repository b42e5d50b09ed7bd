#pragma once

#include "Scenes/Rewards/RewardCardLayer.h"

/// The tutorial reward card, shown on the run's HUD when the guided run's reward is
/// taken (the reward dialog has already given the monkey): its button moves the
/// tutorial on to the team step and opens the lobby.
class GuideGiftLayer : public RewardCardLayer {
public:
    /// The reward dialog passes (0, 0): the monkey.
    static GuideGiftLayer* create(int id, int count);

protected:
    GuideGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    const char* captionKey() const override { return "return_1"; }
    Face faceOf(int id) const override;
    bool showsCount(int) const override { return false; }
    void buttonReleased() override;
};
