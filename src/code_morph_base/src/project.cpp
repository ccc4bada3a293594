/*
 * Keeps the files in a map keyed by their joined path and writes them in one pass. Adding, lookup
 * and removal all pass the given path through fullPath first, so a path must be given the same way
 * each time. save first lets the file system check the whole sorted plan, then renders and writes
 * each file in map order, and rewords a failure once output has changed.
 */
#include "corvane/code_morph_base/project.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "corvane/foundation/filesystem.h"

namespace corvane::code_morph::base {

Project::Project(FileSystem* fs) : Node(nullptr), fs_(fs) {}

Project::~Project() = default;

std::string Project::fullPath(std::string const& path) const {
  // has_root_directory keeps "/tmp/x.ts" whatever the root; an empty root keeps "src/a.ts" as it
  // is.
  if (std::filesystem::path(path).has_root_directory() || path_.empty()) return path;
  // Both "out" and "out/" with "src/a.ts" give "out/src/a.ts", so the root never gets a doubled
  // slash.
  return path_.ends_with('/') ? path_ + path : path_ + "/" + path;
}

SourceFile* Project::addSourceFile(std::string const& path) {
  std::string key = fullPath(path);
  if (sourceFiles_.contains(key)) {
    // The message names `path` as passed in, not the joined key.
    throw std::runtime_error(fmt::format("Source file already exists: {}", path));
  }
  auto file = createSourceFile(key);
  SourceFile* const added = file.get();
  sourceFiles_.emplace(std::move(key), std::move(file));
  return added;
}

SourceFile* Project::sourceFile(std::string const& path) {
  return sourceFiles_.at(fullPath(path)).get();
}

SourceFile const* Project::sourceFile(std::string const& path) const {
  return sourceFiles_.at(fullPath(path)).get();
}

SourceFile* Project::getOrCreateSourceFile(char const* path) {
  // Only when nothing is stored does this call the virtual addSourceFile, so a derived project's
  // override and factory still run.
  if (auto const found = sourceFiles_.find(fullPath(path)); found != sourceFiles_.end()) {
    return found->second.get();
  }
  return addSourceFile(path);
}

void Project::removeSourceFile(std::string const& path) { sourceFiles_.erase(fullPath(path)); }

void Project::clear() { sourceFiles_.clear(); }

void Project::save() {
  std::vector<std::string> paths;
  paths.reserve(sourceFiles_.size());
  for (auto const& entry : sourceFiles_) paths.push_back(entry.first);
  // Every full path is checked before anything is written, so a refusal thrown here leaves the
  // output untouched.
  fs_->checkWritable(path_, paths);
  fs_->setOutputRoot(path_);
  bool wroteAny = false;
  for (auto const& [path, file] : sourceFiles_) {
    try {
      file->emit();
      file->save();
    } catch (std::exception const& error) {
      // A folder made for the first file is already a change.
      if (!wroteAny && !fs_->changedOutput()) throw;
      // With files a.ts, b.ts and c.ts and a write failing on b.ts, a.ts stays written and "disk
      // full" becomes "disk full (the output folder out is incomplete)"; an empty root is shown as
      // ".".
      throw std::runtime_error(fmt::format("{} (the output folder {} is incomplete)", error.what(),
                                           path_.empty() ? "." : path_));
    }
    // Set only after both emit and save succeed, so a failure on the first file alone does not
    // count as written.
    wroteAny = true;
  }
}

std::unique_ptr<SourceFile> Project::createSourceFile(std::string const& fullPath) {
  return std::make_unique<SourceFile>(this, fullPath);
}

}  // namespace corvane::code_morph::base
