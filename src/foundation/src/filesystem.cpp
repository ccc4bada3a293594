#include "corvane/foundation/filesystem.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/foundation/replacement_file.h"

namespace corvane {

namespace fs = std::filesystem;

FileSystem::~FileSystem() = default;

void FileSystem::writeInPieces(std::string_view path,
                               std::function<void(Append const&)> const& produce) {
  std::string content;
  produce([&content](std::string_view piece) { content += piece; });
  write(path, content);
}

void FileSystem::checkWritable(std::string_view /*root*/,
                               std::vector<std::string> const& /*files*/) const {}

bool LocalFileSystem::exists(std::string_view path) const { return fs::exists(fs::path(path)); }

std::string LocalFileSystem::read(std::string_view path) const {
  fs::path const file(path);
  if (!fs::is_regular_file(file))
    throw std::runtime_error(fmt::format("File does not exist: {}", path));
  std::string content;
  content.reserve(static_cast<std::size_t>(fs::file_size(file)));
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("Failed to open file for reading: {}", path));
  content.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  // A read that breaks off midway must not pass for the whole file.
  if (stream.bad()) throw std::runtime_error(fmt::format("Failed to read file: {}", path));
  return content;
}

void LocalFileSystem::mkdirp(std::string_view path) {
  fs::path const parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
}

void LocalFileSystem::write(std::string_view path, std::string_view content) {
  std::ofstream stream(fs::path(path), std::ios::binary | std::ios::trunc);
  if (!stream) throw std::runtime_error(fmt::format("Failed to open file for writing: {}", path));
  stream.write(content.data(), static_cast<std::streamsize>(content.size()));
  // A full disk or a failed flush shows only here; a generator must not report a file it lost.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("Failed to write file: {}", path));
}

void LocalFileSystem::writeInPieces(std::string_view path,
                                    std::function<void(Append const&)> const& produce) {
  ReplacementFile file{fs::path(path)};
  produce([&file](std::string_view piece) { file.append(piece); });
  file.commit();
}

struct MemoryFileSystem::Impl {
  std::set<std::string> directories;
  std::map<std::string, std::string, std::less<>> files;
};

MemoryFileSystem::MemoryFileSystem() : impl_(std::make_unique<Impl>()) {}
MemoryFileSystem::~MemoryFileSystem() = default;

bool MemoryFileSystem::exists(std::string_view path) const {
  std::string const key(path);
  return impl_->directories.contains(key) || impl_->files.contains(key);
}

std::string MemoryFileSystem::read(std::string_view path) const {
  auto const found = impl_->files.find(path);
  return found == impl_->files.end() ? std::string() : found->second;
}

void MemoryFileSystem::mkdirp(std::string_view path) {
  std::string parent = fs::path(path).parent_path().string();
  if (!parent.empty()) impl_->directories.insert(std::move(parent));
}

void MemoryFileSystem::write(std::string_view path, std::string_view content) {
  impl_->files.insert_or_assign(std::string(path), std::string(content));
}

std::set<std::string> MemoryFileSystem::files() const {
  std::set<std::string> paths;
  for (auto const& entry : impl_->files) paths.insert(paths.end(), entry.first);
  return paths;
}

std::set<std::string> MemoryFileSystem::directories() const { return impl_->directories; }

void MemoryFileSystem::dump() const {
  fmt::print("MemoryFileSystem:\n");
  fmt::print("Directories:\n");
  for (auto const& directory : impl_->directories) fmt::print("  {}\n", directory);
  fmt::print("Files:\n");
  for (auto const& entry : impl_->files) fmt::print("  {}\n", entry.first);
}

std::unique_ptr<FileSystem> localFileSystem() { return std::make_unique<LocalFileSystem>(); }
std::unique_ptr<FileSystem> memoryFileSystem() { return std::make_unique<MemoryFileSystem>(); }

}  // namespace corvane
