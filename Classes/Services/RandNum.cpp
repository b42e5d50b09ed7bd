/*
 * Draws without repeats by removing a random entry from a bag holding the whole range.
 */
#include "Services/RandNum.h"

#include <utility>

#include "Services/RandomSource.h"

RandNum::RandNum(int lowest, int highest) : min(lowest), max(highest) {
    if (min > max) std::swap(min, max);
}

int RandNum::getRandNum() {
    if (bag.empty()) {
        // Widened to long long because max - min + 1 can overflow int.
        bag.reserve(static_cast<size_t>(static_cast<long long>(max) - min + 1));
        for (long long v = min; v <= max; ++v) bag.push_back(static_cast<int>(v));
    }
    size_t i = static_cast<size_t>(RandomSource::next()) % bag.size();
    int result = bag[i];
    // The last entry fills the gap, so removal shifts nothing; the bag's order does not matter.
    bag[i] = bag.back();
    bag.pop_back();
    return result;
}
