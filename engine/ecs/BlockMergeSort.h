#pragma once
// A sort in loops that workers share: blocks sorted side by side, then merged in rounds, two runs
// into one each round. Every round is cut into as many pieces as there are blocks, each piece
// finding where it starts in both runs by a binary search, so the last merge keeps every runner
// busy too. Ties go to the earlier run as in std::merge; with a total order the result does not
// depend on the number of blocks.
#include <algorithm>
#include <cstddef>

namespace engine {

class BlockMergeSort {
public:
    // Sorts data[0, count) with scratch room for as many items; loop(n, body) calls body(i) for i
    // in [0, n).
    template <class T, class Compare, class Loop>
    static void Sort(T* data, T* scratch, std::size_t count, int blocks, Compare& compare, Loop&& loop) {
        Sort(data, scratch, count, blocks, compare, loop, [&compare](int, T* first, T* last) { std::sort(first, last, compare); });
    }

    // The same with the blocks sorted by sortBlock(block, first, last), which must leave them in
    // the order of compare: a caller with keys that a counting sort handles better than
    // comparisons.
    template <class T, class Compare, class Loop, class SortBlock>
    static void Sort(T* data, T* scratch, std::size_t count, int blocks, Compare& compare, Loop&& loop, SortBlock&& sortBlock) {
        const std::size_t b = static_cast<std::size_t>(blocks);
        auto start = [count, b](std::size_t block) { return std::min(block, b) * count / b; };
        int rounds = 0;
        for (std::size_t width = 1; width < b; width *= 2) ++rounds;
        // Sorted in the scratch when the rounds are odd, so the last round writes into data.
        T* from = rounds % 2 == 0 ? data : scratch;
        T* to = rounds % 2 == 0 ? scratch : data;
        loop(blocks, [&](int block) {
            const std::size_t first = start(static_cast<std::size_t>(block));
            const std::size_t last = start(static_cast<std::size_t>(block) + 1);
            if (from != data) std::copy(data + first, data + last, from + first);
            sortBlock(block, from + first, from + last);
        });
        for (std::size_t width = 1; width < b; width *= 2) {
            loop(blocks, [&](int piece) {
                const std::size_t p = static_cast<std::size_t>(piece);
                const std::size_t pair = p / (2 * width);
                const std::size_t firstBlock = pair * 2 * width;
                const std::size_t lo = start(firstBlock);
                const std::size_t mid = start(firstBlock + width);
                const std::size_t hi = start(firstBlock + 2 * width);
                const std::size_t pieces = std::min(2 * width, b - firstBlock);
                const std::size_t q = p - firstBlock;
                const std::size_t k0 = (hi - lo) * q / pieces;
                const std::size_t k1 = (hi - lo) * (q + 1) / pieces;
                const T* a = from + lo;
                const T* c = from + mid;
                const std::size_t m = mid - lo;
                const std::size_t n = hi - mid;
                const std::size_t i0 = TakenFromFirst(a, m, c, n, k0, compare);
                const std::size_t i1 = TakenFromFirst(a, m, c, n, k1, compare);
                std::merge(a + i0, a + i1, c + (k0 - i0), c + (k1 - i1), to + lo + k0, compare);
            });
            std::swap(from, to);
        }
    }

    // How many of the first k items of the merge of a[0, m) and b[0, n) come from a.
    template <class T, class Compare>
    static std::size_t TakenFromFirst(const T* a, std::size_t m, const T* b, std::size_t n, std::size_t k, Compare& compare) {
        std::size_t lo = k > n ? k - n : 0;
        std::size_t hi = std::min(k, m);
        while (lo < hi) {
            const std::size_t i = lo + (hi - lo) / 2;
            // a[i] is among the first k unless the k - i items of b up to b[k - i - 1] precede it.
            if (compare(b[k - i - 1], a[i])) {
                hi = i;
            } else {
                lo = i + 1;
            }
        }
        return lo;
    }
};

}  // namespace engine
