#pragma once
// Logging of the entity world behind one redirectable function, so the world runs without the
// scene engine (tests) and can feed the engine's log when there is one.
#include <functional>
#include <string_view>

namespace engine {

enum class EcsLogLevel { Debug, Info, Warning, Error };

class EcsLog {
public:
    using Sink = std::function<void(EcsLogLevel, std::string_view tag, std::string_view message)>;

    // Replaces the sink; an empty function restores the default (warnings and errors to stderr).
    static void SetSink(Sink sink);
    static void Write(EcsLogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(EcsLogLevel::Debug, message); }
    static void Warning(std::string_view message) { Write(EcsLogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(EcsLogLevel::Error, message); }
};

}  // namespace engine
