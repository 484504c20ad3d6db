#pragma once
// Tagged, levelled log with subscribers (the on-screen console subscribes). Messages at or above the
// echo level also go to stderr; stdout stays free for the headless summary line.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogMessage {
    LogLevel level;
    std::string tag;
    std::string text;
};

class Log {
public:
    using Subscriber = std::function<void(const LogMessage&)>;

    static void Debug(std::string_view tag, std::string_view text);
    static void Info(std::string_view tag, std::string_view text);
    static void Warning(std::string_view tag, std::string_view text);
    static void Error(std::string_view tag, std::string_view text);
    static void Write(LogLevel level, std::string_view tag, std::string_view text);

    // Returns an id for Unsubscribe. Subscribers are called in subscription order, on the calling thread.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    // Messages below this level are dropped entirely (default Debug: everything reaches subscribers).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Messages at or above this level are echoed to stderr (default Warning).
    static void SetEchoLevel(LogLevel level);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
