#pragma once

// The folders below the output root of a run, opened one at a time relative to the already opened
// parent and never through a symbolic link, at the moment a file is written: a folder that someone
// swaps for a link during the run fails the write instead of leading it elsewhere. The root itself
// and what lies above it are the user's choice and are followed.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "corvane/foundation/descriptor.h"

namespace corvane {

// The refusals where the output goes on: the check before the first write and the writes
// themselves say the same for the same obstacle. The texts begin the messages, the path follows.
inline constexpr char const* kThroughALink = "Cannot write through the symbolic link ";
// "Failed to open file for writing: FILE (REASON)".
[[noreturn]] void cannotWrite(std::string_view file, std::string_view reason);
[[noreturn]] void throughALink(std::string_view path);
// A link the user named as (a folder above) the output, which would be followed, leads nowhere:
// "Cannot write through the symbolic link PATH: its target is missing".
[[noreturn]] void danglingLink(std::string_view path);
[[noreturn]] void notAFolder(std::string_view path);

// Makes the folder `folder` and its missing parents, following links, for the file `file`. A
// failure names what is in the way: something other than a folder, a link to nothing, or else the
// system's reason for the file.
void makeFollowedFolders(std::filesystem::path const& folder, std::string_view file);

// How much of `file` lies at or above `root`: all of `root` when `file` is `root` or lies below
// it, else nothing.
std::size_t chosenLength(std::string_view root, std::string_view file);

class OutputTree {
 public:
  explicit OutputTree(std::string root);

  // Whether `path` lies below the root, so that the walks below apply to it.
  bool holds(std::string_view path) const;
  // Creates the missing folders that lead to the file `path` (the root with its parents too). The
  // folder that holds the file stays open for the write of that file, which follows.
  void makeFolders(std::string_view path);
  // The opened folder that holds the file `path`, and the file's name in it: the one makeFolders
  // opened for it just before, else one opened now.
  struct Place {
    Descriptor folder;
    std::string name;
  };
  Place placeOf(std::string_view path);
  // Whether a folder was created or a file replaced below the root.
  bool changed() const { return changed_; }
  void noteChange() { changed_ = true; }

 private:
  Place walk(std::string_view path, bool create);
  Descriptor walkFolders(int root, std::filesystem::path const& folders, std::string_view path,
                         bool create);
  Descriptor openFolder(int parent, std::filesystem::path const& name, std::string_view path,
                        std::filesystem::path const& shown, bool create);
  int openRoot(std::string_view path, bool create);

  std::string root_;
  Descriptor rootFolder_;
  bool changed_ = false;
  std::string madePath_;  // the file whose folders were made last
  Place madePlace_;
};

}  // namespace corvane
