#pragma once

// A file written in pieces beside its target and renamed over it once complete, so that the
// target is never seen half written: before commit() it keeps its old content (or stays absent),
// and a replacement abandoned by an error or an exception leaves no trace.

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

class ReplacementFile {
 public:
  // Opens the temporary file beside `path` (beside a symbolic link's target, so that the link
  // stays a link), with the target's permission bits or, for a new file, those the umask gives.
  // Throws std::runtime_error "Failed to open file: PATH".
  explicit ReplacementFile(std::filesystem::path const& path);
  // Removes the temporary file unless it was committed.
  ~ReplacementFile();
  ReplacementFile(ReplacementFile const&) = delete;
  ReplacementFile& operator=(ReplacementFile const&) = delete;

  // Throws std::runtime_error "Failed to write file: PATH".
  void append(std::string_view text);
  // Flushes the file to the disk and renames it over the target. Throws std::runtime_error
  // "Failed to write file: PATH"; the target is then untouched.
  void commit();

 private:
  void flush();
  void writeAll(std::string_view text);
  [[noreturn]] void fail(char const* what);

  std::filesystem::path path_;
  std::filesystem::path target_;
  std::string temporary_;
  std::string buffer_;
  int descriptor_ = -1;
};

}  // namespace corvane
