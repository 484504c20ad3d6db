// Runs the real executable headless and checks what a script or a player sees of it.
#include <fcntl.h>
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

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "ostra79-e2e-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    RunResult Run(const std::vector<std::string>& args) const {
        std::string outPath = Path("stdout.txt"), errPath = Path("stderr.txt");
        pid_t pid = fork();
        if (pid == 0) {
            int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);  // never the user's own data folder
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv;
            std::string exe = OSTRA79_EXECUTABLE;
            argv.push_back(exe.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        RunResult r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = Read(outPath);
        r.err = Read(errPath);
        return r;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    std::string dir_;
};

TEST(Headless, ThreeFramesPrintOneJsonLine) {
    Sandbox box;
    RunResult r = box.Run({"--headless", "--frames", "3", "--seed", "7", "--data-dir", box.Path("data")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "exactly one line: " << r.out;
    nlohmann::json line = nlohmann::json::parse(r.out);
    EXPECT_EQ(line["frames"], 3);
    for (const char* field : {"ui", "stage", "stageTime", "kills", "level", "gold"})
        EXPECT_TRUE(line.contains(field)) << field;
    EXPECT_TRUE(fs::is_directory(box.Path("data")));
}

TEST(Headless, ScreenshotIsAPng) {
    Sandbox box;
    RunResult r = box.Run({"--headless", "--frames=2", "--dt=0.125", "--data-dir", box.Path("data"), "--screenshot",
                           box.Path("shot.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string png = Sandbox::Read(box.Path("shot.png"));
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(Headless, InputScriptIsReplayedOrRejected) {
    Sandbox box;
    {
        std::ofstream(box.Path("ok.txt")) << "# taps\n0.05 tap 540 1650\n0.10 key back\n";
        RunResult r = box.Run({"--headless", "--frames", "10", "--data-dir", box.Path("data"), "--input", box.Path("ok.txt")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    {
        std::ofstream(box.Path("bad.txt")) << "0.5 tap 540 1650\n1.0 jump 3\n";
        RunResult r = box.Run({"--headless", "--frames", "10", "--data-dir", box.Path("data"), "--input", box.Path("bad.txt")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Headless, BadCommandLineIsRefusedClearly) {
    Sandbox box;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames expects a positive whole number"},
        {{"--frames", "3x"}, "--frames expects a positive whole number"},
        {{"--dt", "-1"}, "--dt expects seconds"},
        {{"--dt", "abc"}, "--dt expects seconds"},
        {{"--seed", "-4"}, "--seed expects a whole number"},
        {{"--seed", "99999999999"}, "--seed expects a whole number"},
        {{"--colour"}, "unknown option '--colour'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir="}, "--data-dir needs a non-empty value"},
    };
    for (const auto& [args, message] : cases) {
        RunResult r = box.Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
    RunResult missing = box.Run({"--headless", "--frames", "1", "--data-dir", box.Path("d"), "--resources", box.Path("nowhere")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos);
}

}  // namespace
