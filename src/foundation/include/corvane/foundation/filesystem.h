#pragma once

// Where generated files go: the local disk, or memory (for tests and dry runs). Paths are used
// exactly as given; the in-memory store compares them byte for byte without normalising.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class FileSystem {
 public:
  virtual ~FileSystem();
  virtual bool exists(std::string_view path) const = 0;
  virtual std::string read(std::string_view path) const = 0;
  // Creates the missing directories of the path's parent; the last component is never created.
  virtual void mkdirp(std::string_view path) = 0;
  // Creates or replaces the file; its directory must exist.
  virtual void write(std::string_view path, std::string_view content) = 0;

  // Creates or replaces the file with the text that `produce` appends piece by piece, so that a
  // large file need not be held whole. The file is written once `produce` returns, and not at all
  // when it throws. The base gathers the pieces and calls write().
  using Append = std::function<void(std::string_view)>;
  virtual void writeInPieces(std::string_view path,
                             std::function<void(Append const&)> const& produce);

  // Called before the first of `files` (full paths) is written, so that a run that cannot write
  // them all writes none; throws std::runtime_error naming what is in the way. `root` is the
  // output the user named (a folder, or for a single file that file): what lies at or above it is
  // the user's choice. The base refuses nothing.
  virtual void checkWritable(std::string_view root, std::vector<std::string> const& files) const;
};

// The disk, relative paths taken from the working directory. Failures throw std::runtime_error:
// "File does not exist: <path>", "Failed to open file for reading: <path>", "Failed to read file:
// <path>", "Failed to open file for writing: <path>", "Failed to write file: <path>"; errors of
// std::filesystem itself propagate as std::filesystem::filesystem_error.
class LocalFileSystem final : public FileSystem {
 public:
  bool exists(std::string_view path) const override;
  std::string read(std::string_view path) const override;
  void mkdirp(std::string_view path) override;
  void write(std::string_view path, std::string_view content) override;
  // Through a ReplacementFile: the old file stays whole until the new one is.
  void writeInPieces(std::string_view path,
                     std::function<void(Append const&)> const& produce) override;
  // Refuses, naming the path: a name longer than the system takes ("File name too long: FILE"); a
  // path that is a file of the plan and a folder of another file ("FILE is both a file and a
  // folder of the output"); a symbolic link below `root` ("Cannot write through the symbolic link
  // PATH"; links at or above it are followed); something other than a folder where a folder goes
  // ("Cannot write into PATH: it is not a folder"); and a file that may not be replaced or created
  // ("Failed to open file for writing: FILE", as isReplaceableFile decides, write bits counting
  // for the superuser too).
  void checkWritable(std::string_view root, std::vector<std::string> const& files) const override;
};

// Files and directories held in memory. Never fails: a file never written reads as "".
class MemoryFileSystem final : public FileSystem {
 public:
  MemoryFileSystem();
  ~MemoryFileSystem() override;
  MemoryFileSystem(MemoryFileSystem const&) = delete;
  MemoryFileSystem& operator=(MemoryFileSystem const&) = delete;

  bool exists(std::string_view path) const override;
  std::string read(std::string_view path) const override;
  // Records the path's parent directory (that one path only, not its ancestors).
  void mkdirp(std::string_view path) override;
  void write(std::string_view path, std::string_view content) override;

  // Stored file paths and recorded directories, in byte order.
  std::set<std::string> files() const;
  std::set<std::string> directories() const;
  // Prints the directories and file paths (not the contents) to standard output.
  void dump() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::unique_ptr<FileSystem> localFileSystem();
std::unique_ptr<FileSystem> memoryFileSystem();

}  // namespace corvane
