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

#include "engine/render/Window.h"

namespace engine {
namespace {

// Starts a virtual X display on a free number for the life of the fixture.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    std::string xvfb;
    for (const char* c : candidates)
      if (std::filesystem::exists(c)) xvfb = c;
    if (xvfb.empty()) {
      reason_ = "Xvfb is not installed (Debian package xvfb)";
      return;
    }
    // Xvfb picks a free display itself and writes its number to the pipe, so parallel runs never
    // fight over one.
    int fds[2];
    if (::pipe(fds) != 0) {
      reason_ = "cannot make a pipe for Xvfb";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      char fd[16];
      std::snprintf(fd, sizeof fd, "%d", fds[1]);
      ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd, "-screen", "0", "640x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, 5000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    ::close(fds[0]);
    if (number.empty()) {
      reason_ = "Xvfb did not start";
      return;
    }
    display_ = ":";
    display_ += number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  bool ok() const { return reason_.empty(); }
  const std::string& reason() const { return reason_; }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string reason_;
};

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
  if (!again) return 7;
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
  VirtualDisplay x;
  if (!x.ok()) GTEST_SKIP() << x.reason();
  ::setenv("DISPLAY", x.display().c_str(), 1);
  EXPECT_EQ(RunInChild(&OpenPumpAndClose), 0) << "see the child's message above";
}

TEST(XvfbWindowTest, NoDisplayGivesAClearError) { EXPECT_EQ(RunInChild(&OpenWithoutDisplay), 0); }

}  // namespace
}  // namespace engine
