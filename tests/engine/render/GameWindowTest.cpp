#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "VirtualDisplay.h"

namespace engine {
namespace {

// Runs a program with DISPLAY set; returns its exit status, or -1 when it had to be killed.
int RunWithDisplay(const std::string& display, const std::vector<std::string>& args, int timeoutSeconds) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("SDL_VIDEODRIVER");
    // In a sanitizer build the X and D-Bus client libraries keep allocations until exit; they are
    // not ours, so the game's leak check is left to its headless runs.
    std::string asan = ::getenv("ASAN_OPTIONS") ? ::getenv("ASAN_OPTIONS") : "";
    asan.append(asan.empty() ? "detect_leaks=0" : ":detect_leaks=0");
    ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(GameWindowTest, TheGameOpensItsWindowUnderXvfbAndClosesCleanly) {
  const std::string game = std::string(OSTRA_BINARY_DIR) + "/app/ostra79";
  if (!std::filesystem::exists(game)) GTEST_SKIP() << "the game is not built: " << game;
  testing::VirtualDisplay x;
  if (!x.ok()) GTEST_SKIP() << x.reason();
  const auto dir = std::filesystem::temp_directory_path() / ("ostra_window_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string shot = (dir / "window.png").string();
  const int code = RunWithDisplay(x.display(), {game, "--frames", "20", "--data-dir", (dir / "data").string(), "--screenshot", shot}, 60);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(std::filesystem::exists(shot));  // read back from the real window
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
