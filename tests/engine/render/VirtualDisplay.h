#pragma once
// A virtual X display for the life of the object: Xvfb picks a free display itself and writes its
// number to a pipe, so parallel test runs never fight over one.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine::testing {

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
    // fight over one. Without -noreset the server resets when its last client leaves, and a window
    // opened during the reset finds no display.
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
      ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd, "-screen", "0", "640x1024x24", "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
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
    char display[32];
    std::snprintf(display, sizeof display, ":%s", number.c_str());
    display_ = display;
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

}  // namespace engine::testing
