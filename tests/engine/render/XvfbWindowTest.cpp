#include <gtest/gtest.h>

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "VirtualDisplay.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Runs `body` in a child process and returns its exit status. The window lives and dies there, so
// the display libraries' own allocations never reach this process's leak check.
int RunInChild(int (*body)()) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int OpenPumpAndClose() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  std::string error;
  {
    auto window = Window::Create({.Width = 270, .Height = 480, .Headless = false, .Title = "ostra79 test"}, &error);
    if (!window) {
      std::fprintf(stderr, "window: %s\n", error.c_str());
      return 2;
    }
    if (window->IsHeadless()) return 3;
    for (int i = 0; i < 3; ++i) {
      if (!window->PollEvents()) return 4;
      window->Present();
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (window->PollEvents()) return 5;  // the close button ends the loop
  }
  // Closed: the video subsystem is down again and a second window can be made.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return 6;
  auto again = Window::Create({.Width = 100, .Height = 100}, &error);
  if (!again) {
    std::fprintf(stderr, "second window: %s\n", error.c_str());
    return 7;
  }
  again.reset();
  SDL_Quit();
  return 0;
}

int OpenWithoutDisplay() {
  ::setenv("DISPLAY", ":9999", 1);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  std::string error;
  auto window = Window::Create({.Width = 100, .Height = 100}, &error);
  if (window) return 2;
  if (error.find("--headless") == std::string::npos) {
    std::fprintf(stderr, "unclear error: %s\n", error.c_str());
    return 3;
  }
  SDL_Quit();
  return 0;
}

TEST(XvfbWindowTest, WindowOpensPumpsEventsAndClosesCleanly) {
  testing::VirtualDisplay x;
  if (!x.ok()) GTEST_SKIP() << x.reason();
  ::setenv("DISPLAY", x.display().c_str(), 1);
  EXPECT_EQ(RunInChild(&OpenPumpAndClose), 0) << "see the child's message above";
}

TEST(XvfbWindowTest, NoDisplayGivesAClearError) { EXPECT_EQ(RunInChild(&OpenWithoutDisplay), 0); }

}  // namespace
}  // namespace engine
