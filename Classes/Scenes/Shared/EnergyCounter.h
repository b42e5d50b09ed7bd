#pragma once

#include <functional>

#include "Data/EnergyRule.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// The sweet regeneration on a screen that shows the top bar (its rule: EnergyRule): the
/// sweets that came due, and the minutes and seconds to the next sweet on the bar's timer
/// label. Nothing here saves the profile: the new sweets and time base go out with the
/// next save made for another reason.
///
/// The per-second step reads the clock and `sweetTime` each time, so the label and
/// the sweets are right again at the first step after the game was in the background.
class EnergyCounter {
public:
    static constexpr float kStepInterval = 1.0f;  ///< seconds between steps
    static constexpr const char* kStepKey = "updateSweetTime";

    /// `owner` runs `step` (the screen's per-second step) while counting; `label` is the
    /// bar's timer; `refreshWallet` shows the balances again after sweets are added.
    void attach(engine::Node* owner, engine::Label* label, std::function<void()> refreshWallet,
                std::function<void(float)> step);

    /// The catch-up when a screen opens: sweets due since `sweetTime`, then the
    /// countdown to the next one when fewer than 5 remain.
    void load();
    /// One step of the countdown; adds the sweet that falls due.
    void step();
    /// Stops the per-second step (the screen leaves).
    void stop();

    /// Seconds to the next sweet while counting.
    int getCountdown() const { return countdown; }
    bool isCounting() const;

private:
    /// Adds the sweets that came due (refreshing the wallet) and stores the new base.
    void apply(const EnergyRule::Outcome& outcome);
    void show();
    void hide();

    engine::Node* owner = nullptr;
    engine::Label* label = nullptr;
    std::function<void()> refreshWallet;
    std::function<void(float)> stepCallback;
    int countdown = 0;
};
