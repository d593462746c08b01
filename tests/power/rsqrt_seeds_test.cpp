// The reciprocal-square-root seeds: each row's error over its interval, and the rows that operands select.
#include "kernels/power/rsqrt_seeds.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(RsqrtSeeds, EachRowIsCloseOverItsInterval) {
    for (int row = 0; row < 512; ++row) {
        const int p = row / 256, j = row % 256;
        const double T = zeq::rsqrt_seeds[row];
        // The first 256 rows split [1, 2) evenly and the next 256 split [2, 4). Row 384, for
        // example, has p = 1 and j = 128 and covers 3 to 3.0078125.
        const double lower = (1 + j / 256.0) * (1 << p), upper = (1 + (j + 1) / 256.0) * (1 << p);
        // The error is 1 - a * T^2, which is zero when T is exactly 1/sqrt(a).
        const double e_lower = 1 - lower * T * T, e_upper = 1 - upper * T * T;
        EXPECT_GE(e_lower, -0.00093) << row;
        EXPECT_LE(e_lower, 0.00094) << row;
        EXPECT_GE(e_upper, -0.00453) << row;
        EXPECT_LE(e_upper, -0.00108) << row;
        EXPECT_EQ(double(float(T)), T) << row;
        if (j > 0) {
            EXPECT_LE(T, zeq::rsqrt_seeds[row - 1]) << row;
        }
    }
    EXPECT_EQ(zeq::rsqrt_seeds[0], 1.0);
    EXPECT_EQ(zeq::rsqrt_seeds[511], 1025.0 / 2048);
    // The table has an entry past the last interval, 1/sqrt(4).
    EXPECT_EQ(zeq::rsqrt_seeds[512], 0.5);
}

TEST(RsqrtSeeds, OperandsSelectTheirRows) {
    struct Case {
        double v;
        int row;
        double a;
    };
    const Case cases[] = {
        {1.0, 0, 1.0},
        {2.0, 256, 2.0},
        {0.5, 256, 2.0},
        {4.0, 0, 1.0},
        {2 - DBL_EPSILON, 255, 2 - DBL_EPSILON},
        {DBL_MAX, 511, 4 - 2 * DBL_EPSILON},
        {DBL_MIN, 0, 1.0},
        {3.0, 256 + 128, 3.0},
    };
    for (const Case& c : cases) {
        const zeq::SeedReduction r = zeq::reduce_for_seed(c.v);
        EXPECT_EQ(r.seed, zeq::rsqrt_seeds[c.row]) << c.v;
        EXPECT_EQ(r.a, c.a) << c.v;
        // The power of two taken out is even, so its root is a whole power: 0.5 becomes 2 * 2^-2
        // and uses row 256.
        EXPECT_EQ(c.a * zeq::power_of_two(2 * r.half), c.v) << c.v;
    }
}

}  // namespace
