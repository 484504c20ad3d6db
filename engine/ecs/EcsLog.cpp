/*
 * Passes messages to the installed sink, or prints warnings and errors to stderr when there is
 * none.
 */
#include "engine/ecs/EcsLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
EcsLog::Sink& CurrentSink() {
    static EcsLog::Sink sink;
    return sink;
}
}  // namespace

void EcsLog::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void EcsLog::Write(EcsLogLevel level, std::string_view message) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    if (CurrentSink()) {
        // The mutex is held during the call, so a sink must not call Write or SetSink itself.
        CurrentSink()(level, "ECS", message);
        return;
    }
    if (level >= EcsLogLevel::Warning) {
        std::fprintf(stderr, "[ECS] %s\n", std::string(message).c_str());
    }
}

}  // namespace engine
