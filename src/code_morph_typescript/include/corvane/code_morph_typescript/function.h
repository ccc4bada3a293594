#pragma once

// A function declaration: its comment, head and body. The body is a list of blocks, each one
// statement or group of lines, stored dedented and written indented by two blanks. Callers set
// the flags, the return type and the comment directly; the comment is written as given, delimiters
// included, on the lines above the head.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::typescript {

class Parameter;
class Type;

class Function : public base::Node {
 public:
  explicit Function(base::Node* parent);
  ~Function() override;

  Parameter* addParameter(std::string const& name);
  Parameter* addParameter(std::string const& name, std::string const& typeText);
  Parameter* addParameter(std::string const& name, Type const* type);
  // std::out_of_range for an index at or past the parameter count.
  Parameter* parameter(std::size_t index);
  Parameter const* parameter(std::size_t index) const;
  // The index must be below the parameter count; later parameters move up one place.
  void removeParameter(std::size_t index);
  void clearParameters();
  // Stores the text dedented (trimLines), so blocks can be written as indented raw literals.
  void addBlock(std::string const& text);

  void emit(std::string& out) const override;

  std::string name;
  bool async = false;
  bool exported = false;
  // Borrowed; none when null.
  Type const* returnType = nullptr;
  std::vector<std::unique_ptr<Parameter>> parameters;
  std::vector<std::string> blocks;
  std::string docComment;

 private:
  void emitHead(std::string& out) const;
};

}  // namespace corvane::code_morph::typescript
