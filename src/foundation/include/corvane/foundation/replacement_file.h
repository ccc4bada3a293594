#pragma once

// A file written in pieces beside its target and renamed over it once complete, so that the
// target is never seen half written: before commit() it keeps its old content (or stays absent),
// and a replacement abandoned by an error, an exception or an interrupt (interrupted_write.h)
// leaves no trace.

#include <filesystem>
#include <string>
#include <string_view>

#include "corvane/foundation/descriptor.h"

namespace corvane {

struct ReplacementOptions {
  // Begins the message when the temporary file cannot be made.
  char const* openFailure = "Failed to open file: ";
  // Whether commit() waits until the content is on the disk before the rename: a single file the
  // user asked for is; each of a generated project's thousands of files is not, which would take
  // several times the run's own time.
  bool durable = true;
  // When set, a symbolic link in place of the file is refused with this text before the path,
  // instead of being replaced.
  char const* linkFailure = nullptr;
};

class ReplacementFile {
 public:
  using Options = ReplacementOptions;

  // Opens the temporary file beside `path` (beside a symbolic link's target, so that the link
  // stays a link). Throws std::runtime_error "Failed to open file: PATH (REASON)" (or the options'
  // text), REASON being the system's, or "not a regular file" for a target that is something other
  // than a regular file or a folder, or "a symbolic link to a missing target".
  explicit ReplacementFile(std::filesystem::path const& path, Options const& options = {});
  // The same for the file `name` in the open folder `folder`, which `shown` names in messages.
  ReplacementFile(Descriptor folder, std::string name, std::string shown,
                  Options const& options = {});
  // Removes the temporary file unless it was committed.
  ~ReplacementFile();
  ReplacementFile(ReplacementFile const&) = delete;
  ReplacementFile& operator=(ReplacementFile const&) = delete;

  // Throws std::runtime_error "Failed to write file: PATH (REASON)", the system's reason.
  void append(std::string_view text);
  // Writes what is left and renames the file over the target. Throws std::runtime_error "Failed
  // to write file: PATH (REASON)"; the target is then untouched.
  void commit();

 private:
  void open(Options const& options);
  void makeTemporary(char const* openFailure);
  void flush();
  void writeAll(std::string_view text);
  void removeTemporary();
  // Removes the temporary file and throws "WHAT PATH (REASON)" for the error number `error`.
  [[noreturn]] void fail(char const* what, int error);

  Descriptor folder_;
  std::string name_;
  std::string shown_;
  bool durable_;
  std::string temporary_;
  bool made_ = false;  // the temporary file exists and is not yet renamed
  std::string buffer_;
  Descriptor file_;
};

}  // namespace corvane
