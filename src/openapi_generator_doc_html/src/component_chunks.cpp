#include "component_chunks.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_base/project.h"
#include "corvane/code_morph_base/source_file.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// Where the site's components and pages lie, and the module path prefix under which files import
// components (the tsconfig.json alias).
constexpr std::string_view kComponentsImportPrefix = "@components/";
constexpr std::string_view kComponentsFolder = "src/components/";
constexpr std::string_view kPagesFolder = "src/pages/";
constexpr std::string_view kAstroExtension = ".astro";

// Tarjan's walk: each file gets the number of its visit and the lowest number it reaches back to
// through the files still on the stack; a file that reaches back to no earlier one closes a group.
class TarjanWalk {
 public:
  explicit TarjanWalk(ImportGraph const& imports)
      : imports_(imports),
        visit_(imports.size(), kUnvisited),
        lowest_(imports.size()),
        onStack_(imports.size()) {}

  std::vector<std::vector<std::size_t>> run() {
    for (std::size_t root = 0; root < imports_.size(); ++root) {
      if (visit_[root] == kUnvisited) walkFrom(root);
    }
    return std::move(groups_);
  }

 private:
  static constexpr std::size_t kUnvisited = std::numeric_limits<std::size_t>::max();

  // A file being walked and the index of its next import to follow.
  struct Step {
    std::size_t file;
    std::size_t nextImport;
  };

  void enter(std::size_t file) {
    visit_[file] = lowest_[file] = visits_++;
    stack_.push_back(file);
    onStack_[file] = true;
    path_.push_back({file, 0});
  }

  void walkFrom(std::size_t root) {
    enter(root);
    while (!path_.empty()) {
      Step& step = path_.back();
      std::vector<std::size_t> const& imported = imports_[step.file];
      if (step.nextImport < imported.size()) {
        std::size_t const file = step.file;
        std::size_t const target = imported[step.nextImport++];
        if (visit_[target] == kUnvisited) {
          enter(target);
        } else if (onStack_[target]) {
          lowest_[file] = std::min(lowest_[file], visit_[target]);
        }
        continue;
      }
      std::size_t const file = step.file;
      path_.pop_back();
      if (!path_.empty()) {
        std::size_t& parentLowest = lowest_[path_.back().file];
        parentLowest = std::min(parentLowest, lowest_[file]);
      }
      if (lowest_[file] == visit_[file]) closeGroup(file);
    }
  }

  // The files above `file` on the stack, and `file`, in the order they were entered.
  void closeGroup(std::size_t file) {
    auto const first = std::find(stack_.rbegin(), stack_.rend(), file).base() - 1;
    std::vector<std::size_t> group(first, stack_.end());
    for (std::size_t member : group) onStack_[member] = false;
    stack_.erase(first, stack_.end());
    groups_.push_back(std::move(group));
  }

  ImportGraph const& imports_;
  std::vector<std::size_t> visit_;
  std::vector<std::size_t> lowest_;
  std::vector<bool> onStack_;
  std::vector<std::size_t> stack_;
  std::vector<Step> path_;
  std::vector<std::vector<std::size_t>> groups_;
  std::size_t visits_ = 0;
};

// The module path of an import line ("import X from 'P';" or with double quotes), if it is one.
std::optional<std::string_view> importedModule(std::string_view line) {
  constexpr std::string_view kFrom = " from ";
  if (!line.starts_with("import ")) return std::nullopt;
  auto const from = line.find(kFrom);
  if (from == std::string_view::npos) return std::nullopt;
  std::string_view module = line.substr(from + kFrom.size());
  if (module.ends_with(';')) module.remove_suffix(1);
  if (module.size() < 2 || (module.front() != '\'' && module.front() != '"') ||
      module.back() != module.front()) {
    return std::nullopt;
  }
  return module.substr(1, module.size() - 2);
}

// An Astro file of the project, by its path below the folder it was looked for in.
struct AstroFile {
  std::string_view path;
  code_morph::base::SourceFile const* file;
};

// The project's Astro files in `folder`, in byte order of their paths (the project's order).
std::vector<AstroFile> astroFilesIn(code_morph::base::Project const& project,
                                    std::string_view folder) {
  std::string const prefix = project.fullPath(std::string(folder));
  std::vector<AstroFile> found;
  for (auto const& [path, file] : project.sourceFiles()) {
    if (path.starts_with(prefix) && path.ends_with(kAstroExtension)) {
      found.push_back({std::string_view(path).substr(prefix.size()), file.get()});
    }
  }
  return found;
}

std::string chunkName(std::size_t chunk, std::size_t chunks) {
  std::size_t const width = std::to_string(chunks - 1).size();
  return fmt::format("components-{:0{}}", chunk, width);
}

}  // namespace

std::vector<std::vector<std::size_t>> importOrder(ImportGraph const& imports) {
  return TarjanWalk(imports).run();
}

std::vector<std::optional<std::size_t>> assignChunks(ImportGraph const& imports, std::size_t pages,
                                                     std::size_t chunks) {
  std::vector<std::optional<std::size_t>> chunkOf(imports.size());
  std::size_t const components = imports.size() - std::min(pages, imports.size());
  std::size_t placed = 0;
  for (std::vector<std::size_t> const& group : importOrder(imports)) {
    // The group goes where its first component falls, so the chunk of a later one never lies
    // before it; `placed` stays below `components`, so the chunk below `chunks`.
    std::size_t const chunk = components == 0 ? 0 : placed * chunks / components;
    for (std::size_t file : group) {
      if (file < pages) continue;
      chunkOf[file] = chunk;
      ++placed;
    }
  }
  return chunkOf;
}

std::vector<std::string_view> componentImportsOf(std::string_view text) {
  std::vector<std::string_view> components;
  if (!text.starts_with("---\n")) return components;
  for (std::size_t at = 4; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view const line = text.substr(at, end - at);
    if (line == "---") break;
    auto const module = importedModule(line);
    if (module && module->starts_with(kComponentsImportPrefix)) {
      components.push_back(module->substr(kComponentsImportPrefix.size()));
    }
    at = end + 1;
  }
  return components;
}

nlohmann::json componentChunks(code_morph::base::Project const& project, std::size_t chunks) {
  std::vector<AstroFile> files = astroFilesIn(project, kPagesFolder);
  std::size_t const pages = files.size();
  std::vector<AstroFile> const components = astroFilesIn(project, kComponentsFolder);
  files.insert(files.end(), components.begin(), components.end());
  std::unordered_map<std::string_view, std::size_t> indexOfComponent;
  for (std::size_t index = pages; index < files.size(); ++index) {
    indexOfComponent.emplace(files[index].path, index);
  }

  ImportGraph imports(files.size());
  for (std::size_t index = 0; index < files.size(); ++index) {
    for (std::string_view const component : componentImportsOf(files[index].file->text())) {
      auto const found = indexOfComponent.find(component);
      if (found != indexOfComponent.end()) imports[index].push_back(found->second);
    }
  }

  std::vector<std::optional<std::size_t>> const chunkOf = assignChunks(imports, pages, chunks);
  nlohmann::json chunked = nlohmann::json::object();
  for (std::size_t index = pages; index < files.size(); ++index) {
    chunked[chunkName(*chunkOf[index], chunks)].push_back(files[index].path);
  }
  return chunked;
}

}  // namespace corvane::openapi_generator::doc_html
