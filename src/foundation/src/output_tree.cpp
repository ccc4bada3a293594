#include "output_tree.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

namespace corvane {

namespace {

namespace fs = std::filesystem;

// What the pre-check says for the same obstacles (output_check.cpp), so that a swap during the
// run reads as one found before it.
[[noreturn]] void cannotWrite(std::string_view file) {
  throw std::runtime_error(fmt::format("Failed to open file for writing: {}", file));
}

[[noreturn]] void throughALink(std::string_view path) {
  throw std::runtime_error(fmt::format("Cannot write through the symbolic link {}", path));
}

[[noreturn]] void notAFolder(std::string_view path) {
  throw std::runtime_error(fmt::format("Cannot write into {}: it is not a folder", path));
}

bool isLink(int folder, char const* name) {
  struct stat info {};
  return ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

Descriptor openFolder(int parent, char const* name) {
  return Descriptor(::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

}  // namespace

std::size_t chosenLength(std::string_view root, std::string_view file) {
  if (root.empty() || !file.starts_with(root)) return 0;
  if (file.size() == root.size() || root.ends_with('/') || file[root.size()] == '/') {
    return root.size();
  }
  return 0;
}

OutputTree::OutputTree(std::string root) : root_(std::move(root)) {}

bool OutputTree::holds(std::string_view path) const {
  return chosenLength(root_, path) > 0 && path.size() > root_.size();
}

void OutputTree::makeFolders(std::string_view path) { walk(path, true); }

OutputTree::Place OutputTree::placeOf(std::string_view path) {
  Place place = walk(path, false);
  if (isLink(place.folder.get(), place.name.c_str())) throughALink(path);
  return place;
}

OutputTree::Place OutputTree::walk(std::string_view path, bool create) {
  int parent = openRoot(path, create);
  fs::path const below = fs::path(path.substr(root_.size())).relative_path();
  fs::path shown(root_);
  Descriptor folder;
  for (fs::path const& component : below.parent_path()) {
    if (component.empty() || component == ".") continue;
    if (component == "..") cannotWrite(path);  // it would lead out of the tree
    shown /= component;
    if (create) {
      if (::mkdirat(parent, component.c_str(), 0777) == 0) {
        changed_ = true;
      } else if (errno != EEXIST) {
        cannotWrite(path);
      }
    }
    Descriptor next = openFolder(parent, component.c_str());
    if (!next) {
      if (errno != ENOTDIR && errno != ELOOP) cannotWrite(path);
      if (isLink(parent, component.c_str())) throughALink(shown.native());
      notAFolder(shown.native());
    }
    folder = std::move(next);
    parent = folder.get();
  }
  if (!folder) folder = Descriptor(::fcntl(parent, F_DUPFD_CLOEXEC, 0));
  if (!folder) cannotWrite(path);
  return {std::move(folder), below.filename().string()};
}

int OutputTree::openRoot(std::string_view path, bool create) {
  if (rootFolder_) return rootFolder_.get();
  // Followed through links, as the user named it.
  int root = ::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (root < 0 && errno == ENOENT && create) {
    fs::create_directories(fs::path(root_));
    changed_ = true;
    root = ::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  if (root < 0) {
    if (errno == ENOTDIR) notAFolder(root_);
    cannotWrite(path);
  }
  rootFolder_ = Descriptor(root);
  return root;
}

}  // namespace corvane
