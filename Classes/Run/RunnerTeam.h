#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}
class Role;

/// The run's team of up to three runners, by slot 1..3, and the one that runs. At the
/// start only the first member runs and none is in reserve; each team pickup puts one
/// more member in reserve; a hand-over passes the run to the next member in slot
/// order, wrapping from the last slot to the first. The runners live in the world
/// layer's coordinates as its children while they run.
class RunnerTeam {
public:
    static constexpr int kSlots = 3;

    /// `world` is the layer the current runner runs in; it outlives this object.
    explicit RunnerTeam(engine::Node& world);
    ~RunnerTeam();
    RunnerTeam(const RunnerTeam&) = delete;
    RunnerTeam& operator=(const RunnerTeam&) = delete;

    /// Takes `runners` (slot 1..3 at index 0..2, null for an empty slot): the first
    /// becomes the current runner, added to the world at `start` and `z`; nobody is in reserve.
    void setRunners(const std::array<Role*, kSlots>& runners, const engine::Vec2& start, int z);
    /// One spent member more in reserve; the slot whose head lights, or 0 when every
    /// other member is in reserve already.
    int addToReserve();
    /// The slot the next hand-over goes to, or 0 when nobody is in reserve.
    int nextInReserve() const;
    /// The runner of `slot` takes over from the current one, which leaves the world:
    /// at `start` and `z`, with the run's `speed`. One member fewer in reserve when
    /// `fromReserve`. Nothing for an empty slot.
    void takeOver(int slot, const engine::Vec2& start, int z, int speed, bool fromReserve);

    /// The runner that runs, or null (an empty first slot).
    Role* current() const { return currentRunner; }
    /// The runner of slot 1..3, or null.
    Role* runner(int slot) const { return slot >= 1 && slot <= kSlots ? runners[slot - 1].get() : nullptr; }
    int count() const { return memberCount; }
    int currentSlot() const { return runningSlot; }
    int reserve() const { return reserveCount; }

private:
    engine::Node& world;
    engine::RefPtr<Role> runners[kSlots];
    Role* currentRunner = nullptr;  ///< one of runners
    int memberCount = 0;
    int runningSlot = 1;
    int reserveCount = 0;
};
