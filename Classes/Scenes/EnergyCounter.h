#pragma once

#include <functional>

namespace engine {
class Label;
class Node;
}  // namespace engine

/// The sweet regeneration of a screen that shows the top bar: one sweet every 600 s
/// up to 5, counted from the profile's `sweetTime`, with the minutes and seconds
/// to the next sweet on the bar's timer label. Nothing here saves the profile: the
/// new sweets and time base go out with the next save made for another reason.
///
/// The per-second step reads the clock and `sweetTime` each time, so the label and
/// the sweets are right again at the first step after the game was in the background.
class EnergyCounter {
public:
    static constexpr int kCap = 5;                ///< sweets the regeneration fills up to
    static constexpr long long kPeriod = 600;     ///< seconds per sweet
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
    void show();
    void hide();
    int addSweets(int wanted) const;

    engine::Node* owner = nullptr;
    engine::Label* label = nullptr;
    std::function<void()> refreshWallet;
    std::function<void(float)> stepCallback;
    int countdown = 0;
};
