#pragma once
// An on-screen console: errors and warnings of the engine's log are appended to TxtLog, which keeps
// only its newest maxLogLength characters. A message logged on another thread waits for the next
// frame, so the text is only ever changed on the main thread.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct LogMessage;
class Text;
}  // namespace engine

class OstraLogHandler : public engine::Component {
public:
    engine::Text* TxtLog = nullptr;
    engine::Text* TxtPersis = nullptr;
    int maxLogLength = 950;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The newest `maxLength` characters (code points) of the text, never splitting one.
    static std::string KeepLast(const std::string& text, int maxLength);

private:
    void OnLogMessage(const engine::LogMessage& message);
    void Append(const std::string& message);

    int subscription_ = 0;
    std::thread::id mainThread_;
    std::mutex pendingMutex_;
    std::vector<std::string> pending_;
};
