// A throw-away folder for runs of the real executable: each run is headless, keeps its data, its
// XDG folder and its output inside the folder, runs under the C locale (so a first start is in
// English), and is read back as its exit status, its standard output and error, and the summary
// line it prints.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class E2eSandbox {
public:
    struct RunResult {
        int exitCode = -1;  // the process's status, or 128 + the signal that ended it
        std::string out;
        std::string err;
    };
    // What a scripted run varies besides its script and its length.
    struct ScriptOptions {
        int seed = 5;
        std::string dataDir = "data";        // inside the sandbox
        std::vector<std::string> extraArgs;  // e.g. --workers 2
    };

    // The folder's name starts with ostra79-<tag>-.
    explicit E2eSandbox(const std::string& tag);
    ~E2eSandbox();
    E2eSandbox(const E2eSandbox&) = delete;
    E2eSandbox& operator=(const E2eSandbox&) = delete;

    std::string Path(const std::string& name) const;
    std::string SavePath() const { return Path("data/SaveFile.db"); }

    RunResult Run(const std::vector<std::string>& args) const;
    // The summary line of a run, or null when the run failed (its error output in *err either way).
    nlohmann::json Summary(const std::vector<std::string>& args, std::string* err) const;

    // The arguments of a headless run of `frames` frames of 0.125 s on the sandbox's data folder.
    std::vector<std::string> HeadlessArgs(int frames) const;
    std::vector<std::string> HeadlessArgs(int frames, const ScriptOptions& options) const;
    // Writes the script and plays it with HeadlessArgs; the summary line, or null on failure.
    nlohmann::json RunScript(const std::string& script, int frames, std::string* err) const;
    nlohmann::json RunScript(const std::string& script, int frames, std::string* err, const ScriptOptions& options) const;

    static std::string Read(const std::string& path);

private:
    std::string dir_;
};
