#pragma once

// `export { a, b } from "module";` for one module, or `export * from "module";` once "*" is among
// the names. The names keep the order in which they were first added.

#include <string>
#include <vector>

#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::typescript {

class ExportDecl : public base::Node {
 public:
  ExportDecl(base::Node* parent, std::string moduleName);
  ~ExportDecl() override;

  // Adding a name the declaration already holds changes nothing.
  void addId(std::string const& id);
  void emit(std::string& out) const override;

  std::string module;
  std::vector<std::string> ids;
};

}  // namespace corvane::code_morph::typescript
