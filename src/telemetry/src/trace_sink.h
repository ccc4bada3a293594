#pragma once

#include <memory>
#include <mutex>
#include <string_view>

namespace corvane::telemetry {

// Where records go: a file descriptor written whole-record at a time under a lock. Writing
// failures are ignored: tracing never breaks a run.
class TraceSink {
 public:
  // Opens `path` for writing, truncated, without following a symbolic link and only when it is a
  // regular file (a FIFO or device would block or misbehave). Returns null when that fails.
  static std::unique_ptr<TraceSink> openFile(std::string_view path);
  // Standard output, not closed by the sink.
  static std::unique_ptr<TraceSink> standardOutput();

  ~TraceSink();
  TraceSink(TraceSink const&) = delete;
  TraceSink& operator=(TraceSink const&) = delete;

  void write(std::string_view text);
  void close();

 private:
  TraceSink(int fd, bool owned) : fd_(fd), owned_(owned) {}

  std::mutex mutex_;
  int fd_;
  bool owned_;
};

}  // namespace corvane::telemetry
