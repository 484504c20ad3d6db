#pragma once
// The folder of the client's settings files: OSTRA79_CONFIG_DIR, else <resources>/config, else
// ./data/config.
#include <string>

class ConfigFolder {
public:
    static std::string Path();
    static std::string File(const std::string& name);
};
