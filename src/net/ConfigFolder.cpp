/*
 * Chooses the settings folder afresh on each call and joins file names to it.
 */
#include "net/ConfigFolder.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/io/FileSystem.h"

std::string ConfigFolder::Path() {
    // An empty variable counts as unset; a set one is used without checking that the folder
    // exists.
    if (const char* dir = std::getenv("OSTRA79_CONFIG_DIR"); dir != nullptr && *dir != '\0') return dir;
    const std::string resources = engine::FileSystem::Combine(engine::Application::ResourcesPath(), "config");
    if (engine::FileSystem::IsDirectory(resources)) return resources;
    return "data/config";
}

std::string ConfigFolder::File(const std::string& name) { return engine::FileSystem::Combine(Path(), name); }
