#pragma once

// A set of source files keyed by full path, written together in one pass through a file system.
// A relative path is joined to the project's root path ("out" and "src/a.ts" give "out/src/a.ts");
// an absolute one is kept as it is. Nothing else is normalised: "src/a.ts" and "./src/a.ts" are two
// files. Kinds of projects (TypeScript, Astro, Java) override the factory so that every file is of
// their own kind.

#include <map>
#include <memory>
#include <string>

#include "corvane/code_morph_base/node.h"
#include "corvane/code_morph_base/source_file.h"

namespace corvane {
class FileSystem;
}  // namespace corvane

namespace corvane::code_morph::base {

class Project : public Node {
 public:
  // `fs` is borrowed and must outlive the project.
  explicit Project(FileSystem* fs);
  ~Project() override;

  FileSystem* fs() const { return fs_; }
  std::string const& path() const { return path_; }
  // Files added before keep their paths.
  void setPath(std::string const& path) { path_ = path; }

  // Throws std::runtime_error "Source file already exists: PATH" (the path as given) when a file
  // is stored under the same full path. The file lives until removed, cleared or destroyed.
  virtual SourceFile* addSourceFile(std::string const& path);
  // The file added under `path`; std::out_of_range when there is none.
  SourceFile* sourceFile(std::string const& path);
  SourceFile const* sourceFile(std::string const& path) const;
  SourceFile* getOrCreateSourceFile(char const* path);
  void removeSourceFile(std::string const& path);
  void clear();
  std::map<std::string, std::unique_ptr<SourceFile>> const& sourceFiles() const {
    return sourceFiles_;
  }

  // Emits, then writes every file, in byte order of the full paths, once the file system has
  // checked them all against the root (FileSystem::checkWritable): a refused plan writes nothing.
  // The root is then the file system's output root. A failure after that ends the pass; when
  // files were written or folders made before it, its message adds "(the output folder ROOT is
  // incomplete)".
  void save();

  // `path` given relative to the root, as the project stores it.
  std::string fullPath(std::string const& path) const;

 protected:
  // The factory of every file of the project; the file's parent is the project.
  virtual std::unique_ptr<SourceFile> createSourceFile(std::string const& fullPath);

 private:
  FileSystem* fs_;
  std::string path_;
  std::map<std::string, std::unique_ptr<SourceFile>> sourceFiles_;
};

}  // namespace corvane::code_morph::base
