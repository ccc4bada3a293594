/*
 * Puts file reading and writing behind one interface with three layers. FileSystem gives defaults:
 * pieces are gathered into one string, there are no write checks and no output root, and nothing
 * counts as changed. LocalFileSystem writes real files through ReplacementFile, and
 * MemoryFileSystem keeps paths and contents in containers. Once setOutputRoot is called,
 * LocalFileSystem opens paths the OutputTree holds through folders it reaches itself, and it notes
 * each committed write so changedOutput can report it.
 */
#include "corvane/foundation/filesystem.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>

#include "corvane/foundation/descriptor.h"
#include "corvane/foundation/read_to_end.h"
#include "corvane/foundation/replacement_file.h"
#include "output_tree.h"
#include "write_failure.h"

namespace corvane {

namespace fs = std::filesystem;

FileSystem::~FileSystem() = default;

// Because the whole content is gathered first and write is called once, a subclass that overrides
// only write still receives every piece.
void FileSystem::writeInPieces(std::string_view path,
                               std::function<void(Append const&)> const& produce) {
  std::string content;
  produce([&content](std::string_view piece) { content += piece; });
  write(path, content);
}

void FileSystem::checkWritable(std::string_view /*root*/,
                               std::vector<std::string> const& /*files*/) const {}

void FileSystem::setOutputRoot(std::string_view /*root*/) {}

bool FileSystem::changedOutput() const { return false; }

namespace {

// The replacement of the file at `path`: below the output root reached without following links,
// elsewhere as the path leads.
ReplacementFile replacementOf(OutputTree* output, std::string_view path, bool durable) {
  // With no root, or a path outside it, the path is followed as given; no link text is set, so a
  // symbolic link there is written through instead of refused.
  if (output == nullptr || !output->holds(path)) {
    return ReplacementFile(fs::path(path), {kCannotWrite, durable});
  }
  // Inside the root, a link in place of the file is refused with kThroughALink. The file is
  // reached from the folder descriptor placeOf returns, and the path string is kept only for
  // messages.
  ReplacementFile::Options const options{kCannotWrite, durable, kThroughALink};
  OutputTree::Place place = output->placeOf(path);
  return ReplacementFile(std::move(place.folder), std::move(place.name), std::string(path),
                         options);
}

}  // namespace

LocalFileSystem::LocalFileSystem() = default;
LocalFileSystem::~LocalFileSystem() = default;

bool LocalFileSystem::exists(std::string_view path) const { return fs::exists(fs::path(path)); }

std::string LocalFileSystem::read(std::string_view path) const {
  fs::path const file(path);
  // is_regular_file follows links, so a missing path, a folder or a FIFO all get "File does not
  // exist".
  if (!fs::is_regular_file(file))
    throw std::runtime_error(fmt::format("File does not exist: {}", path));
  Descriptor const input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input) throw std::runtime_error(fmt::format("Failed to open file for reading: {}", path));
  // Bytes mode skips the NUL check, and the default 256 MiB limit still applies.
  return readToEnd(input.get(), path, InputContent::Bytes);
}

void LocalFileSystem::mkdirp(std::string_view path) {
  if (output_ != nullptr && output_->holds(path)) {
    output_->makeFolders(path);
    return;
  }
  fs::path const parent = fs::path(path).parent_path();
  // Only the parent is handed on: "out/a/b.txt" gives "out/a", while a bare "b.txt" has an empty
  // parent and makes nothing.
  if (!parent.empty()) makeFollowedFolders(parent, path);
}

void LocalFileSystem::write(std::string_view path, std::string_view content) {
  // Not durable: a single write is not synced before the rename, unlike writeInPieces below.
  ReplacementFile file = replacementOf(output_.get(), path, false);
  file.append(content);
  file.commit();
  // The change is noted only after commit returns; a failed commit throws first and leaves the
  // flag as it was.
  if (output_ != nullptr) output_->noteChange();
}

void LocalFileSystem::writeInPieces(std::string_view path,
                                    std::function<void(Append const&)> const& produce) {
  ReplacementFile file = replacementOf(output_.get(), path, true);
  produce([&file](std::string_view piece) { file.append(piece); });
  file.commit();
  if (output_ != nullptr) output_->noteChange();
}

void LocalFileSystem::setOutputRoot(std::string_view root) {
  // A new root replaces the old tree together with its record of changes.
  output_ = std::make_unique<OutputTree>(std::string(root));
}

bool LocalFileSystem::changedOutput() const { return output_ != nullptr && output_->changed(); }

struct MemoryFileSystem::Impl {
  std::set<std::string> directories;
  // The transparent comparator lets read look up a string_view without building a std::string; the
  // directory set has none, so exists builds its key.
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
  // A missing file reads as an empty string here, whereas LocalFileSystem throws.
  return found == impl_->files.end() ? std::string() : found->second;
}

void MemoryFileSystem::mkdirp(std::string_view path) {
  std::string parent = fs::path(path).parent_path().string();
  // Only the parent itself is recorded: "a/b/c.txt" records "a/b", so exists("a") stays false.
  if (!parent.empty()) impl_->directories.insert(std::move(parent));
}

void MemoryFileSystem::write(std::string_view path, std::string_view content) {
  impl_->files.insert_or_assign(std::string(path), std::string(content));
}

std::set<std::string> MemoryFileSystem::files() const {
  std::set<std::string> paths;
  // The map yields keys in sorted order, so the end() hint appends each one without a search.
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
