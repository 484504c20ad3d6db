#pragma once
// The folder of the player's record files, and the number format the framework parses floats with.
#include <string>
#include <string_view>

#include "framework/MonoSingletonDontDestory.h"

class CDeviceManager : public MonoSingletonDontDestory<CDeviceManager> {
public:
    struct NumberFormat {
        char DecimalSeparator;
        char GroupSeparator;
    };
    // The "en-US" number format: '.' as the decimal point on every device.
    static constexpr NumberFormat M_cNumberFormatInfoUS{'.', ','};
    static constexpr std::string_view CachesFolderName = "Caches";
    static constexpr std::string_view PrivateDocumentsFolderName = "privateDocuments";

    // The folder of the record files, ending in "/game", created with its parents. Never fails:
    // errors are logged and the last folder reached is used.
    static std::string GetBasePath();

    // The folder below which "game" lies. An Android-form path (…/Android/data/P/files, or any path
    // on Android) maps to "/data/data/" + the text after its first "data/" (up to the next "data/"),
    // or "/data/data/" + the identifier when it has no "data/"; elsewhere it is the persistent data
    // folder itself.
    static std::string ResolveDeviceFolder(const std::string& persistentDataPath, const std::string& identifier,
                                           bool android);
};
