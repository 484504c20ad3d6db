/*
 * Exercises the CUtil helpers for request ids, time conversion, ratios, bit strings, indexes,
 * sorting and text. The time tests pin the global engine clock to a known instant and offset, and
 * their fixture restores it afterwards. Where randomness is involved, the engine generator is
 * seeded just before the call so that results can be compared.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/CUtil.h"

namespace {

// A fixed clock is global state and would freeze the time for later tests if it were not reset
// here.
class CUtilClock : public ::testing::Test {
protected:
    void TearDown() override { engine::Clock::Reset(); }
};

TEST(CUtil, PlatformLetters) {
    EXPECT_EQ(CUtil::GetPlatformLetter(engine::RuntimePlatform::Android), "A");
    EXPECT_EQ(CUtil::GetPlatformLetter(engine::RuntimePlatform::IPhonePlayer), "I");
    EXPECT_EQ(CUtil::GetPlatformLetter(engine::RuntimePlatform::WindowsPlayer), "W");
    EXPECT_EQ(CUtil::GetPlatformLetter(engine::RuntimePlatform::OSXPlayer), "X");
    // No text at all, not an empty one.
    EXPECT_FALSE(CUtil::GetPlatformLetter(engine::RuntimePlatform::LinuxPlayer).has_value());
}

TEST_F(CUtilClock, RequestIdIsPrefixRandomAndTheLastFiveMillisecondDigits) {
    // 2025-06-01 00:00:12.345 UTC is 1748736012345 ms; local time is nine hours ahead.
    engine::Clock::SetFixed(engine::DateTime::FromUnixMilliseconds(1748736012345), 9 * 3600);
    // This gives 1748768412345. Nine hours are 32400000 ms, a multiple of 100000, so the last five
    // digits stay 12345.
    const double localMs = 1748736012345.0 + 9 * 3600 * 1000.0;
    EXPECT_EQ(CUtil::GetNowUnixMilliseconds(), localMs);
    engine::Random::InitState(3);
    const std::string plain = CUtil::MakeRequestId("-1");
    // The same seed gives the second id the same random part, so the two differ by the prefix
    // alone. The text -1 counts as no prefix.
    engine::Random::InitState(3);
    const std::string prefixed = CUtil::MakeRequestId("ab");
    EXPECT_EQ(prefixed, "ab" + plain);
    const std::string lastFive = std::to_string(static_cast<long long>(localMs)).substr(8);
    ASSERT_EQ(lastFive.size(), 5u);
    EXPECT_EQ(plain.substr(plain.size() - 5), lastFive);
    // What is left in front of the five digits is the random number, which has one or two digits.
    const int random = std::stoi(plain.substr(0, plain.size() - 5));
    EXPECT_GE(random, 0);
    EXPECT_LE(random, 99);
}

TEST_F(CUtilClock, UnixConversionsSeparateLocalAndUniversalTime) {
    engine::Clock::SetFixed(engine::DateTime::FromUnixSeconds(1000), -3600);
    // The local now is 1000 - 3600 = -2600, so negative results are valid.
    EXPECT_EQ(CUtil::GetNowUnixSeconds(), 1000 - 3600);
    EXPECT_EQ(CUtil::ToUnixSeconds(engine::DateTime(1970, 1, 1, 0, 0, 1, 999)), 1.0);
    EXPECT_EQ(CUtil::ToUnixMilliseconds(engine::DateTime(1970, 1, 1, 0, 0, 1, 999)), 1999.0);
    // Half a second before the epoch is -0.5, which rounds down to -1 and not toward zero.
    EXPECT_EQ(CUtil::ToUnixSeconds(engine::DateTime(1969, 12, 31, 23, 59, 59, 500)), -1.0);
    // Elapsed time uses the universal clock: 1000000 - 400000 = 600000, with no offset applied.
    EXPECT_EQ(CUtil::GetElapsedMilliseconds(400000.0), 600000.0);
    // The conversion adds the local offset: 7200 - 3600 = 3600.
    EXPECT_EQ(CUtil::FromUnixSeconds(7200), engine::DateTime::FromUnixSeconds(3600));
    EXPECT_FLOAT_EQ(CUtil::MillisecondsToSeconds(1500.0), 1.5f);
}

TEST_F(CUtilClock, NowUnixSecondsSaturatesPastTheIntRange) {
    // This date is 4102444800 seconds after the epoch, beyond the int limit of 2147483647.
    engine::Clock::SetFixed(engine::DateTime(2100, 1, 1), 0);
    EXPECT_EQ(CUtil::GetNowUnixSeconds(), std::numeric_limits<int>::max());
}

TEST(CUtil, RatiosAndPercents) {
    EXPECT_EQ(CUtil::ReduceRatio(6, 4), (std::array<int, 2>{3, 2}));
    EXPECT_FALSE(CUtil::ReduceRatio(5, 0).has_value());
    EXPECT_EQ(CUtil::ReduceRatio(0, 4), (std::array<int, 2>{0, 1}));  // no division by a zero divisor
    EXPECT_EQ(CUtil::Gcd(12, 18), 6);
    EXPECT_EQ(CUtil::Gcd(7, 0), 7);
    // The remainder of the smallest int by -1 overflows in C++, so this pair must not reach the
    // plain modulo operation.
    EXPECT_EQ(CUtil::Gcd(std::numeric_limits<int>::min(), -1), -1);
    EXPECT_DOUBLE_EQ(CUtil::GetPercentRounded(1, 8, 1), 12.5);
    EXPECT_DOUBLE_EQ(CUtil::GetPercentRounded(1, 3, 0), 33.0);
    // The exact value 0.125 is a tie and goes to the even digit, giving 0.12 and not 0.13.
    EXPECT_DOUBLE_EQ(CUtil::GetPercentRounded(1, 800, 2), 0.12);
}

// The bytes form one bit string with the first byte leftmost. Shifting 01 02 right moves the low
// bit of the first byte into the top of the second, giving 00 81. The returned value is the bit
// pushed out, which rotation puts back at the other end.
TEST(CUtil, BitStrings) {
    std::vector<std::uint8_t> bytes{0x01, 0x02};
    EXPECT_EQ(CUtil::ShiftBitsRight(bytes), 0);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x00, 0x81}));
    std::vector<std::uint8_t> rotate{0x00, 0x01};
    CUtil::RotateBitsRight(rotate);
    EXPECT_EQ(rotate, (std::vector<std::uint8_t>{0x80, 0x00}));
    std::vector<std::uint8_t> left{0x80, 0x01};
    EXPECT_EQ(CUtil::ShiftBitsLeft(left), 1);
    EXPECT_EQ(left, (std::vector<std::uint8_t>{0x00, 0x02}));
    std::vector<std::uint8_t> none;
    EXPECT_EQ(CUtil::ShiftBitsRight(none), 0);
}

TEST(CUtil, IndexHelpers) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(CUtil::ClampIndex(-3, three), 0);
    EXPECT_EQ(CUtil::ClampIndex(7, three), 2);
    // An empty list also gives 0, which is not a valid index there, so a caller still has to check
    // for emptiness.
    EXPECT_EQ(CUtil::ClampIndex(5, std::vector<int>{}), 0);
    EXPECT_EQ(CUtil::IndexOrDefault(3, three, -1), -1);
    // The result is the index itself, not the element 2 stored at it.
    EXPECT_EQ(CUtil::IndexOrDefault(1, three, -1), 1);
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(CUtil::CountOf(absent), 0);
    EXPECT_TRUE(CUtil::IsNullOrEmptyCollection(absent));
    EXPECT_TRUE(CUtil::IsInvalidIndex(0, absent));
    std::vector<int> owned{5};
    std::vector<int>* pointer = &owned;
    EXPECT_FALSE(CUtil::IsInvalidIndex(0, pointer));
    EXPECT_EQ(CUtil::CountOf(pointer), 1);
    EXPECT_EQ(CUtil::ClampIndex(4, owned), 0);
}

TEST(CUtil, SortsAndTexts) {
    std::vector<int> down{3, 9, 1, 4};
    CUtil::BubbleSortDown(&down);
    EXPECT_EQ(down, (std::vector<int>{9, 4, 3, 1}));
    std::vector<int> up{30, 10, 20};
    std::vector<int> companion{3, 1, 2};
    // The companion list follows the swaps of the first, so its entries stay paired with their
    // keys.
    CUtil::BubbleSortUp(&up, &companion);
    EXPECT_EQ(up, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(companion, (std::vector<int>{1, 2, 3}));
    CUtil::BubbleSortDown(nullptr);  // logged, nothing happens
    EXPECT_EQ(CUtil::ToBase64("Man"), "TWFu");
    EXPECT_EQ(CUtil::ToBase64("Ma"), "TWE=");
    EXPECT_EQ(CUtil::ToBase64("M"), "TQ==");
    // These three bytes have their high bit set, so they must be handled as unsigned to encode
    // correctly.
    EXPECT_EQ(CUtil::ToBase64("\xED\x95\x9C"), "7ZWc");
    EXPECT_TRUE(CUtil::IsEmptyOrMinusOne("-1"));
    EXPECT_TRUE(CUtil::IsEmptyOrMinusOne(""));
    EXPECT_FALSE(CUtil::IsEmptyOrMinusOne("0"));
    EXPECT_EQ(CUtil::JoinToText({"Lv.", 7, " / ", 250, " x", 1.5}), "Lv.7 / 250 x1.5");
    EXPECT_EQ(CUtil::GetLanguageCode(engine::SystemLanguage::Korean), "ko");
    EXPECT_EQ(CUtil::GetLanguageCode(engine::SystemLanguage::ChineseTraditional), "ct");
    EXPECT_EQ(CUtil::GetLanguageCode(engine::SystemLanguage::Arabic), "en");
}

// Offers the name and size accessors that IsEmptyTexture calls, so no real texture is needed.
struct FakeTexture {
    std::string textureName;
    int w = 8;
    int h = 8;
    const std::string& name() const { return textureName; }
    int width() const { return w; }
    int height() const { return h; }
};

// Both conditions must hold, an empty name and a size of 8 by 8. A null pointer is not a
// placeholder.
TEST(CUtil, EmptyTextureIsTheNamelessEightByEightPlaceholder) {
    const FakeTexture placeholder;
    const FakeTexture named{"icon", 8, 8};
    const FakeTexture large{"", 16, 8};
    EXPECT_TRUE(CUtil::IsEmptyTexture(&placeholder));
    EXPECT_FALSE(CUtil::IsEmptyTexture(&named));
    EXPECT_FALSE(CUtil::IsEmptyTexture(&large));
    EXPECT_FALSE(CUtil::IsEmptyTexture(static_cast<const FakeTexture*>(nullptr)));
}

}  // namespace
