/*
 * Tests a bag of whole numbers that hands out each value of its range once per pass, in random
 * order, and then starts over. The random source is either seeded or replaced by a fixed
 * generator, which makes the order predictable.
 */
#include "Services/RandNum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Services/RandomSource.h"

namespace {

class RandomBag : public testing::Test {
protected:
    // A fixed seed makes draws from the drand48 family repeat from run to run.
    void SetUp() override { srand48(12345); }
    // A test's generator may refer to its local variables, so it must not stay installed after the
    // test.
    void TearDown() override { RandomSource::setGenerator(nullptr); }

    static std::vector<int> draw(RandNum& bag, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(bag.getRandNum());
        return out;
    }
    static std::vector<int> range(int min, int max) {
        std::vector<int> out;
        for (int v = min; v <= max; ++v) out.push_back(v);
        return out;
    }
};

TEST_F(RandomBag, EveryPassIsAPermutationOfTheRange) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{1, 10}, {3, 5}, {-4, 4}, {7, 7}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        RandNum bag(c.min, c.max);
        int size = c.max - c.min + 1;
        // Five passes on one bag show that it refills itself.
        for (int pass = 0; pass < 5; ++pass) {
            std::vector<int> values = draw(bag, size);
            std::sort(values.begin(), values.end());
            EXPECT_EQ(values, range(c.min, c.max)) << "pass " << pass;
        }
    }
}

TEST_F(RandomBag, DrawsFollowTheRandomSource) {
    // Index = source % remaining; the last value moves into the drawn place.
    RandomSource::setGenerator([] { return 0L; });
    RandNum bag(1, 4);
    // From [1,2,3,4] index 0 gives 1 and 4 takes its place; [4,2,3] gives 4, [3,2] gives 3, and 2
    // is left.
    EXPECT_EQ(draw(bag, 4), (std::vector<int>{1, 4, 3, 2}));
    long next = 0;
    RandomSource::setGenerator([&next] { return next++; });
    RandNum other(1, 3);
    EXPECT_EQ(draw(other, 3), (std::vector<int>{1, 2, 3}));  // 0%3 -> 1; then [3,2]: 1%2 -> 2; then [3]
}

TEST_F(RandomBag, SameValueTwiceInARowOnlyAcrossPasses) {
    RandNum bag(1, 10);
    std::vector<int> values = draw(bag, 100);
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] == values[i - 1]) {
            // Value 10 is the first of the second pass, so only there may it equal the one before.
            EXPECT_EQ(i % 10, 0u) << i;
        }
    }
}

TEST_F(RandomBag, ReversedRangeDrawsWithoutFault) {
    RandNum bag(5, 3);
    std::vector<int> values = draw(bag, 3);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, range(3, 5));
}

}  // namespace
