#pragma once

// `import { a, b } from "module";` for one module. The names keep the order in which they were
// first added; "*" stands for the whole module and hides the other names.

#include <string>
#include <vector>

#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::typescript {

class ImportDecl : public base::Node {
 public:
  ImportDecl(base::Node* parent, std::string moduleName);
  ~ImportDecl() override;

  // Adding a name the declaration already holds changes nothing.
  void addId(std::string const& id);
  void emit(std::string& out) const override;

  std::string module;
  std::vector<std::string> ids;
};

}  // namespace corvane::code_morph::typescript
