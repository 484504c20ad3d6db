/*
 * Reads the services settings from JSON text or from the configuration folder and builds store
 * page addresses. LoadConfigured hands the file's text to ReadJson, which fills a copy of the
 * object through Member, ReadReview and ReadInterstitial and assigns it back only when all of them
 * succeed. A missing member keeps its value; a member of the wrong kind stops the reading, with
 * its path in the error.
 */
#include "services/ServicesConfig.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/ConfigFolder.h"

namespace {

using Json = nlohmann::json;

// Reads one member when present; false (with the path in `error`) when it has the wrong kind.
template <class T>
bool Member(const Json& object, const char* name, T& out, const std::string& where, std::string& error) {
    // A missing member is no error and leaves `out` untouched, which is how the defaults survive.
    auto it = object.find(name);
    if (it == object.end()) return true;
    // The library throws when the kinds do not match, and the catch turns that into a false return
    // with `out` unchanged. Numbers convert among themselves, so 2.9 read into an int gives 2
    // without an error, while a string there fails.
    try {
        out = it->get<T>();
        return true;
    } catch (const Json::exception&) {
        error = where + name + " has the wrong kind";
        return false;
    }
}

// Writes into `out` as it goes, so a failure can leave it half filled; the caller must pass a copy
// it can drop, as ReadJson does.
bool ReadReview(const Json& review, ReqReviewData& out, std::string& error) {
    if (!review.is_object()) {
        error = "review is not an object";
        return false;
    }
    std::string condition;
    if (!Member(review, "StrPopupText", out.StrPopupText, "review.", error) ||
        !Member(review, "ConditionType", condition, "review.", error) ||
        !Member(review, "StageConditionList", out.StageConditionList, "review.", error) ||
        !Member(review, "PlayTimeCondition", out.PlayTimeCondition, "review.", error) ||
        !Member(review, "MaxRequestCount", out.MaxRequestCount, "review.", error)) {
        return false;
    }
    // The names must match exactly, so "stage" is refused. Without the member `condition` stays
    // empty and the type keeps its earlier value.
    if (condition == "None") out.ConditionType = ReviewConditionType::None;
    else if (condition == "Stage") out.ConditionType = ReviewConditionType::Stage;
    else if (condition == "Time") out.ConditionType = ReviewConditionType::Time;
    else if (!condition.empty()) {
        error = "review.ConditionType is none of None, Stage, Time";
        return false;
    }
    return true;
}

bool ReadInterstitial(const Json& gate, ServicesConfig& out, std::string& error) {
    if (!gate.is_object()) {
        error = "interstitial is not an object";
        return false;
    }
    std::string kind;
    if (!Member(gate, "ProjectKey", out.InterstitialProjectKey, "interstitial.", error) ||
        !Member(gate, "AdsType", kind, "interstitial.", error)) {
        return false;
    }
    if (kind == "Stage") out.InterstitialAdsType = InterstitialIntervalType::Stage;
    else if (kind == "Time") out.InterstitialAdsType = InterstitialIntervalType::Time;
    else if (!kind.empty()) {
        error = "interstitial.AdsType is neither Stage nor Time";
        return false;
    }
    auto rows = gate.find("DataList");
    if (rows == gate.end()) return true;
    if (!rows->is_array()) {
        error = "interstitial.DataList is not a list";
        return false;
    }
    // The rows gather in a new list that replaces the old one as a whole, so an empty DataList
    // clears it while a missing one keeps it. A member missing from a row takes the AdsData
    // default, not the value of an earlier row.
    std::vector<AdsData> list;
    for (const Json& row : *rows) {
        AdsData data;
        if (!row.is_object() || !Member(row, "Day", data.Day, "interstitial.DataList.", error) ||
            !Member(row, "FreeCnt", data.FreeCnt, "interstitial.DataList.", error) ||
            !Member(row, "IntervalStage", data.IntervalStage, "interstitial.DataList.", error) ||
            !Member(row, "IntervalTime", data.IntervalTime, "interstitial.DataList.", error)) {
            if (error.empty()) error = "interstitial.DataList holds a row that is not an object";
            return false;
        }
        list.push_back(data);
    }
    out.InterstitialDataList = std::move(list);
    return true;
}

}  // namespace

std::string ServicesConfig::StorePage(const std::string& identifier) const {
    return engine::Format::String(StorePageFormat, identifier);
}

bool ServicesConfig::ReadJson(const std::string& text, std::string* error) {
    std::string ignored;
    // The caller may pass null for `error`; the helpers still need a string to write to.
    std::string& why = error != nullptr ? *error : ignored;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test catches.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        why = "the services settings are not a JSON object";
        return false;
    }
    ServicesConfig read = *this;
    // Stands in for an absent section, so the Member calls below find nothing and keep the values.
    // The two references may point to it, so it must live as long as they do.
    const Json none = Json::object();
    const Json& update = root.contains("updateCheck") ? root["updateCheck"] : none;
    const Json& debug = root.contains("debugOverlays") ? root["debugOverlays"] : none;
    if (!update.is_object() || !debug.is_object()) {
        why = "updateCheck and debugOverlays must be objects";
        return false;
    }
    // The chain stops at the first failure, so the error names the first wrong member in this
    // order.
    if (!Member(update, "url", read.UpdateCheckUrl, "updateCheck.", why) ||
        !Member(update, "timeoutSeconds", read.UpdateCheckTimeoutSeconds, "updateCheck.", why) ||
        !Member(update, "buildVersion", read.BuildVersion, "updateCheck.", why) ||
        !Member(root, "noticeUrl", read.NoticeUrl, "", why) ||
        !Member(root, "storePageFormat", read.StorePageFormat, "", why) ||
        !Member(root, "privacyUrl", read.PrivacyUrl, "", why) || !Member(root, "termsUrl", read.TermsUrl, "", why) ||
        !Member(debug, "logConsole", read.ShowLogConsole, "debugOverlays.", why) ||
        !Member(debug, "frameStats", read.ShowFrameStats, "debugOverlays.", why) ||
        !Member(debug, "frameTime", read.ShowFrameTime, "debugOverlays.", why)) {
        return false;
    }
    if (root.contains("review") && !ReadReview(root["review"], read.Review, why)) return false;
    if (root.contains("interstitial") && !ReadInterstitial(root["interstitial"], read, why)) return false;
    *this = std::move(read);
    return true;
}

ServicesConfig ServicesConfig::LoadConfigured() {
    ServicesConfig config;
    const std::string path = ConfigFolder::File("services.json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("ServicesConfig", "cannot read " + path);
        return config;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // A failed ReadJson has changed nothing, so the caller then gets the plain defaults.
    if (!config.ReadJson(text.str(), &error)) engine::Log::Error("ServicesConfig", path + ": " + error);
    return config;
}
