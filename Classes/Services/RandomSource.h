#pragma once

#include <functional>

/// The process-wide random source of the bag, the daily task and the pet draw's roll:
/// lrand48 unless a test installs its own generator (null restores lrand48).
class RandomSource {
public:
    /// A non-negative number, as lrand48 gives.
    static long next();
    static void setGenerator(std::function<long()> generator);
};
