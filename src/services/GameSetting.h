#pragma once
// The settings asset of the build: the build target and the services' identifiers. It is read once
// at start-up from data/config (game_setting.json); the secrets in it (the ads SDK key, the
// attribution developer key, the application secret) may be replaced by the environment
// (OSTRA79_ADS_SDK_KEY, OSTRA79_ATTRIBUTION_DEV_KEY) or by game_setting.local.json beside it, which
// is never committed. Nothing here logs or shows a secret.
#include <string>

#include "services/BuildTargetType.h"
#include "services/GameSettingSharedInfo.h"

namespace OstraKit {

class GameSetting {
public:
    // Per-language records the asset may carry; no field refers to them.
    struct TOS {
        std::string language;
        std::string url;
    };
    struct CS {
        std::string language;
        std::string email;
    };
    struct PageURL {
        std::string language;
        std::string url;
        bool isUse = true;
    };
    enum class StoreType { AOS = 0, IOS = 1 };

    BuildTargetType BuildTarget = BuildTargetType::DEV;
    GameSettingSharedInfo SharedInfo;

    const std::string& StoreURL() const { return SharedInfo.playStoreURL; }

    // The asset from the JSON text of game_setting.json; members it lacks keep their defaults. False
    // with `error` filled when the text is no JSON object or a member has the wrong kind.
    bool ReadJson(const std::string& text, std::string* error);
    // The build's asset: game_setting.json of the configuration folder, then the local file, then
    // the environment's secrets. A missing or unreadable file is logged and leaves the defaults.
    static GameSetting LoadConfigured();
};

}  // namespace OstraKit
