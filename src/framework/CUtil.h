#pragma once
// Small static tools on numbers, times, texts, byte arrays and collections. The server client uses the
// platform letter, the request id and the failed-download texture test; the rest are general tools.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

class CUtil : public engine::Component {
public:
    static constexpr std::string_view DateFormatCompact = "yyyyMMdd";
    static constexpr std::string_view DateFormatDotted = "yyyy.MM.dd";

    // The letter of the running platform, or no text for a platform without one (desktop Linux).
    static std::optional<std::string> GetPlatformName();
    // "A" Android, "I" iPhone, "W" Windows, "X" macOS; no text for any other platform.
    static std::optional<std::string> GetPlatformLetter(engine::RuntimePlatform platform);

    // The prefix (left out when it is "-1"), a random number 0..99 from the engine random, then the
    // local-time millisecond count's text from its 9th character on (its last five digits).
    static std::string MakeRequestId(std::string_view prefix);
    // Whole milliseconds from 1970-01-01 to the device's local date and time.
    static double GetNowUnixMilliseconds();

    // The placeholder a failed image download gives: present, no name, 8 x 8 pixels.
    template <class TextureT>
    static bool IsEmptyTexture(const TextureT* texture) {
        return texture != nullptr && texture->name().empty() && texture->width() == 8 && texture->height() == 8;
    }

    static bool IsAsciiLetter(int code);
    static bool HasAnyBit(int a, int b);
    // A random number 0..999, then the millisecond count's text from its 7th character on.
    static std::string MakeRandomTimeText();
    // The epoch in universal time plus the seconds, as the device's local time.
    static engine::DateTime FromUnixSeconds(double seconds);
    static double ToUnixMilliseconds(engine::DateTime time);
    static double ToUnixSeconds(engine::DateTime time);
    // Local-time seconds since the epoch, saturated to the int range.
    static int GetNowUnixSeconds();
    // Universal-time milliseconds now minus the argument.
    static double GetElapsedMilliseconds(double unixMilliseconds);
    static float MillisecondsToSeconds(double milliseconds);

    // Bubble sorts in place; a missing array logs an error and does nothing. The ascending form
    // applies every swap to the companion array too, which must be at least as long.
    static void BubbleSortDown(std::vector<int>* values);
    static void BubbleSortUp(std::vector<int>* values, std::vector<int>* companion);
    static bool ContainsValue(const std::vector<int>& values, int value);

    // Greatest common divisor by Euclid; a zero argument gives the other argument.
    static int Gcd(int a, int b);
    // [a / g, b / g] with g = Gcd(a, b); no result when b is 0.
    static std::optional<std::array<int, 2>> ReduceRatio(int a, int b);
    // a × 100 / b rounded to `digits` decimals, ties to the even neighbour.
    static double GetPercentRounded(double a, double b, int digits);
    static float ScaleThreeQuarters(float value);
    static bool IsEmptyOrMinusOne(std::string_view text);
    // Base64 of the text's UTF-8 bytes.
    static std::string ToBase64(std::string_view text);

    // Joins the values' texts; ints come from the cached small-number texts.
    static std::string JoinToText(std::initializer_list<engine::FormatArg> values);
    static std::string JoinToText(const std::vector<engine::FormatArg>& values);
    static void ClearBuilder(std::string& builder);

    template <class C>
    static bool IsInvalidIndex(int index, const C* collection) {
        return collection == nullptr || index < 0 || static_cast<std::size_t>(index) >= collection->size();
    }
    template <class C>
    static bool IsInvalidIndex(int index, const C& collection) {
        if constexpr (std::is_pointer_v<C>) {
            return IsInvalidIndex(index, static_cast<const std::remove_pointer_t<C>*>(collection));
        } else {
            return IsInvalidIndex(index, &collection);
        }
    }
    template <class C>
    static int IndexOrDefault(int index, const C& collection, int fallback) {
        return IsInvalidIndex(index, collection) ? fallback : index;
    }
    template <class C>
    static int ClampIndex(int index, const C& collection) {
        const int count = CountOf(collection);
        if (count == 0) return 0;
        return index < 0 ? 0 : (index > count - 1 ? count - 1 : index);
    }
    template <class C>
    static int CountOf(const C* collection) {
        return collection ? static_cast<int>(collection->size()) : 0;
    }
    template <class C>
    static int CountOf(const C& collection) {
        if constexpr (std::is_pointer_v<C>) {
            return collection ? static_cast<int>(collection->size()) : 0;
        } else {
            return static_cast<int>(collection.size());
        }
    }
    template <class C>
    static bool IsNullOrEmptyCollection(const C* collection) {
        return collection == nullptr || collection->empty();
    }

    // The bytes as one bit string, first byte most significant. Shifts return the bit that drops off.
    static int ShiftBitsRight(std::vector<std::uint8_t>& bytes);
    static void RotateBitsRight(std::vector<std::uint8_t>& bytes);
    static int ShiftBitsLeft(std::vector<std::uint8_t>& bytes);

    static std::string GetLanguageCode(engine::SystemLanguage language);

private:
    static std::string& Builder();
};
