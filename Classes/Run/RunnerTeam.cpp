/*
 * Keeps the team's runners alive by reference while one of them is a child of the world. Pickups
 * raise the reserve count, nextInReserve() names the slot to run next, and takeOver() swaps the
 * runners and lowers the count.
 */
#include "Run/RunnerTeam.h"

#include "Actors/Role.h"

namespace {

constexpr float kTakeOverDash = 1.0f;  // seconds

}  // namespace

RunnerTeam::RunnerTeam(engine::Node& world) : world(world) {}

RunnerTeam::~RunnerTeam() = default;

void RunnerTeam::setRunners(const std::array<Role*, kSlots>& team, const engine::Vec2& start, int z) {
    // Must come before the slots are refilled, since currentRunner is a plain pointer into them.
    if (currentRunner) currentRunner->removeFromParent();
    memberCount = 0;
    for (int i = 0; i < kSlots; ++i) {
        runners[i] = team[i];
        if (team[i]) ++memberCount;
    }
    runningSlot = 1;
    reserveCount = 0;
    currentRunner = runners[0].get();
    if (!currentRunner) return;
    currentRunner->setPosition(start);
    world.addChild(currentRunner, z);
}

int RunnerTeam::addToReserve() {
    if (reserveCount >= memberCount - 1) return 0;
    reserveCount += 1;
    // With three members and slot 2 running, the first pickup lights 3; the second gives 4, which
    // wraps to 1.
    int head = runningSlot + reserveCount;
    if (head > memberCount) head -= memberCount;
    return head;
}

int RunnerTeam::nextInReserve() const {
    if (reserveCount <= 0) return 0;
    const int next = runningSlot + 1 > memberCount ? 1 : runningSlot + 1;
    return runner(next) ? next : 0;
}

void RunnerTeam::takeOver(int slot, const engine::Vec2& start, int z, int speed, bool fromReserve) {
    Role* next = runner(slot);
    if (!next) return;
    // The run keeps its speed across the change of runner.
    next->setRoleAndMapSpeedX(speed);
    // The slot's reference keeps the removed runner for a later turn.
    if (currentRunner) currentRunner->removeFromParentAndCleanup(true);
    currentRunner = next;
    next->resetRoleData();
    next->setPosition(start);
    next->setRoleState(Role::PState::Fly, kTakeOverDash);
    world.addChild(next, z);
    runningSlot = slot;
    if (fromReserve) reserveCount -= 1;
}
