#pragma once

// Where generated files go: the local disk, or memory (for tests and dry runs). Paths are used
// exactly as given; the in-memory store compares them byte for byte without normalising.

#include <memory>
#include <set>
#include <string>
#include <string_view>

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
