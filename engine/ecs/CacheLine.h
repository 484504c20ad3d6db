#pragma once
// A cache line, and asking for one ahead of a load from it or a store to it.
#include <cstddef>

namespace engine {

struct CacheLine {
    static constexpr std::size_t Bytes = 64;

    // The line comes shared, for reading.
    static void Prefetch(const void* p) { __builtin_prefetch(p); }
    // Every line of [p, p + bytes).
    static void Prefetch(const void* p, std::size_t bytes) { EveryLine(p, bytes, [](const char* at) { Prefetch(at); }); }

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
        EveryLine(p, bytes, [](const char* at) { PrefetchForWrite(at); });
    }

private:
    // f(an address in each line of [p, p + bytes)): one a line from the start, and the last byte,
    // whose line the steps may pass over when p is not at a line's start.
    template <class F>
    static void EveryLine(const void* p, std::size_t bytes, F&& f) {
        const auto* first = static_cast<const char*>(p);
        for (std::size_t at = 0; at < bytes; at += Bytes) f(first + at);
        if (bytes > 0) f(first + bytes - 1);
    }
};

}  // namespace engine
