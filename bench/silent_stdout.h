#pragma once

// Sends standard output to /dev/null while it lives, so what a generator prints during a timed run
// neither floods the report nor times the terminal.

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

class SilentStdout {
 public:
  SilentStdout() : saved_(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    int const devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDOUT_FILENO);
    ::close(devNull);
  }
  ~SilentStdout() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  SilentStdout(SilentStdout const&) = delete;
  SilentStdout& operator=(SilentStdout const&) = delete;

 private:
  int saved_;
};
