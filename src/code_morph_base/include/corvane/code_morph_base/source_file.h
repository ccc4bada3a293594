#pragma once

// One file of a project: its full path and its text. Parts fill it while a generator runs; the
// project writes it when it is saved, exactly as its text stands (no newline or byte-order mark is
// added).

#include <string>

#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::base {

class SourceFile : public Node {
 public:
  // `parent` is the project that made the file; `path` the full path it is stored under.
  SourceFile(Node* parent, std::string path);
  ~SourceFile() override;

  std::string const& path() const { return path_; }
  std::string const& text() const { return text_; }
  void setText(std::string const& text) { text_ = text; }

  // Sets `out` to the file's text; kinds with a content model append its rendering instead.
  void emit(std::string& out) const override;
  // Re-renders the file into its own text.
  void emit();
  // Creates the file's directories and writes its text through the project's file system. Errors
  // of the file system pass through.
  virtual void save();

 private:
  std::string path_;
  std::string text_;
};

}  // namespace corvane::code_morph::base
