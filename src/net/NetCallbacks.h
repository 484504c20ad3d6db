#pragma once
// The callback and result-routine types of the server client. A result routine runs across frames
// and is awaited by the request that started it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "net/NetRequestState.h"

namespace engine {
class Texture2D;
}
class NetCommand;

using NetEndCallback = std::function<void(NetRequestState)>;
// The reply text (none when there is none) and how the request ended.
using NetTextRoutine = std::function<engine::Routine(std::optional<std::string>, NetRequestState)>;
using NetCommandRoutine =
    std::function<engine::Routine(std::optional<std::string>, NetRequestState, std::shared_ptr<NetCommand>)>;
using NetImageCallback = std::function<void(int, std::shared_ptr<engine::Texture2D>, NetRequestState)>;
using NetImageRoutine = std::function<engine::Routine(int, std::shared_ptr<engine::Texture2D>, NetRequestState)>;
// A bundle is the downloaded bytes; none when the download failed.
using NetBundleRoutine = std::function<engine::Routine(std::optional<std::string>, NetRequestState)>;
