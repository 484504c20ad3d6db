/*
 * Works out where the record files go and makes sure the folder exists. GetBasePath takes the
 * engine's persistent path, passes it through ResolveDeviceFolder and creates "game" below the
 * result. Failures are logged and a path is still returned, so receiving one does not prove that
 * the folder exists.
 */
#include "framework/CDeviceManager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view LogTag = "CDeviceManager";
constexpr std::string_view DataMarker = "data/";

bool CreateFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error, so this can run on each call.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

}  // namespace

std::string CDeviceManager::ResolveDeviceFolder(const std::string& persistentDataPath, const std::string& identifier,
                                                bool android) {
    const bool androidForm = android || persistentDataPath.find("/Android/data/") != std::string::npos;
    if (!androidForm) return persistentDataPath;
    const std::size_t first = persistentDataPath.find(DataMarker);
    if (first == std::string::npos) return "/data/data/" + identifier;
    const std::size_t start = first + DataMarker.size();
    const std::size_t next = persistentDataPath.find(DataMarker, start);
    // "/storage/emulated/0/Android/data/P/files" leaves "P/files" after its first marker, which
    // gives "/data/data/P/files". The rest of the path is kept, not just the package name.
    return "/data/data/" + persistentDataPath.substr(start, next == std::string::npos ? std::string::npos : next - start);
}

std::string CDeviceManager::GetBasePath() {
    // Declared outside the try block, so the return after a caught exception can still use the
    // last value assigned.
    std::string folder;
    std::string error;
    try {
        std::error_code ec;
        folder = (std::filesystem::temp_directory_path(ec) / engine::Application::identifier()).string();
        folder = engine::Application::PersistentDataPath();
        folder = ResolveDeviceFolder(folder, engine::Application::identifier(),
                                     engine::Application::platform() == engine::RuntimePlatform::Android);
        // The record files go into the "game" folder itself, so it is created as well.
        if (!CreateFolder(folder + "/game", error)) {
            engine::Log::Error(LogTag, "GetBasePath: could not create " + folder + "/game: " + error);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(LogTag, std::string("GetBasePath: ") + e.what());
    }
    return folder + "/game";
}
