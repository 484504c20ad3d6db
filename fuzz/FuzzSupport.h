#pragma once
// What every fuzz target shares: a quiet log (the code under test reports bad input there, which
// is expected, not a finding) and a private folder for targets that need files.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool done = [] {
        engine::Log::SetEchoLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)done;
}

// One folder per process, removed at exit.
inline const std::string& WorkFolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/ostra79-fuzz-XXXXXX";
        std::string made = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        static const std::string removeAtExit = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return made;
    }();
    return folder;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The first byte picks one of `count` cases; the rest is the input of that case.
inline std::size_t Pick(const std::uint8_t*& data, std::size_t& size, std::size_t count) {
    if (size == 0) return 0;
    const std::size_t pick = data[0] % count;
    ++data;
    --size;
    return pick;
}

// A failure the target reports itself: the input is a finding.
[[noreturn]] inline void Finding(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

}  // namespace fuzz
