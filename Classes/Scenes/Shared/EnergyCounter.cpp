/*
 * Applies the outcomes of EnergyRule to the profile and shows the time left on a label. attach
 * comes first, since it supplies the node that runs the timer; load then catches up and starts the
 * per-second callback, and step ends it once the rule stops counting.
 */
#include "Scenes/Shared/EnergyCounter.h"

#include <cstdio>
#include <utility>

#include "Data/DBManager.h"
#include "Data/Wallet.h"
#include "Services/GameClock.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kIdleText = "00:00";

long long sweetTime() {
    long long seconds = 0;
    DBManager::getInstance()->getSweetTime(seconds);
    return seconds;
}

}  // namespace

void EnergyCounter::attach(engine::Node* newOwner, engine::Label* timerLabel, std::function<void()> refresh,
                           std::function<void(float)> step) {
    owner = newOwner;
    label = timerLabel;
    refreshWallet = std::move(refresh);
    stepCallback = std::move(step);
}

void EnergyCounter::apply(const EnergyRule::Outcome& outcome) {
    if (outcome.sweetsDue > 0) {
        Wallet::grant(Currency::Sweets, outcome.sweetsDue);
        if (refreshWallet) refreshWallet();
    }
    // The base is stored for every outcome, even when no sweet was due, so the next calculation
    // starts from the rule's latest value.
    DBManager::getInstance()->setSweetTime(outcome.base);
}

void EnergyCounter::load() {
    const EnergyRule::Outcome outcome =
        EnergyRule::catchUp(Wallet::balance(Currency::Sweets), sweetTime(), GameClock::now());
    apply(outcome);
    if (!outcome.counting) return;
    countdown = outcome.countdown;
    show();
    // The callback is the owner's own, and has to lead back to step for the countdown to move.
    if (owner && stepCallback) owner->schedule(stepCallback, kStepKey, kStepInterval);
}

void EnergyCounter::step() {
    const EnergyRule::Outcome outcome =
        EnergyRule::step(Wallet::balance(Currency::Sweets), sweetTime(), GameClock::now());
    apply(outcome);
    if (!outcome.counting) {
        hide();
        stop();
        return;
    }
    countdown = outcome.countdown;
    show();
}

void EnergyCounter::stop() {
    if (owner) owner->unschedule(kStepKey);
}

bool EnergyCounter::isCounting() const {
    // The schedule itself is the state, so there is no flag to keep in step.
    return owner && owner->isScheduled(kStepKey);
}

void EnergyCounter::show() {
    if (!label) return;
    char text[16];
    // 125 seconds give 02:05.
    std::snprintf(text, sizeof text, "%02d:%02d", countdown / 60, countdown % 60);
    label->setString(text);
    label->setVisible(true);
}

void EnergyCounter::hide() {
    if (!label) return;
    label->setVisible(false);
    label->setString(kIdleText);
}
