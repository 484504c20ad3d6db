// The real executable: a player with gems opens the shop, buys the special equipment chest, watches
// it open and sees its three pieces; the next start finds the pieces and the balance in the save.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"

namespace {

// Gives the saved player some gems, as a stage or a purchase would have.
bool SetSavedGems(const std::string& savePath, int gems) {
    sqlite3* db = nullptr;
    if (sqlite3_open(savePath.c_str(), &db) != SQLITE_OK) return false;
    const std::string sql = "INSERT INTO kv(key, value) VALUES('GEM', '" + std::to_string(gems) +
                            "') ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

TEST(ShopRun, AChestBoughtWithGemsOpensAndItsPiecesAreThereAfterARestart) {
    E2eSandbox box("shop");
    std::string err;
    const nlohmann::json first = box.RunScript("", 24, &err);
    ASSERT_TRUE(first.is_object()) << err;
    EXPECT_EQ(first["equipment"], 0) << first.dump();
    ASSERT_TRUE(SetSavedGems(box.SavePath(), 1000));

    // The shop tab's button at 3 s, the special equipment chest's buy button at 4 s; the chest has
    // opened and shows its result by 9 s.
    const nlohmann::json bought =
        box.RunScript("3.0 press UIPanel_Lobby.OnClickLobbyMode#0\n4.0 press UICtrl_ShopProductSlot.OnClickBuy#4\n", 88, &err);
    ASSERT_TRUE(bought.is_object()) << err;
    EXPECT_EQ(bought["lobby"], "Shop") << bought.dump();
    EXPECT_EQ(bought["missedPresses"], 0) << bought.dump();
    EXPECT_EQ(bought["chestResult"], 3) << bought.dump();
    EXPECT_EQ(bought["gems"], 700) << bought.dump();
    EXPECT_EQ(bought["equipment"], 3) << bought.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    const nlohmann::json restarted = box.RunScript("", 24, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["equipment"], 3) << restarted.dump();
    EXPECT_EQ(restarted["gems"], 700) << restarted.dump();
}

}  // namespace
