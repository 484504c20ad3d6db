#include "services/OstraLogHandler.h"

#include <cstddef>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

void OstraLogHandler::OnEnable() {
    if (TxtPersis != nullptr) TxtPersis->SetText(engine::Application::PersistentDataPath());
    mainThread_ = std::this_thread::get_id();
    if (subscription_ == 0) {
        subscription_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { OnLogMessage(m); });
    }
}

void OstraLogHandler::OnDisable() {
    if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void OstraLogHandler::OnLogMessage(const engine::LogMessage& message) {
    if (message.level != engine::LogLevel::Warning && message.level != engine::LogLevel::Error) return;
    if (std::this_thread::get_id() == mainThread_) {
        Append(message.text);
        return;
    }
    std::lock_guard<std::mutex> lock(pendingMutex_);
    pending_.push_back(message.text);
}

void OstraLogHandler::LateUpdate() {
    std::vector<std::string> waiting;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        waiting.swap(pending_);
    }
    for (const std::string& text : waiting) Append(text);
}

void OstraLogHandler::Append(const std::string& message) {
    if (TxtLog == nullptr) return;
    TxtLog->SetText(KeepLast(TxtLog->text() + message + "\n", maxLogLength));
}

std::string OstraLogHandler::KeepLast(const std::string& text, int maxLength) {
    if (maxLength <= 0) return std::string();
    std::size_t codePoints = 0;
    for (char c : text) {
        if (!IsContinuationByte(c)) ++codePoints;
    }
    if (codePoints <= static_cast<std::size_t>(maxLength)) return text;
    std::size_t drop = codePoints - static_cast<std::size_t>(maxLength);
    std::size_t at = 0;
    // Past `drop` code points: each starts at a byte that is not a continuation byte.
    while (at < text.size()) {
        if (!IsContinuationByte(text[at])) {
            if (drop == 0) break;
            --drop;
        }
        ++at;
    }
    return text.substr(at);
}
