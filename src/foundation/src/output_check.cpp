// The checks a run makes before it writes its first file, so that what it cannot write as a whole
// it does not start: a half-written output folder says nothing about what is missing.

#include <climits>
#include <set>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/foundation/replaceable_file.h"
#include "output_tree.h"
#include "write_access.h"

namespace corvane {

namespace {

namespace fs = std::filesystem;

void checkNameLengths(std::string const& file) {
  bool tooLong = file.size() >= PATH_MAX;
  for (fs::path const& component : fs::path(file)) {
    tooLong = tooLong || component.native().size() > NAME_MAX;
  }
  if (tooLong) throw std::runtime_error(fmt::format("File name too long: {}", file));
}

// A file of the plan that another file needs as a folder: writing the one would make the other
// fail half-way through the run.
void checkNoFileIsAFolder(std::vector<std::string> const& files) {
  std::set<fs::path> planned;
  for (std::string const& file : files) planned.insert(fs::path(file).lexically_normal());
  for (std::string const& file : files) {
    for (fs::path folder = fs::path(file).lexically_normal().parent_path();
         folder.has_relative_path(); folder = folder.parent_path()) {
      if (planned.contains(folder)) {
        throw std::runtime_error(
            fmt::format("{} is both a file and a folder of the output", folder.string()));
      }
    }
  }
}

// Walks the folders that lead to the file, as the write will: a missing folder is made in the
// last one that exists, which must then be writable. Links at or above the root are followed: the
// user named it, but one that leads nowhere cannot be made a folder.
void checkFile(std::string_view root, std::string const& file) {
  std::size_t const chosen = chosenLength(root, file);
  fs::path const path(file);
  fs::path walked;
  fs::path lastFolder(".");
  std::error_code error;
  for (fs::path const& component : path.parent_path()) {
    walked /= component;
    bool const followed = walked.native().size() <= chosen;
    fs::file_status const status =
        followed ? fs::status(walked, error) : fs::symlink_status(walked, error);
    if (fs::is_symlink(status)) throughALink(walked.native());
    if (!fs::exists(status)) {
      if (followed && fs::is_symlink(fs::symlink_status(walked, error))) {
        danglingLink(walked.native());
      }
      if (auto const refusal = writeRefusal(lastFolder, fs::status(lastFolder, error))) {
        cannotWrite(file, *refusal);
      }
      return;
    }
    if (!fs::is_directory(status)) notAFolder(walked.native());
    lastFolder = walked;
  }
  bool const isLink = fs::is_symlink(fs::symlink_status(path, error));
  if (isLink && file.size() > chosen) throughALink(file);
  if (isLink && !fs::exists(fs::status(path, error))) danglingLink(file);
  checkReplaceableFile(path);
}

}  // namespace

void LocalFileSystem::checkWritable(std::string_view root,
                                    std::vector<std::string> const& files) const {
  for (std::string const& file : files) checkNameLengths(file);
  checkNoFileIsAFolder(files);
  for (std::string const& file : files) checkFile(root, file);
}

}  // namespace corvane
