// The real executable: a player with gems opens the shop, buys the special equipment chest, watches
// it open and sees its three pieces; the next start finds the pieces and the balance in the save.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ShopSandbox {
public:
    ShopSandbox() {
        std::string pattern = (fs::temp_directory_path() / "ostra79-shop-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ShopSandbox() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // The summary line of a run with the input script, or null when the run failed.
    nlohmann::json Run(const std::string& script, int frames, std::string* err) const {
        std::ofstream(Path("script.txt"), std::ios::trunc) << script;
        const std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--dt", "0.125", "--seed", "5",
                                               "--data-dir", Path("data"), "--input", Path("script.txt")};
        const std::string outPath = Path("out.txt");
        const std::string errPath = Path("err.txt");
        pid_t pid = fork();
        if (pid == 0) {
            if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) _exit(126);
            setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<std::string> copy = args;
            std::string exe = OSTRA79_EXECUTABLE;
            std::vector<char*> argv{exe.data()};
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        *err = Read(errPath);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return nullptr;
        return nlohmann::json::parse(Read(outPath), nullptr, false);
    }

    // Gives the saved player some gems, as a stage or a purchase would have.
    bool SetSavedGems(int gems) const {
        sqlite3* db = nullptr;
        if (sqlite3_open(Path("data/SaveFile.db").c_str(), &db) != SQLITE_OK) return false;
        const std::string sql = "INSERT INTO kv(key, value) VALUES('GEM', '" + std::to_string(gems) +
                                "') ON CONFLICT(key) DO UPDATE SET value = excluded.value";
        const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

private:
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir_;
};

TEST(ShopRun, AChestBoughtWithGemsOpensAndItsPiecesAreThereAfterARestart) {
    ShopSandbox box;
    std::string err;
    const nlohmann::json first = box.Run("", 24, &err);
    ASSERT_TRUE(first.is_object()) << err;
    EXPECT_EQ(first["equipment"], 0) << first.dump();
    ASSERT_TRUE(box.SetSavedGems(1000));

    // The shop tab's button at 3 s, the special equipment chest's buy button at 4 s; the chest has
    // opened and shows its result by 9 s.
    const nlohmann::json bought =
        box.Run("3.0 press UIPanel_Lobby.OnClickLobbyMode#0\n4.0 press UICtrl_ShopProductSlot.OnClickBuy#4\n", 88, &err);
    ASSERT_TRUE(bought.is_object()) << err;
    EXPECT_EQ(bought["lobby"], "Shop") << bought.dump();
    EXPECT_EQ(bought["missedPresses"], 0) << bought.dump();
    EXPECT_EQ(bought["chestResult"], 3) << bought.dump();
    EXPECT_EQ(bought["gems"], 700) << bought.dump();
    EXPECT_EQ(bought["equipment"], 3) << bought.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    const nlohmann::json restarted = box.Run("", 24, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["equipment"], 3) << restarted.dump();
    EXPECT_EQ(restarted["gems"], 700) << restarted.dump();
}

}  // namespace
