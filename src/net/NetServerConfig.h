#pragma once
// The server addresses of the client, from server.json in the settings folder (ConfigFolder):
//   {"gameServer": {"scheme": "https", "host": "...", "port": "443"},
//    "domainLookup": "https://...",                       scheme and host of the lookup server
//    "envTemplates": {"Local": "...{0}", "Dev": "...", "Review": "...", "Product": "..."},
//    "allowedGameHosts": ["..."]}                         hosts a lookup reply may switch to
// Every template holds "{0}" where the command's name goes.
#include <optional>
#include <string>
#include <vector>

struct NetServerConfig {
    std::string Scheme;
    std::string Host;
    std::string Port;
    std::string DomainLookup;
    std::string UrlLocal;
    std::string UrlDev;
    std::string UrlReview;
    std::string UrlProduct;
    std::vector<std::string> AllowedGameHosts;

    // Nothing (the reason logged) when the file is missing or malformed.
    static std::optional<NetServerConfig> Load();
    static std::optional<NetServerConfig> ReadFile(const std::string& path);
};
