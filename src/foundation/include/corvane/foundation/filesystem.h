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

  // Makes the folder `root` the output of the writes that follow. The base does nothing.
  virtual void setOutputRoot(std::string_view root);
  // Whether a folder was made or a file written below the output root since it was set, so that a
  // run failing afterwards says it left the output incomplete. The base says no.
  virtual bool changedOutput() const;
};

class OutputTree;

// The disk, relative paths taken from the working directory. Failures throw std::runtime_error:
// "File does not exist: <path>", "Failed to open file for reading: <path>", "Failed to read file:
// <path>" (and readToEnd's refusal of a file too large), "Failed to open file for writing: <path>
// (<reason>)", "Failed to write file: <path> (<reason>)", the reason being the system's ("No space
// left on device", "File too large", ...) where it gave one; "Cannot write into <path>: it is not
// a folder" and "Cannot write through the symbolic link <path>: its target is missing" where a
// folder would be made; and below the output root the pre-check's "Cannot write through the
// symbolic link <path>". Only exists() lets an error of std::filesystem itself propagate.
//
// Every file is written to a temporary file in its folder and renamed over the old one, so that a
// failed write leaves the old file whole. Below the output root (setOutputRoot) each folder is
// opened, or made, relative to its already opened parent without following a symbolic link, and
// a link in place of the file is refused too: what someone swaps for a link during the run fails
// the write. The root and what lies above it, and every path outside it, are followed.
class LocalFileSystem final : public FileSystem {
 public:
  LocalFileSystem();
  ~LocalFileSystem() override;
  LocalFileSystem(LocalFileSystem const&) = delete;
  LocalFileSystem& operator=(LocalFileSystem const&) = delete;

  bool exists(std::string_view path) const override;
  std::string read(std::string_view path) const override;
  void mkdirp(std::string_view path) override;
  void write(std::string_view path, std::string_view content) override;
  // Flushed to the disk before the rename, unlike write().
  void writeInPieces(std::string_view path,
                     std::function<void(Append const&)> const& produce) override;
  // Refuses, naming the path: a name longer than the system takes ("File name too long: FILE"); a
  // path that is a file of the plan and a folder of another file ("FILE is both a file and a
  // folder of the output"); a symbolic link below `root` ("Cannot write through the symbolic link
  // PATH"; links at or above it are followed); something other than a folder where a folder goes
  // ("Cannot write into PATH: it is not a folder"); a link at or above `root` that leads nowhere
  // ("Cannot write through the symbolic link PATH: its target is missing"); and a file that may
  // not be replaced or created ("Failed to open file for writing: FILE (REASON)", as
  // checkReplaceableFile decides, write bits counting for the superuser too).
  void checkWritable(std::string_view root, std::vector<std::string> const& files) const override;
  void setOutputRoot(std::string_view root) override;
  bool changedOutput() const override;

 private:
  std::unique_ptr<OutputTree> output_;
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
