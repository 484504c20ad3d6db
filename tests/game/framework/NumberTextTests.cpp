/*
 * Checks number, colour and currency conversions against literal inputs and exact expected texts
 * or values. The tests call static functions directly, so they need no scene or fixture. Most of
 * the tables sit on the borders where a result changes, such as 9999.99 against 10000, or the
 * first number past a cached range. A change in rounding therefore shows up as a different text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/CommonExtensionUtil.h"

namespace {

struct SuffixCase {
    float value;
    const char* expected;
};

TEST(NumberText, UnitSuffixTextPicksTheFirstStepFromTheTop) {
    // A suffix starts at 10000 of the smaller unit, so 1000000 is still 1000K and 10000000 becomes
    // 10M. Digits are cut downwards: 0.7 gives 0 and -5.5 gives -6. Large negatives get no suffix,
    // and AG has no step above it, so its number keeps growing.
    const SuffixCase cases[] = {
        {9999.99f, "9999"},      {9999.9f, "9999"},   {10000.0f, "10K"},       {12345.0f, "12K"},
        {99999.0f, "99K"},       {1000000.0f, "1000K"}, {9999999.0f, "9999K"}, {10000000.0f, "10M"},
        {12345678.0f, "12M"},    {1e10f, "10B"},      {1.5e13f, "15T"},        {2.5e16f, "25AA"},
        {1e19f, "10AB"},         {1e25f, "10AD"},     {1e28f, "10AE"},         {1e31f, "10AF"},
        {1e34f, "10AG"},         {3e38f, "300000AG"}, {std::numeric_limits<float>::max(), "340282AG"},
        {-20000.0f, "-20000"},   {-5.5f, "-6"},       {0.0f, "0"},             {0.7f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonExtensionUtil::ToUnitSuffixText(c.value), c.expected) << c.value;
}

TEST(NumberText, UnitSuffixAcStepRoundsItsProductInSinglePrecision) {
    // 1e22f × 1e-21f is 9.999999 in single precision, so the step's smallest value shows 9.
    EXPECT_EQ(CommonExtensionUtil::ToUnitSuffixText(1e22f), "9AC");
}

TEST(NumberText, NumberTextGroupsDigitsWithAtMostTwoDecimals) {
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(1234567), "1,234,567");
    // The third decimal is rounded away, .567 to .57, while 12.5 below gets no padding zero.
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(1234.567f), "1,234.57");
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(0), "0");
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(0.0f), "0");
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(-1234), "-1,234");
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(12.5f), "12.5");
    EXPECT_EQ(CommonExtensionUtil::ToNumberText(999), "999");
}

TEST(NumberText, CachedNumberTextCoversMinusHundredToHundred) {
    // 101 and -101 lie just outside the range in the test's name and must read like their
    // neighbours. The smallest int has no positive counterpart, so negating it would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {100, "100"}, {101, "101"}, {-7, "-7"}, {-100, "-100"}, {-101, "-101"},
        {std::numeric_limits<int>::min(), "-2147483648"}, {std::numeric_limits<int>::max(), "2147483647"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(CommonExtensionUtil::GetCachedNumberText(n), text) << n;
    // The cache hands out one shared text per number.
    EXPECT_EQ(&CommonExtensionUtil::CachedNumberText(42), &CommonExtensionUtil::CachedNumberText(42));
}

TEST(NumberText, ColorFrom255DividesWithoutClamping) {
    const engine::Color c = CommonExtensionUtil::ColorFrom255(255, 128, 0, 255);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // 128 / 255 is 0.50196; 510 / 255 below stays 2 and is not cut to 1.
    EXPECT_NEAR(c.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_GT(CommonExtensionUtil::ColorFrom255(510, 0, 0, 0).r, 1.0f);
    EXPECT_FLOAT_EQ(CommonExtensionUtil::ColorFrom255(51.0f, 0.0f, 0.0f, 255.0f).r, 0.2f);
}

TEST(NumberText, PercentAndHexTexts) {
    EXPECT_EQ(CommonExtensionUtil::ToPercentText(0.125f, 100.0f), "12.5%");
    EXPECT_EQ(CommonExtensionUtil::ToPercentText(0.5f, 100.0f), "50%");
    // 0.5 × 255 is 127.5 and comes out as 80 hex, 128, so it is rounded up. The alpha argument
    // leaves no trace in the text.
    EXPECT_EQ(CommonExtensionUtil::ToHexColorText(1.0f, 0.0f, 0.5f, 0.3f), "FF0080");
    EXPECT_EQ(CommonExtensionUtil::ToHexColorText(0.0f, 1.0f, 0.0f, 1.0f), "00FF00");
}

TEST(NumberText, CurrencyLookupsWalkTheRegionsInOrder) {
    EXPECT_EQ(CommonExtensionUtil::GetCurrencySymbol(""), "");
    EXPECT_EQ(CommonExtensionUtil::GetCurrencySymbol("usd"), "$");
    EXPECT_EQ(CommonExtensionUtil::GetCurrencySymbol("KRW"), "\u20A9");
    EXPECT_EQ(CommonExtensionUtil::GetCurrencyCode("$"), "USD");
    EXPECT_EQ(CommonExtensionUtil::GetCurrencyCode(""), "");
    // An unknown code throws, whereas the empty code above just returns an empty text.
    EXPECT_THROW(CommonExtensionUtil::GetCurrencySymbol("ZZZ"), std::invalid_argument);
}

TEST(NumberText, SaturateToIntGuardsEveryFloat) {
    // Fractions are cut toward zero here, so -3.9 gives -3, unlike the unit suffix text.
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(3.9), 3);
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(-3.9), -3);
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::min());
    // NaN fails every ordered comparison, so range checks alone can let it through to a cast with
    // undefined behaviour.
    EXPECT_EQ(CommonExtensionUtil::SaturateToInt(std::numeric_limits<double>::quiet_NaN()),
              std::numeric_limits<int>::min());
}

}  // namespace
