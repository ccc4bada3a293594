#include "corvane/foundation/read_to_end.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// What an input of unknown size is first read into; the buffer then doubles.
constexpr std::size_t kFirstChunk = std::size_t{64} << 10U;

[[noreturn]] void tooLarge(std::string_view name, std::size_t limit) {
  throw std::runtime_error(
      fmt::format("Cannot read {}: it holds more than {} MiB", name, limit >> 20U));
}

[[noreturn]] void holdsNul(std::string_view name, std::string_view text, std::size_t offset) {
  std::string_view const before = text.substr(0, offset);
  std::size_t const lineStart = before.rfind('\n') + 1;  // 0 when there is no line break
  auto const line = std::count(before.begin(), before.end(), '\n') + 1;
  throw std::runtime_error(
      fmt::format("Cannot read {}: a NUL byte at line {}, column {} (the file is not text)", name,
                  line, offset - lineStart + 1));
}

bool startsWithUtf16Mark(std::string_view text) {
  return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// Finds the first NUL byte of what was read, once the first two bytes tell whether it may hold
// any.
class NulScan {
 public:
  explicit NulScan(InputContent content) : decided_(content == InputContent::Bytes) {}

  void scan(std::string_view name, std::string_view text, bool atEnd) {
    if (!decided_) {
      if (text.size() < 2 && !atEnd) return;
      mayHoldNul_ = startsWithUtf16Mark(text);
      decided_ = true;
    }
    if (!mayHoldNul_) {
      void const* const nul = std::memchr(text.data() + scanned_, 0, text.size() - scanned_);
      if (nul != nullptr) holdsNul(name, text, static_cast<char const*>(nul) - text.data());
    }
    scanned_ = text.size();
  }

 private:
  bool decided_;
  bool mayHoldNul_ = true;
  std::size_t scanned_ = 0;
};

// Room for the whole of a regular file (one byte more, so that its end shows without a
// reallocation), or the first chunk of anything else.
std::size_t firstCapacity(int descriptor, std::string_view name, std::size_t limit) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
    return std::min(kFirstChunk, limit + 1);
  }
  auto const size = static_cast<std::size_t>(info.st_size);
  if (size > limit) tooLarge(name, limit);
  return size + 1;
}

}  // namespace

std::string readToEnd(int descriptor, std::string_view name, InputContent content,
                      std::size_t limit) {
  std::string text(firstCapacity(descriptor, name, limit), '\0');
  std::size_t used = 0;
  NulScan nul(content);
  while (true) {
    if (used == text.size()) {
      if (used > limit) tooLarge(name, limit);
      text.resize(std::min(used * 2, limit + 1));
    }
    ssize_t const got = ::read(descriptor, text.data() + used, text.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(fmt::format("Failed to read file: {}", name));
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
    nul.scan(name, std::string_view(text.data(), used), false);
  }
  text.resize(used);
  nul.scan(name, text, true);
  return text;
}

}  // namespace corvane
