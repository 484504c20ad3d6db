/*
 * Holds the process-wide settings and requests in one state object that the static methods read
 * and write. Paths and language use an explicitly set value first and otherwise work one out from
 * the environment. URLs and the clipboard go through installed callbacks when there are any, else
 * through built-in behaviour. Quit and fatal failure are only recorded here, for the caller to
 * poll, while pause and focus are recorded and then passed on to the scene.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

extern char** environ;

namespace engine {
namespace {

struct AppState {
    std::string dataPath;
    // The last folder successfully created. It differs from dataPath after a path change or a
    // failed attempt, which makes PersistentDataPath try again.
    std::string createdDataPath;
    std::string resourcesPath;
    // Empty means the language is detected from the environment, so even Unknown can be set on
    // purpose.
    std::optional<SystemLanguage> language;
    std::string identifier = "com.ostra79.game";
    std::string productName = "ostra79";
    std::string version = "0.1.0";
    bool quitRequested = false;
    std::string fatalReason;
    Application::UrlHandler urlHandler;
    std::string lastUrl;
    std::string clipboard;
    std::function<std::string()> clipboardGet;
    std::function<void(const std::string&)> clipboardSet;
    bool paused = false;
    bool focused = true;
};

// Created on first use, so it is ready even for calls made while other static objects are being
// initialized.
AppState& S() {
    static AppState state;
    return state;
}

// Unset and empty variables look the same to callers, and both lead to their fallbacks.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string ExecutableDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

void DefaultOpenUrl(const std::string& url) {
    // Handed-over openers are reaped on later calls, never waited for on the frame.
    static std::vector<pid_t> openers;
    // waitpid with WNOHANG gives 0 while the child still runs, and only those stay listed.
    // Finished children are collected here, since otherwise they would remain as zombies; a pid
    // that reports an error is dropped too.
    std::erase_if(openers, [](pid_t p) {
        int status = 0;
        return waitpid(p, &status, WNOHANG) != 0;
    });
    // Only web links leave the process, and never through a shell.
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || Env("DISPLAY").empty() || Env("SDL_VIDEODRIVER") == "dummy") return;
    pid_t pid = 0;
    // The URL is one argument of its own, so spaces or shell characters in it are not interpreted.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0)
        openers.push_back(pid);
    else
        Log::Warning("Application", "could not start xdg-open for " + url);
}

}  // namespace

// The derived path is stored, so later changes to the environment have no effect; setting an empty
// path makes the next call derive it again. The path is returned even when the folder could not be
// created.
std::string Application::PersistentDataPath() {
    AppState& s = S();
    if (s.dataPath.empty()) {
        std::string base = Env("XDG_DATA_HOME");
        if (base.empty()) {
            std::string home = Env("HOME");
            base = (home.empty() ? std::string(".") : home) + "/.local/share";
        }
        s.dataPath = base + "/ostra79";
    }
    if (s.createdDataPath != s.dataPath) {
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
        if (!ec) s.createdDataPath = s.dataPath;
        else Log::Error("Application", "cannot create data folder '" + s.dataPath + "': " + ec.message());
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(const std::string& path) { S().dataPath = path; }

// Unlike the data path, an unset resources path is worked out afresh on each call. An executable
// in /opt/game/bin leads to /opt/game/resources if that is a directory. The value from the
// variable is returned without checking that it exists.
std::string Application::ResourcesPath() {
    AppState& s = S();
    if (!s.resourcesPath.empty()) return s.resourcesPath;
    std::string env = Env("OSTRA79_RESOURCES");
    if (!env.empty()) return env;
    std::string exeDir = ExecutableDirectory();
    if (!exeDir.empty()) {
        std::error_code ec;
        auto candidate = std::filesystem::weakly_canonical(std::filesystem::path(exeDir) / ".." / "resources", ec);
        if (!ec && std::filesystem::is_directory(candidate, ec)) return candidate.string();
    }
    return "./resources";
}

void Application::SetResourcesPath(const std::string& path) { S().resourcesPath = path; }

SystemLanguage Application::LanguageFromLocaleName(const std::string& name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&](const char* p) { return n.rfind(p, 0) == 0; };
    if (starts("zh")) {
        // The region or script decides: zh_TW.UTF-8 and zh-Hant are traditional, while zh_CN or a
        // bare zh is simplified.
        bool traditional = n.find("tw") != std::string::npos || n.find("hk") != std::string::npos ||
                           n.find("hant") != std::string::npos || n.find("mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},    {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},
        {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},     {"es", SystemLanguage::Spanish},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"it", SystemLanguage::Italian},
        {"th", SystemLanguage::Thai},       {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"ar", SystemLanguage::Arabic},     {"tr", SystemLanguage::Turkish},
        {"hi", SystemLanguage::Hindi},
    };
    // The code must end after two letters or be followed by a non-letter: es and es_MX give
    // Spanish, but the three-letter est does not.
    for (auto& [prefix, lang] : table)
        if (starts(prefix) && (n.size() == 2 || !std::isalpha(static_cast<unsigned char>(n[2])))) return lang;
    return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
    if (S().language) return *S().language;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(var);
        // The plain C and POSIX locales, including C.UTF-8, name no language, so the next variable
        // is tried.
        if (v.empty() || v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) continue;
        // LANGUAGE may be a colon-separated list, of which only the first entry counts. With
        // LANGUAGE=nl:fr and LANG=de_DE, nl is not in the table, so the result is German rather
        // than French.
        std::string first = v.substr(0, v.find(':'));
        SystemLanguage lang = LanguageFromLocaleName(first);
        if (lang != SystemLanguage::Unknown) return lang;
    }
    return SystemLanguage::English;
}

void Application::SetSystemLanguage(SystemLanguage language) { S().language = language; }

std::string Application::identifier() { return S().identifier; }

std::string Application::productName() { return S().productName; }

void Application::SetProductName(const std::string& name) { S().productName = name; }
std::string Application::version() { return S().version; }
void Application::SetIdentity(const std::string& identifier, const std::string& version) {
    S().identifier = identifier;
    S().version = version;
}
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
bool Application::isMobilePlatform() { return false; }

void Application::Quit() { S().quitRequested = true; }
bool Application::IsQuitRequested() { return S().quitRequested; }

void Application::ReportFatal(const std::string& reason) {
    // An empty fatalReason means no failure, so an empty reason is replaced by a text; otherwise
    // the failure would go unnoticed. Later reports do not overwrite the first.
    if (S().fatalReason.empty()) S().fatalReason = reason.empty() ? "stopped by an unnamed failure" : reason;
}
const std::string& Application::FatalReason() { return S().fatalReason; }

void Application::OpenURL(const std::string& url) {
    // Stored before the handler runs, so LastOpenedURL already gives this URL inside it.
    S().lastUrl = url;
    Log::Info("Application", "open URL " + url);
    if (S().urlHandler)
        S().urlHandler(url);
    else
        DefaultOpenUrl(url);
}
// An empty handler brings back the default opener.
void Application::SetUrlHandler(UrlHandler handler) { S().urlHandler = std::move(handler); }
const std::string& Application::LastOpenedURL() { return S().lastUrl; }

std::string Application::clipboard() { return S().clipboardGet ? S().clipboardGet() : S().clipboard; }
void Application::SetClipboard(const std::string& text) {
    if (S().clipboardSet)
        S().clipboardSet(text);
    else
        S().clipboard = text;
}
// Reading and writing each check their own callback. Install both or neither, or text written to
// one place would be read from another.
void Application::SetClipboardBackend(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    S().clipboardGet = std::move(get);
    S().clipboardSet = std::move(set);
}

void Application::SendPause(bool paused) {
    // The flag is set before the broadcast, so components asking isPaused in their callback see
    // the new value. Repeated calls with the same value broadcast again. SendFocus works the same
    // way.
    S().paused = paused;
    Scene::BroadcastApplicationPause(paused);
}
void Application::SendFocus(bool focused) {
    S().focused = focused;
    Scene::BroadcastApplicationFocus(focused);
}
bool Application::isPaused() { return S().paused; }
bool Application::isFocused() { return S().focused; }

// Assigns into the existing object, so references from FatalReason and LastOpenedURL stay valid
// and then read as empty.
void Application::Reset() { S() = AppState{}; }

}  // namespace engine
