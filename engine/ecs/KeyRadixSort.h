#pragma once
// Sorts items by a 64-bit key with counting passes instead of comparisons. Only the bits in which
// the keys differ are counted, in digits no wider than the item count is worth, so keys that span
// 34 bits take three passes over a crowd of thousands. The buffers are kept between sorts, so a
// sort of a steady crowd allocates nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class KeyRadixSort {
public:
    struct Item {
        std::uint64_t Key;
        std::uint32_t Index;  // the caller's record
        std::uint32_t Tag = 0;  // the caller's, carried along (in room the alignment leaves anyway)
    };
    // Items keyed so go last, in the order they came, without widening the passes: records written
    // in place by a parallel job can be left out of a list without gathering the rest first.
    static constexpr std::uint64_t kLeftOut = UINT64_MAX;

    // Least key first; items with equal keys keep their order. Returns how many are not left out.
    // The sorted items may come back in the sort's other buffer: take items.data() afresh.
    std::size_t Sort(std::vector<Item>& items);

    // The same, then each run of equal keys (but the left out) in the order tieLess(indexA,
    // indexB) gives. Runs are few and short where the keys are fine-grained, so they are settled
    // by comparison.
    template <class TieLess>
    std::size_t Sort(std::vector<Item>& items, TieLess tieLess) {
        const std::size_t listed = Sort(items);
        for (std::size_t first = 0; first + 1 < listed;) {
            std::size_t last = first + 1;
            while (last < listed && items[last].Key == items[first].Key) ++last;
            if (last - first > 1) {
                std::sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.begin() + static_cast<std::ptrdiff_t>(last),
                          [&tieLess](const Item& a, const Item& b) { return tieLess(a.Index, b.Index); });
            }
            first = last;
        }
        return listed;
    }

private:
    std::vector<Item> scratch_;
    std::vector<std::uint32_t> counts_;  // per digit, per digit value and one for the left out
};

}  // namespace engine
