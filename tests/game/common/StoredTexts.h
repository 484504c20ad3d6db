#pragma once
// Writes values into a save file as they lie in it, bypassing the store's own checks: how a test
// gives the game a save that an earlier build, a damaged disk or a hand left behind. The file must
// hold the store's table already.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game_test {

inline void PutStoredTexts(const std::string& path, const std::vector<std::pair<std::string, std::string>>& texts) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& [key, text] : texts) {
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &put, nullptr), SQLITE_OK);
        sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(put, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(put), SQLITE_DONE);
        sqlite3_finalize(put);
    }
    sqlite3_close(db);
}

}  // namespace game_test
