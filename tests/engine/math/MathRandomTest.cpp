/*
 * Pins the generator to exact numbers, so a change to its step, its float scaling or its integer
 * mapping fails here. The first four states from one seed are listed, and the draw tests check
 * that a value is taken from the current state before it advances.
 */
#include "engine/math/MathRandom.h"

#include <gtest/gtest.h>

#include <cstdio>

using engine::MathRandom;

TEST(MathRandom, StatesFromTheBakedSeed) {
    MathRandom r(270369u);
    const uint32_t expected[] = {270369u, 67634689u, 2647435461u, 307599695u};
    for (uint32_t s : expected) {
        EXPECT_EQ(r.state, s);
        r.NextState();
    }
}

TEST(MathRandom, FirstFloatsComeFromTheStateBeforeTheStep) {
    MathRandom r(270369u);
    // Six significant digits, as the values are usually quoted.
    const char* expected[] = {"6.29425e-05", "0.0157474", "0.616404"};
    for (const char* text : expected) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%g", r.NextFloat());
        EXPECT_STREQ(printed, text);
    }
    EXPECT_EQ(r.state, 307599695u);
    // Exactly (s >> 9) / 2^23 of the state before the step.
    MathRandom again(270369u);
    // 270369 >> 9 is 528, and 528 / 8388608 gives the 6.29425e-05 expected above.
    EXPECT_EQ(again.NextFloat(), static_cast<float>(270369u >> 9) / 8388608.0f);
}

TEST(MathRandom, FloatsStayBelowOneAtTheLargestState) {
    MathRandom r(0xFFFFFFFFu);
    // The shift leaves 8388607, one less than the divisor, so the result is just under 1.
    const float f = r.NextFloat();
    EXPECT_LT(f, 1.0f);
    EXPECT_GE(f, 0.0f);
}

TEST(MathRandom, IntegersInRange) {
    struct Case {
        // max is exclusive. The last pair spans 4294967294 values, so its width does not fit in an
        // int.
        int min, max;
    } cases[] = {{0, 1}, {0, 7}, {-5, 5}, {10, 11}, {-2147483647, 2147483647}};
    for (const Case& c : cases) {
        MathRandom r(270369u);
        for (int i = 0; i < 2000; ++i) {
            const int v = r.NextInt(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    MathRandom r(270369u);
    const uint32_t before = r.state;
    EXPECT_EQ(r.NextInt(0), 0);  // empty range still advances one step
    EXPECT_NE(r.state, before);
    EXPECT_EQ(r.NextInt(3, 3), 3);
}

TEST(MathRandom, IntegerUsesTheHighBitsOfTheStateBeforeTheStep) {
    MathRandom r(270369u);
    const int n = 7;
    // 270369 * 7 = 1892583 is below 2^32, so the expected value is 0.
    const int expected = static_cast<int>((static_cast<uint64_t>(270369u) * n) >> 32);
    EXPECT_EQ(r.NextInt(n), expected);
    EXPECT_EQ(r.state, 67634689u);
}
