/*
 * Checks a text made of a random number and clock digits under a fixed clock and known seeds, then
 * small letter, list, scaling and bit helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "framework/CUtil.h"

namespace {

TEST(RandomTimeText, ARandomBelowAThousandThenTheMillisecondsFromTheSeventhDigit) {
    engine::Clock::SetFixed(engine::DateTime::FromUnixMilliseconds(1748736012345), 0);
    // The text ends in the clock's last seven digits: dropping six from 1748736012345 leaves
    // 6012345, so a random 42 would give 426012345.
    const std::string ms = std::to_string(static_cast<long long>(CUtil::GetNowUnixMilliseconds()));
    ASSERT_EQ(ms.size(), 13u);
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::InitState(seed);
        const std::string text = CUtil::MakeRandomTimeText();
        ASSERT_GT(text.size(), 7u) << text;
        EXPECT_EQ(text.substr(text.size() - 7), ms.substr(6)) << text;
        const int random = std::stoi(text.substr(0, text.size() - 7));
        EXPECT_GE(random, 0);
        EXPECT_LE(random, 999);
    }
    // The fixed time is shared by the whole process and would otherwise reach later tests.
    engine::Clock::Reset();
}

TEST(RandomTimeText, LetterAndListHelpers) {
    for (int code : {'A', 'Z', 'a', 'z', 'm'}) EXPECT_TRUE(CUtil::IsAsciiLetter(code)) << code;
    // The first four codes sit directly beside the A-Z and a-z ranges and catch a bound that is
    // off by one.
    for (int code : {int{'@'}, int{'['}, int{'`'}, int{'{'}, int{'0'}, int{' '}, 0xC4, -1})
        EXPECT_FALSE(CUtil::IsAsciiLetter(code)) << code;
    EXPECT_TRUE(CUtil::ContainsValue({4, -2, 9}, -2));
    EXPECT_FALSE(CUtil::ContainsValue({4, -2, 9}, 2));
    EXPECT_FALSE(CUtil::ContainsValue({}, 0));
    EXPECT_FLOAT_EQ(CUtil::ScaleThreeQuarters(8.0f), 6.0f);
    EXPECT_FLOAT_EQ(CUtil::ScaleThreeQuarters(-2.0f), -1.5f);
    EXPECT_TRUE(CUtil::HasAnyBit(0b0110, 0b0100));
    EXPECT_FALSE(CUtil::HasAnyBit(0b0110, 0b1001));
    EXPECT_TRUE(CUtil::HasAnyBit(-1, 1 << 30));
}

}  // namespace
