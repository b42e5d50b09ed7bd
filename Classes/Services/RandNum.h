#pragma once

#include <vector>

/// Draws integers from min..max (inclusive) so that no value comes twice before
/// every value has come once; the bag refills when it runs empty.
class RandNum {
public:
    /// A range given the wrong way round is drawn as max..min.
    RandNum(int min, int max);

    int getRandNum();

private:
    int min;
    int max;
    std::vector<int> bag;
};
