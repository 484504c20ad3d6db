#pragma once
// Reads one saved value for the load step. A value that does not read (cut, or of another type than
// the one the game keeps there: a damaged or foreign save) is noted as damage and read as the
// default, so one bad entry does not stop the game from starting; the stored entry itself is left
// as it is until the game writes the value again, and a copy of the damaged save is kept.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "playerdata/PlayerSaveStore.h"

class SavedValueReader {
public:
    static bool IsDamage(const engine::IoError& e) {
        return e.kind() == engine::IoError::Kind::TypeMismatch || e.kind() == engine::IoError::Kind::Corrupt;
    }
    template <class T>
    static T Read(PlayerSaveStore& save, const std::string& key, const T& fallback) {
        try {
            return save.Load<T>(key, fallback);
        } catch (const engine::IoError& e) {
            if (!IsDamage(e)) throw;
            save.NoteDamage(key, e.what());
            return fallback;
        }
    }
    template <class T>
    static std::optional<T> TryRead(PlayerSaveStore& save, const std::string& key) {
        try {
            return save.TryLoad<T>(key);
        } catch (const engine::IoError& e) {
            if (!IsDamage(e)) throw;
            save.NoteDamage(key, e.what());
            return std::nullopt;
        }
    }
};
