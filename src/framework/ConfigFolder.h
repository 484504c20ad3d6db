#pragma once
// Where the settings files of data/config are found at run time: the folder named by
// OSTRA79_CONFIG_DIR, else <resources>/config (the build copies data/config there), else
// ./data/config (a run from the source tree).
#include <string>

class ConfigFolder {
public:
    static std::string Path();
    // A file of the folder.
    static std::string File(const std::string& name);
};
