#include "Run/BossRoll.h"

#include "Services/RandomSource.h"

namespace {

constexpr int kChanceStep = 2;       // percent added at every roll
constexpr int kChanceCertain = 100;  // percent: beats any draw of 0..99
constexpr int kRetryBack = 200;      // metres: puts the next roll past the gap at once

}  // namespace

BossRoll::Outcome BossRoll::roll(int metres, bool secondHalfPending) {
    if (metres <= kFromMetres || metres - lastRoll <= kGapMetres) return Outcome::NoRoll;
    lastRoll = metres;
    chance += kChanceStep;
    if (RandomSource::next() % 100 > chance) return Outcome::Lost;
    if (secondHalfPending) {
        winNext(metres);
        return Outcome::Deferred;
    }
    chance = kChanceStart;
    return Outcome::Won;
}

void BossRoll::winNext(int metres) {
    lastRoll = metres - kRetryBack;
    chance = kChanceCertain;
}
