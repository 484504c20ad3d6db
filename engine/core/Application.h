#pragma once
// Process-level facts and requests: paths, language, identity, quitting, URLs, clipboard, and the
// pause/focus events the scene receives.
#include <functional>
#include <string>

namespace engine {

enum class SystemLanguage {
    Unknown, English, Korean, Japanese, ChineseSimplified, ChineseTraditional, German, French, Spanish,
    Portuguese, Russian, Italian, Thai, Vietnamese, Indonesian, Arabic, Turkish, Hindi
};

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

class Application {
public:
    // Where saves and stored settings go: --data-dir, else $XDG_DATA_HOME/ostra79, else
    // ~/.local/share/ostra79. Created on first use.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // Where generated resources (the table file) live: the setter (--resources), else
    // $OSTRA79_RESOURCES, else <executable dir>/../resources, else ./resources.
    static std::string ResourcesPath();
    static void SetResourcesPath(const std::string& path);

    // From LANGUAGE / LC_ALL / LC_MESSAGES / LANG unless set.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static SystemLanguage LanguageFromLocaleName(const std::string& name);

    static std::string identifier();  // "com.ostra79.game" unless set
    static std::string version();
    static void SetIdentity(const std::string& identifier, const std::string& version);
    // The name the player sees (notification titles); "ostra79" unless set.
    static std::string productName();
    static void SetProductName(const std::string& name);
    static RuntimePlatform platform();
    static bool isMobilePlatform();

    // Quit is a request: the frame loop ends after the current frame and OnApplicationQuit runs.
    static void Quit();
    static bool IsQuitRequested();
    // A failure that stops the game (a start-up that cannot finish): the game still shows it, and the
    // run then ends with a failure status and this reason (the first one reported). A run without a
    // player (headless) ends after the frame that reported it, since no one can answer the game.
    static void ReportFatal(const std::string& reason);
    static const std::string& FatalReason();  // "" while nothing failed

    // OpenURL goes to the installed handler; the default one records the URL and, with a display,
    // hands http(s) URLs to xdg-open without a shell.
    using UrlHandler = std::function<void(const std::string& url)>;
    static void OpenURL(const std::string& url);
    static void SetUrlHandler(UrlHandler handler);
    static const std::string& LastOpenedURL();

    // Clipboard: an in-process buffer unless the window installs its own accessors.
    static std::string clipboard();
    static void SetClipboard(const std::string& text);
    static void SetClipboardBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);

    // Broadcast OnApplicationPause / OnApplicationFocus to every active component.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static bool isPaused();
    static bool isFocused();

    static void Reset();  // tests: back to defaults (paths, language, handlers, quit flag)
};

}  // namespace engine
