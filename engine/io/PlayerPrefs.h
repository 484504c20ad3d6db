#pragma once
// Stored settings: a small typed key-value store in <PersistentDataPath>/playerprefs.db (SQLite).
// Every Set is committed at once; Save() is kept for callers that flush explicitly.
// Get* returns the default when the key is absent, holds another type or a number beyond the type.
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // The store follows Application::PersistentDataPath; this pins another file (tests).
    static void SetStorePath(const std::string& path);
    static void Close();
};

}  // namespace engine
