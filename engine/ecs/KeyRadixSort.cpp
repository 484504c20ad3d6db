#include "engine/ecs/KeyRadixSort.h"

#include <bit>

namespace engine {

namespace {

// A wider digit saves a pass but costs a count table to clear and sum: up to 2^12 values, and not
// many more values than there are items.
constexpr int kMaxDigitBits = 12;
constexpr int kMinDigitBits = 8;

}  // namespace

std::size_t KeyRadixSort::Sort(std::vector<Item>& items) {
    const std::size_t n = items.size();
    std::size_t first = 0;
    while (first < n && items[first].Key == kLeftOut) ++first;
    if (first == n) return 0;
    const std::uint64_t reference = items[first].Key;
    std::uint64_t differ = 0;
    std::size_t leftOut = 0;
    for (const Item& item : items) {
        if (item.Key == kLeftOut) {
            ++leftOut;
            continue;
        }
        differ |= item.Key ^ reference;
    }
    if (differ == 0 && leftOut == 0) return n;

    // Keys that are all equal still take one pass of no bits, to put the left out last.
    const int low = differ == 0 ? 0 : std::countr_zero(differ);
    const int span = differ == 0 ? 0 : 64 - std::countl_zero(differ) - low;
    const int widest = std::clamp(static_cast<int>(std::bit_width(n)), kMinDigitBits, kMaxDigitBits);
    const int digits = std::max(1, (span + widest - 1) / widest);
    const int bits = (span + digits - 1) / digits;
    const std::size_t values = std::size_t{1} << bits;  // the left out count at `values`
    const std::uint64_t mask = values - 1;
    const std::size_t row = values + 1;
    auto digit = [&](std::uint64_t key, int shift) { return key == kLeftOut ? values : (key >> shift) & mask; };

    counts_.assign(static_cast<std::size_t>(digits) * row, 0u);
    for (const Item& item : items) {
        for (int d = 0; d < digits; ++d) ++counts_[static_cast<std::size_t>(d) * row + digit(item.Key, low + d * bits)];
    }

    scratch_.resize(n);
    Item* from = items.data();
    Item* to = scratch_.data();
    bool leftOutLast = leftOut == 0;
    for (int d = 0; d < digits; ++d) {
        std::uint32_t* place = &counts_[static_cast<std::size_t>(d) * row];
        const int shift = low + d * bits;
        // A digit every key shares needs no pass, once one pass has put the left out last.
        const bool shared = place[digit(reference, shift)] == n - leftOut;
        if (shared && (leftOutLast || d + 1 < digits)) continue;
        std::uint32_t sum = 0;
        for (std::size_t v = 0; v < row; ++v) {
            const std::uint32_t count = place[v];
            place[v] = sum;
            sum += count;
        }
        for (std::size_t i = 0; i < n; ++i) to[place[digit(from[i].Key, shift)]++] = from[i];
        std::swap(from, to);
        leftOutLast = true;
    }
    if (from != items.data()) items.swap(scratch_);
    return n - leftOut;
}

}  // namespace engine
