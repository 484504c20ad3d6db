#include "services/GameSetting.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/ConfigFolder.h"

namespace OstraKit {
namespace {

using Json = nlohmann::json;

struct TextMember {
    const char* name;
    std::string GameSettingSharedInfo::*field;
};
struct NumberMember {
    const char* name;
    std::int64_t GameSettingSharedInfo::*field;
};

const std::vector<TextMember>& TextMembers() {
    using S = GameSettingSharedInfo;
    static const std::vector<TextMember> members = {
        {"playStoreCompanyURL", &S::playStoreCompanyURL},
        {"playStoreURL", &S::playStoreURL},
        {"itunesAppID", &S::itunesAppID},
        {"itunesURL", &S::itunesURL},
        {"attributionDevKey", &S::attributionDevKey},
        {"appToken", &S::appToken},
        {"adsSdkKey", &S::adsSdkKey},
        {"adsUnitId_AOS_Reward", &S::adsUnitId_AOS_Reward},
        {"adsUnitId_AOS_Interstitial", &S::adsUnitId_AOS_Interstitial},
        {"adsUnitId_AOS_Banner", &S::adsUnitId_AOS_Banner},
        {"adsUnitId_IOS_Reward", &S::adsUnitId_IOS_Reward},
        {"adsUnitId_IOS_Interstitial", &S::adsUnitId_IOS_Interstitial},
        {"adsUnitId_IOS_Banner", &S::adsUnitId_IOS_Banner},
        {"altAdsGameId_AOS", &S::altAdsGameId_AOS},
        {"altAdsGameId_IOS", &S::altAdsGameId_IOS},
        {"altAdsUnitId_AOS_Reward_S", &S::altAdsUnitId_AOS_Reward_S},
        {"altAdsUnitId_AOS_Reward_M", &S::altAdsUnitId_AOS_Reward_M},
        {"altAdsUnitId_AOS_Reward_L", &S::altAdsUnitId_AOS_Reward_L},
        {"altAdsUnitId_AOS_Interstitial_S", &S::altAdsUnitId_AOS_Interstitial_S},
        {"altAdsUnitId_AOS_Interstitial_M", &S::altAdsUnitId_AOS_Interstitial_M},
        {"altAdsUnitId_AOS_Interstitial_L", &S::altAdsUnitId_AOS_Interstitial_L},
        {"altAdsUnitId_AOS_Banner", &S::altAdsUnitId_AOS_Banner},
        {"altAdsUnitId_IOS_Reward_S", &S::altAdsUnitId_IOS_Reward_S},
        {"altAdsUnitId_IOS_Reward_M", &S::altAdsUnitId_IOS_Reward_M},
        {"altAdsUnitId_IOS_Reward_L", &S::altAdsUnitId_IOS_Reward_L},
        {"altAdsUnitId_IOS_Interstitial_S", &S::altAdsUnitId_IOS_Interstitial_S},
        {"altAdsUnitId_IOS_Interstitial_M", &S::altAdsUnitId_IOS_Interstitial_M},
        {"altAdsUnitId_IOS_Interstitial_L", &S::altAdsUnitId_IOS_Interstitial_L},
        {"altAdsUnitId_IOS_Banner", &S::altAdsUnitId_IOS_Banner},
    };
    return members;
}

const std::vector<NumberMember>& NumberMembers() {
    using S = GameSettingSharedInfo;
    static const std::vector<NumberMember> members = {
        {"appSecretID", &S::appSecretID},       {"appSecretInfo1", &S::appSecretInfo1},
        {"appSecretInfo2", &S::appSecretInfo2}, {"appSecretInfo3", &S::appSecretInfo3},
        {"appSecretInfo4", &S::appSecretInfo4},
    };
    return members;
}

// The member's name only: a wrong value may be a secret.
bool ReadSharedInfo(const Json& info, GameSettingSharedInfo& out, std::string* error) {
    for (const TextMember& m : TextMembers()) {
        auto it = info.find(m.name);
        if (it == info.end()) continue;
        if (!it->is_string()) {
            *error = std::string("sharedInfo.") + m.name + " is not a text";
            return false;
        }
        out.*m.field = it->get<std::string>();
    }
    for (const NumberMember& m : NumberMembers()) {
        auto it = info.find(m.name);
        if (it == info.end()) continue;
        if (!it->is_number_integer()) {
            *error = std::string("sharedInfo.") + m.name + " is not a whole number";
            return false;
        }
        out.*m.field = it->get<std::int64_t>();
    }
    if (auto it = info.find("getConversionData"); it != info.end()) {
        if (!it->is_boolean()) {
            *error = "sharedInfo.getConversionData is not true or false";
            return false;
        }
        out.getConversionData = it->get<bool>();
    }
    return true;
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

}  // namespace

bool GameSetting::ReadJson(const std::string& text, std::string* error) {
    std::string ignored;
    std::string& why = error != nullptr ? *error : ignored;
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        why = "the settings asset is not a JSON object";
        return false;
    }
    GameSetting read = *this;
    if (auto it = root.find("buildTarget"); it != root.end()) {
        const std::string target = it->is_string() ? it->get<std::string>() : std::string();
        if (target == "DEV") read.BuildTarget = BuildTargetType::DEV;
        else if (target == "PRODUCTION") read.BuildTarget = BuildTargetType::PRODUCTION;
        else {
            why = "buildTarget is neither DEV nor PRODUCTION";
            return false;
        }
    }
    if (auto it = root.find("sharedInfo"); it != root.end()) {
        if (!it->is_object()) {
            why = "sharedInfo is not an object";
            return false;
        }
        if (!ReadSharedInfo(*it, read.SharedInfo, &why)) return false;
    }
    *this = std::move(read);
    return true;
}

GameSetting GameSetting::LoadConfigured() {
    GameSetting setting;
    std::string text;
    std::string error;
    const std::string path = ConfigFolder::File("game_setting.json");
    if (!ReadFile(path, text)) {
        engine::Log::Error("GameSetting", "cannot read " + path);
    } else if (!setting.ReadJson(text, &error)) {
        engine::Log::Error("GameSetting", path + ": " + error);
    }
    // The local file holds the deployment's secrets and sits beside the committed one.
    if (ReadFile(ConfigFolder::File("game_setting.local.json"), text) && !setting.ReadJson(text, &error)) {
        engine::Log::Error("GameSetting", "game_setting.local.json: " + error);
    }
    if (std::string key = Env("OSTRA79_ADS_SDK_KEY"); !key.empty()) setting.SharedInfo.adsSdkKey = std::move(key);
    if (std::string key = Env("OSTRA79_ATTRIBUTION_DEV_KEY"); !key.empty()) {
        setting.SharedInfo.attributionDevKey = std::move(key);
    }
    return setting;
}

}  // namespace OstraKit
