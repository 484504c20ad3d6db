/*
 * Makes a fresh directory when constructed and deletes the whole tree when destroyed; an empty
 * path_ means creation failed and nothing is removed.
 */
#pragma once
// A unique temporary folder per test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/ostra79-test-XXXXXX";
        // mkdtemp rewrites the trailing XXXXXX inside pattern itself, so on success pattern
        // already holds the real name.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace engine::testing
