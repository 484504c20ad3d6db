// The real executable from a first start: it reaches the lobby's battle tab, the battle tab's start
// button starts the stage, and the pause button stops the stage clock until resume.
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

class LobbySandbox {
public:
    LobbySandbox() {
        std::string pattern = (fs::temp_directory_path() / "ostra79-lobby-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~LobbySandbox() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // The summary line of a run, or null when the run failed.
    nlohmann::json Run(const std::vector<std::string>& args, std::string* err) const {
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
    nlohmann::json RunScript(const std::string& script, int frames, std::string* err) const {
        std::ofstream(Path("script.txt"), std::ios::trunc) << script;
        return Run({"--headless", "--frames", std::to_string(frames), "--dt", "0.125", "--seed", "5", "--data-dir", Path("data"),
                    "--input", Path("script.txt")},
                   err);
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

TEST(LobbyRun, AFirstStartReachesTheBattleTab) {
    LobbySandbox box;
    std::string err;
    const nlohmann::json line = box.Run({"--headless", "--frames", "90", "--seed", "3", "--data-dir", box.Path("data")}, &err);
    ASSERT_TRUE(line.is_object()) << err;
    EXPECT_EQ(line["ui"], "Lobby");
    EXPECT_EQ(line["lobby"], "Battle");
    EXPECT_EQ(line["stage"], 1);
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
}

// The start button at 3 s; the pause button at 8 s; resumed at 10 s, or not; the run ends at 12 s.
TEST(LobbyRun, PauseStopsTheStageClockAndResumeLetsItRunOn) {
    const std::string start = "3.0 press GameUIManager.OnClickGameStart\n8.0 press GameUIManager.OnClickPause\n";
    std::string err;
    LobbySandbox paused;
    const nlohmann::json held = paused.RunScript(start, 96, &err);
    ASSERT_TRUE(held.is_object()) << err;
    EXPECT_EQ(held["ui"], "InGame") << held.dump();
    EXPECT_EQ(held["missedPresses"], 0) << held.dump();
    LobbySandbox resumed;
    const nlohmann::json ran = resumed.RunScript(start + "10.0 press UIPopup_Pause.OnClickResume\n", 96, &err);
    ASSERT_TRUE(ran.is_object()) << err;
    EXPECT_EQ(ran["missedPresses"], 0) << ran.dump();
    const float heldTime = held["stageTime"].get<float>();
    const float ranTime = ran["stageTime"].get<float>();
    EXPECT_GT(heldTime, 0.5f) << held.dump();
    // Four seconds of pause left the clock where it was; after resume it ran about two seconds more.
    EXPECT_NEAR(ranTime - heldTime, 2.0f, 0.5f) << held.dump() << " " << ran.dump();
}

}  // namespace
