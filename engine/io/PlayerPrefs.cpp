/*
 * Keeps settings as JSON values in one SaveFile that is opened on first use and held in state
 * shared by the whole process. Reads, writes and deletions get it through Store(), which works out
 * the current path again and reopens when that has changed. An IoError from the store is logged
 * here rather than passed on, so a failed write is dropped and a failed read looks like an absent
 * key.
 */
#include "engine/io/PlayerPrefs.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/JsonFit.h"
#include "engine/io/SaveFile.h"

namespace engine {
namespace {

struct PrefsState {
    std::string pinnedPath;
    std::string openPath;
    std::unique_ptr<SaveFile> store;
    std::string failedPath;  // a store that failed to open is not retried every call
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

std::string StorePath() {
    PrefsState& s = S();
    return s.pinnedPath.empty() ? FileSystem::Combine(Application::PersistentDataPath(), "playerprefs.db")
                                : s.pinnedPath;
}

// Null means the store could not be opened, which callers treat as having no settings.
SaveFile* Store() {
    PrefsState& s = S();
    std::string path = StorePath();
    if (s.store && s.openPath == path) return s.store.get();
    // The old store is closed even if the new path then fails; going back to the old path opens it
    // afresh.
    s.store.reset();
    if (s.failedPath == path) return nullptr;
    try {
        s.store = std::make_unique<SaveFile>(path);
        s.openPath = path;
        s.failedPath.clear();
    } catch (const IoError& e) {
        s.failedPath = path;
        Log::Error("PlayerPrefs", std::string("stored settings unavailable: ") + e.what());
    }
    return s.store.get();
}

void Put(const std::string& key, const nlohmann::json& value) {
    SaveFile* store = Store();
    if (!store) return;
    try {
        store->SaveJson(key, value);
    } catch (const IoError& e) {
        Log::Error("PlayerPrefs", std::string("cannot store '") + key + "': " + e.what());
    }
}

std::optional<nlohmann::json> Get(const std::string& key) {
    SaveFile* store = Store();
    if (!store) return std::nullopt;
    try {
        return store->TryLoadJson(key);
    } catch (const IoError& e) {
        Log::Error("PlayerPrefs", std::string("cannot read '") + key + "': " + e.what());
        return std::nullopt;
    }
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto j = Get(key);
    // The type is tested before the range: 3.0 saved by SetFloat reads back as a float, so GetInt
    // gives the default, not 3.
    return j && j->is_number_integer() && JsonFit::Fits<int>(*j) ? j->get<int>() : defaultValue;
}
// NaN and infinity are written as JSON null, so GetFloat later answers with its default.
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, nlohmann::json(static_cast<double>(value))); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto j = Get(key);
    return j && j->is_number_float() && JsonFit::Fits<float>(*j) ? j->get<float>() : defaultValue;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto j = Get(key);
    return j && j->is_string() ? j->get<std::string>() : defaultValue;
}
bool PlayerPrefs::HasKey(const std::string& key) {
    SaveFile* store = Store();
    try {
        return store && store->KeyExists(key);
    } catch (const IoError& e) {
        Log::Error("PlayerPrefs", e.what());
        return false;
    }
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    SaveFile* store = Store();
    if (!store) return;
    try {
        store->DeleteKey(key);
    } catch (const IoError& e) {
        Log::Error("PlayerPrefs", e.what());
    }
}
void PlayerPrefs::DeleteAll() {
    SaveFile* store = Store();
    if (!store) return;
    try {
        // Keys() returns its own list, so deleting does not disturb the loop. Each deletion
        // commits separately: a failure at the third key leaves the first two gone and the rest in
        // place.
        for (const std::string& key : store->Keys()) store->DeleteKey(key);
    } catch (const IoError& e) {
        Log::Error("PlayerPrefs", e.what());
    }
}
void PlayerPrefs::Save() {
    // Every change is committed when it is made.
}
// The open store is swapped at the next access, not here. An empty path returns to the default
// location, and clearing failedPath allows another try.
void PlayerPrefs::SetStorePath(const std::string& path) {
    S().pinnedPath = path;
    S().failedPath.clear();
}
// The pinned path survives, so the next access reopens the same file.
void PlayerPrefs::Close() {
    S().store.reset();
    S().openPath.clear();
    S().failedPath.clear();
}

}  // namespace engine
