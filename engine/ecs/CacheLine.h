#pragma once
// A cache line, and asking for one ahead of a store to it.
#include <cstddef>

namespace engine {

struct CacheLine {
    static constexpr std::size_t Bytes = 64;

    // The line comes owned, so a store to it after a load takes no second trip to the core that
    // held it (the compiler's write hint is a plain read prefetch without -mprfchw).
    static void PrefetchForWrite(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("prefetchw %0" ::"m"(*static_cast<const char*>(p)));
#else
        __builtin_prefetch(p, 1);
#endif
    }

    // Every line of [p, p + bytes).
    static void PrefetchForWrite(const void* p, std::size_t bytes) {
        const auto* first = static_cast<const char*>(p);
        for (std::size_t at = 0; at < bytes; at += Bytes) PrefetchForWrite(first + at);
        if (bytes > 0) PrefetchForWrite(first + bytes - 1);
    }
};

}  // namespace engine
