/*
 * Runs the real executable as a child process inside a temporary folder that lives as long as the
 * sandbox object. Save data stays there between runs, so a second run on the same object acts as a
 * restart. RunScript writes the input file and builds the arguments, Summary runs them and parses
 * standard output as JSON, and Run does the process work beneath both.
 */
#include "e2e/E2eSandbox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

E2eSandbox::E2eSandbox(const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("ostra79-" + tag + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real folder name.
    dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

E2eSandbox::~E2eSandbox() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(dir_, ec);
}

std::string E2eSandbox::Path(const std::string& name) const { return dir_ + "/" + name; }

E2eSandbox::RunResult E2eSandbox::Run(const std::vector<std::string>& args) const {
    const std::string outPath = Path("stdout.txt");
    const std::string errPath = Path("stderr.txt");
    pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit ends the child without running the test process's exit handlers or flushing its
        // copied buffers.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);  // never the user's own data folder
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A first start takes the device language from the locale: every run starts in English.
        for (const char* locale : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(locale);
        setenv("LANG", "C.UTF-8", 1);
        std::string exe = OSTRA79_EXECUTABLE;
        // execv wants writable char pointers, so the arguments are copied into strings that
        // outlive the call.
        std::vector<std::string> copy = args;
        std::vector<char*> argv{exe.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult r;
    // Death by a signal becomes 128 plus its number, so an abort, signal 6, reads as 134.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = Read(outPath);
    r.err = Read(errPath);
    return r;
}

nlohmann::json E2eSandbox::Summary(const std::vector<std::string>& args, std::string* err) const {
    RunResult r = Run(args);
    *err = std::move(r.err);
    if (r.exitCode != 0) return nullptr;
    // Bad JSON gives a discarded value instead of an exception; like the null above, it fails a
    // caller's is_object check.
    return nlohmann::json::parse(r.out, nullptr, false);
}

std::vector<std::string> E2eSandbox::HeadlessArgs(int frames) const { return HeadlessArgs(frames, ScriptOptions{}); }

std::vector<std::string> E2eSandbox::HeadlessArgs(int frames, const ScriptOptions& options) const {
    // The fixed step ties frames to script times: 48 frames of 0.125 reach 6.0, past a press at
    // 4.0.
    std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--dt", "0.125", "--seed", std::to_string(options.seed),
                                  "--data-dir", Path(options.dataDir)};
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
    return args;
}

nlohmann::json E2eSandbox::RunScript(const std::string& script, int frames, std::string* err) const {
    return RunScript(script, frames, err, ScriptOptions{});
}

nlohmann::json E2eSandbox::RunScript(const std::string& script, int frames, std::string* err, const ScriptOptions& options) const {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the child starts.
    std::ofstream(Path("script.txt"), std::ios::trunc) << script;
    std::vector<std::string> args = HeadlessArgs(frames, options);
    args.push_back("--input");
    args.push_back(Path("script.txt"));
    return Summary(args, err);
}

std::string E2eSandbox::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // A file that cannot be opened comes back as an empty string.
    ss << in.rdbuf();
    return ss.str();
}
