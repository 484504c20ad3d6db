#pragma once
// The executable's options. Parse reports the first bad option in `error` (naming it and what it expects).
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;          // run this many frames, then exit
    std::optional<float> dt;            // fixed frame time in seconds instead of the wall clock
    std::optional<std::uint32_t> seed;  // engine random seed; from the system otherwise
    std::optional<int> workers;         // entity-world job workers; the machine's cores otherwise
    std::string dataDir;
    std::string resourcesDir;
    std::string inputScript;
    std::string screenshot;
    bool help = false;
};

class CommandLine {
public:
    static bool Parse(int argc, const char* const* argv, AppOptions& options, std::string& error);
    static const char* Usage();
};
