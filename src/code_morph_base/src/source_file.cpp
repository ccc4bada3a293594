#include "corvane/code_morph_base/source_file.h"

#include <utility>

#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/filesystem.h"

namespace corvane::code_morph::base {

SourceFile::SourceFile(Node* parent, std::string path) : Node(parent), path_(std::move(path)) {}

SourceFile::~SourceFile() = default;

void SourceFile::emit(std::string& out) const { out = text_; }

void SourceFile::emit() {
  // Through a copy: the virtual emit may read the text while it writes into `out`.
  std::string rendered = text_;
  emit(rendered);
  text_ = std::move(rendered);
}

void SourceFile::save() {
  // Files are only ever made by a project's factory, so the parent is always that project.
  FileSystem* const fs = static_cast<Project*>(parent())->fs();
  fs->mkdirp(path_);
  fs->write(path_, text_);
}

}  // namespace corvane::code_morph::base
