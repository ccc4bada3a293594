#include "corvane/code_morph_base/project.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace corvane::code_morph::base {

Project::Project(FileSystem* fs) : Node(nullptr), fs_(fs) {}

Project::~Project() = default;

std::string Project::fullPath(std::string const& path) const {
  if (std::filesystem::path(path).has_root_directory() || path_.empty()) return path;
  return path_.ends_with('/') ? path_ + path : path_ + "/" + path;
}

SourceFile* Project::addSourceFile(std::string const& path) {
  std::string key = fullPath(path);
  if (sourceFiles_.contains(key)) {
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
  if (auto const found = sourceFiles_.find(fullPath(path)); found != sourceFiles_.end()) {
    return found->second.get();
  }
  return addSourceFile(path);
}

void Project::removeSourceFile(std::string const& path) { sourceFiles_.erase(fullPath(path)); }

void Project::clear() { sourceFiles_.clear(); }

void Project::save() {
  for (auto const& [path, file] : sourceFiles_) {
    file->emit();
    file->save();
  }
}

std::unique_ptr<SourceFile> Project::createSourceFile(std::string const& fullPath) {
  return std::make_unique<SourceFile>(this, fullPath);
}

}  // namespace corvane::code_morph::base
