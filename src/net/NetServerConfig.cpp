/*
 * Turns the server settings text into a NetServerConfig, or into nothing at all. Load picks the
 * path and ReadFile does the work: it reads the text, parses it, then fills a local config field
 * by field while one flag records whether the content is acceptable. The config is returned only
 * if that flag survives to the end, so a caller does not see a half-filled one.
 */
#include "net/NetServerConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "framework/ConfigFolder.h"
#include "net/NetRecordJson.h"

namespace {

constexpr const char* kTag = "NetServerConfig";

// A missing key, a value that is not text and an empty text all fail; a port written as "443"
// passes, the number 443 does not.
bool ReadText(const nlohmann::json& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty();
}

bool ReadTemplate(const nlohmann::json& templates, const char* name, std::string& out) {
    return ReadText(templates, name, out) && out.find("{0}") != std::string::npos;
}

}  // namespace

std::optional<NetServerConfig> NetServerConfig::ReadFile(const std::string& path) {
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
    if (!text) {
        engine::Log::Error(kTag, "server settings file is missing: " + path);
        return std::nullopt;
    }
    const std::optional<nlohmann::json> json = NetRecordJson::Parse(*text);
    NetServerConfig config;
    bool ok = json && json->is_object();
    // nlohmann's value() throws when called on anything but an object, so the lookups wait for
    // this check.
    if (ok) {
        const nlohmann::json& game = json->value("gameServer", nlohmann::json::object());
        const nlohmann::json& templates = json->value("envTemplates", nlohmann::json::object());
        ok = game.is_object() && templates.is_object() && ReadText(game, "scheme", config.Scheme) &&
             ReadText(game, "host", config.Host) && ReadText(game, "port", config.Port) &&
             ReadText(*json, "domainLookup", config.DomainLookup) && ReadTemplate(templates, "Local", config.UrlLocal) &&
             ReadTemplate(templates, "Dev", config.UrlDev) && ReadTemplate(templates, "Review", config.UrlReview) &&
             ReadTemplate(templates, "Product", config.UrlProduct);
        // An absent list becomes an empty one and is accepted, but a single entry that is not text
        // rejects the whole file.
        const nlohmann::json hosts = json->value("allowedGameHosts", nlohmann::json::array());
        ok = ok && hosts.is_array();
        for (std::size_t i = 0; ok && i < hosts.size(); ++i) {
            ok = hosts[i].is_string();
            if (ok) config.AllowedGameHosts.push_back(hosts[i].get<std::string>());
        }
    }
    if (!ok) {
        engine::Log::Error(kTag, "server settings file is malformed: " + path);
        return std::nullopt;
    }
    return config;
}

std::optional<NetServerConfig> NetServerConfig::Load() { return ReadFile(ConfigFolder::File("server.json")); }
