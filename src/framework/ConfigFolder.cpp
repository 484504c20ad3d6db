/*
 * Picks the settings folder anew on each call, so File follows a change of the environment
 * variable or the disk at once.
 */
#include "framework/ConfigFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"

std::string ConfigFolder::Path() {
    if (const char* named = std::getenv("OSTRA79_CONFIG_DIR"); named != nullptr && *named != '\0') return named;
    const std::filesystem::path resources = std::filesystem::path(engine::Application::ResourcesPath()) / "config";
    // With an error code, a failed query counts as no folder instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(resources, ec)) return resources.string();
    return "data/config";
}

std::string ConfigFolder::File(const std::string& name) { return (std::filesystem::path(Path()) / name).string(); }
