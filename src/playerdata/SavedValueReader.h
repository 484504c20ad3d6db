#pragma once
// Reads one saved value for the load step. A value stored with another type than the one the game
// keeps there (a damaged or foreign save) is reported and read as the default, so one bad entry
// does not stop the game from starting; the stored entry itself is left as it is until the game
// writes the value again.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "playerdata/PlayerSaveStore.h"

class SavedValueReader {
public:
    template <class T>
    static T Read(const PlayerSaveStore& save, const std::string& key, const T& fallback) {
        try {
            return save.Load<T>(key, fallback);
        } catch (const engine::IoError& e) {
            if (e.kind() != engine::IoError::Kind::TypeMismatch) throw;
            engine::Log::Warning("GameDataManager", "saved value '" + key + "' does not read; the default is used");
            return fallback;
        }
    }
    template <class T>
    static std::optional<T> TryRead(const PlayerSaveStore& save, const std::string& key) {
        try {
            return save.TryLoad<T>(key);
        } catch (const engine::IoError& e) {
            if (e.kind() != engine::IoError::Kind::TypeMismatch) throw;
            engine::Log::Warning("GameDataManager", "saved value '" + key + "' does not read; it is ignored");
            return std::nullopt;
        }
    }
};
