#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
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
    for (int n = 90 + static_cast<int>(::getpid() % 200); n < 600; ++n) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
        continue;
      display_ = ":" + std::to_string(n);
      socket_ = "/tmp/.X11-unix/X" + std::to_string(n);
      break;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl(xvfb.c_str(), "Xvfb", display_.c_str(), "-screen", "0", "640x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(socket_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(socket_)) reason_ = "Xvfb did not start on " + display_;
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
  std::string socket_;
  std::string reason_;
};

TEST(XvfbWindowTest, WindowOpensPumpsEventsAndClosesCleanly) {
  VirtualDisplay x;
  if (!x.ok()) GTEST_SKIP() << x.reason();
  ::setenv("DISPLAY", x.display().c_str(), 1);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  Engine::Instance().ResetState();
  std::string error;
  {
    auto window = Window::Create({.Width = 270, .Height = 480, .Headless = false, .Title = "ostra79 test"}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_FALSE(window->IsHeadless());
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(window->PollEvents());
      window->Present();
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PollEvents());  // the close button ends the loop
  }
  // Closed: the video subsystem is down again and a second window can be made.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  auto again = Window::Create({.Width = 100, .Height = 100}, &error);
  EXPECT_TRUE(again) << error;
  again.reset();
  Engine::Instance().ResetState();
}

TEST(XvfbWindowTest, NoDisplayGivesAClearError) {
  ::setenv("DISPLAY", ":9999", 1);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  std::string error;
  auto window = Window::Create({.Width = 100, .Height = 100}, &error);
  EXPECT_FALSE(window);
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
