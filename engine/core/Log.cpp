/*
 * Passes each message through a level filter, then to stderr and to the subscribers. All settings
 * live in a single LogState guarded by its mutex, and the level shorthands all end in Write. Write
 * does its filtering, echo and copying of the subscriber list under the lock and makes the calls
 * after releasing it, so logging and changes of settings may come from several threads.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Subscriber>> subscribers;
    // Ids start at 1, which leaves 0 free for a caller to mean no subscription.
    int nextId = 1;
    LogLevel minimum = LogLevel::Debug;
    LogLevel echo = LogLevel::Warning;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Debug(std::string_view tag, std::string_view text) { Write(LogLevel::Debug, tag, text); }
void Log::Info(std::string_view tag, std::string_view text) { Write(LogLevel::Info, tag, text); }
void Log::Warning(std::string_view tag, std::string_view text) { Write(LogLevel::Warning, tag, text); }
void Log::Error(std::string_view tag, std::string_view text) { Write(LogLevel::Error, tag, text); }

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
    LogState& s = State();
    std::vector<Subscriber> targets;
    LogMessage message{level, std::string(tag), std::string(text)};
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // The minimum is tested before the echo, so a Debug message under a minimum of Info stays
        // off stderr even with the echo level at Debug.
        if (level < s.minimum) return;
        if (level >= s.echo)
            std::fprintf(stderr, "[%s] %s: %s\n", LevelName(level), message.tag.c_str(), message.text.c_str());
        targets.reserve(s.subscribers.size());
        // Copies are taken, so a subscriber removed while a message is being delivered can still
        // receive that one.
        for (auto& [id, fn] : s.subscribers) targets.push_back(fn);
    }
    // Called outside the lock so a subscriber may log or unsubscribe.
    for (auto& fn : targets) fn(message);
}

int Log::Subscribe(Subscriber subscriber) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    int id = s.nextId++;
    s.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::erase_if(s.subscribers, [id](const auto& p) { return p.first == id; });
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().minimum;
}

void Log::SetEchoLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().echo = level;
}

}  // namespace engine
