/*
 * Gives the player sweets for time passed, one per kPeriod up to kCap, and shows the countdown to
 * the next. The stored sweet time is the base both paths count from: load() settles the time since
 * the last visit and schedules the step, then step() keeps count until the cap is reached.
 * attach() must come before load(), which needs the owner to schedule on.
 */
#include "Scenes/EnergyCounter.h"

#include <algorithm>
#include <cstdio>

#include "Data/DBManager.h"
#include "Services/GameClock.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kIdleText = "00:00";

int sweetsNow() {
    int sweets = 0, coins = 0, diamonds = 0;
    DBManager::getInstance()->getMoney(sweets, coins, diamonds);
    return sweets;
}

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

int EnergyCounter::addSweets(int wanted) const {
    if (wanted > 0) DBManager::getInstance()->setMoney(wanted, 0, 0);
    // Runs even when nothing was added, so load() refreshes the wallet display with 0 sweets due.
    if (refreshWallet) refreshWallet();
    return wanted;
}

void EnergyCounter::load() {
    DBManager* db = DBManager::getInstance();
    const long long now = GameClock::now();
    const long long base = sweetTime();
    const int sweets = sweetsNow();
    if (base > now) return;  // the clock was set back: nothing until it passes the base again
    if (sweets >= kCap) {
        db->setSweetTime(now);
        return;
    }
    const long long elapsed = now - base;
    // A change of calendar day fills the sweets to the cap, however short the time; so does enough
    // time for all the missing ones.
    if (!GameClock::sameMonthAndDay(now, base) || elapsed >= (kCap - sweets) * kPeriod) {
        addSweets(kCap - sweets);
        db->setSweetTime(now);
        return;
    }
    const long long due = elapsed / kPeriod;
    addSweets(static_cast<int>(due));
    // The base moves by whole periods, not to now, which keeps the started period. If a period
    // were 300 s, 700 s would give 2 sweets, move the base by 600 and leave 200 on the countdown.
    db->setSweetTime(base + due * kPeriod);
    countdown = static_cast<int>((due + 1) * kPeriod - elapsed);
    show();
    if (owner && stepCallback) owner->schedule(stepCallback, kStepKey, kStepInterval);
}

void EnergyCounter::step() {
    const int sweets = sweetsNow();
    const long long now = GameClock::now();
    long long base = sweetTime();
    if (sweets >= kCap || now < base) {
        hide();
        stop();
        return;
    }
    // Seconds left before this step counts one down: the label reads "00:00" for the
    // step at which a period has passed, and the sweet comes at the next.
    long long left = kPeriod + 1 - (now - base);
    if (left <= 0) {
        // With the same 300 s, 300 s after the base shows "00:00"; at 301 one sweet comes, the
        // base moves by 300 and the label reads "04:59".
        const long long due = (now - base - 1) / kPeriod;
        addSweets(std::min<int>(static_cast<int>(due), kCap - sweets));
        base += due * kPeriod;
        DBManager::getInstance()->setSweetTime(base);
        left = kPeriod + 1 - (now - base);
    }
    countdown = static_cast<int>(left - 1);
    show();
}

void EnergyCounter::stop() {
    if (owner) owner->unschedule(kStepKey);
}

bool EnergyCounter::isCounting() const {
    return owner && owner->isScheduled(kStepKey);
}

void EnergyCounter::show() {
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", countdown / 60, countdown % 60);
    label->setString(text);
    label->setVisible(true);
}

void EnergyCounter::hide() {
    if (!label) return;
    label->setVisible(false);
    label->setString(kIdleText);
}
