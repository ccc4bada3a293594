#include "trace_sink.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::telemetry {

std::unique_ptr<TraceSink> TraceSink::openFile(std::string_view path) {
  std::string const name(path);
  // O_NONBLOCK so that opening a FIFO cannot hang the run; it has no effect on regular files.
  int const fd =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return nullptr;
  struct stat status {};
  // Truncate only once the file is known to be a regular one.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<TraceSink>(new TraceSink(fd, true));
}

std::unique_ptr<TraceSink> TraceSink::standardOutput() {
  return std::unique_ptr<TraceSink>(new TraceSink(STDOUT_FILENO, false));
}

TraceSink::~TraceSink() { close(); }

void TraceSink::write(std::string_view text) {
  std::lock_guard const lock(mutex_);
  while (fd_ >= 0 && !text.empty()) {
    ssize_t const written = ::write(fd_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TraceSink::close() {
  std::lock_guard const lock(mutex_);
  if (fd_ >= 0 && owned_) ::close(fd_);
  fd_ = -1;
}

}  // namespace corvane::telemetry
