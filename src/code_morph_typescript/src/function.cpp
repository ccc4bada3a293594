/*
 * Builds and writes one TypeScript function. Parameters are owned nodes; every addParameter
 * overload goes through the one-name form and then sets a type. Blocks are stored dedented. emit
 * writes the comment and the head, then each block indented by two blanks, then the closing brace.
 */
#include "corvane/code_morph_typescript/function.h"

#include <iterator>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/code_morph_typescript/parameter.h"
#include "corvane/code_morph_typescript/type.h"
#include "corvane/foundation/strings.h"

namespace corvane::code_morph::typescript {

namespace {

// The type text wins over the type node when both are set. With neither set, only the name and any
// "?" are written.
void emitParameter(Parameter const& parameter, std::string& out) {
  out += parameter.name;
  if (parameter.optional) out += '?';
  if (!parameter.typeText.empty()) {
    out += ": ";
    out += parameter.typeText;
  } else if (parameter.type != nullptr) {
    out += ": ";
    parameter.type->emit(out);
  }
}

}  // namespace

Function::Function(base::Node* parent) : base::Node(parent) {}

Function::~Function() = default;

Parameter* Function::addParameter(std::string const& parameterName) {
  // The function owns the parameter and is its parent; the returned raw pointer stays valid until
  // the parameter is removed or cleared.
  auto& added = parameters.emplace_back(std::make_unique<Parameter>(this));
  added->name = parameterName;
  return added.get();
}

Parameter* Function::addParameter(std::string const& parameterName, std::string const& typeText) {
  Parameter* const added = addParameter(parameterName);
  added->typeText = typeText;
  return added;
}

Parameter* Function::addParameter(std::string const& parameterName, Type const* type) {
  Parameter* const added = addParameter(parameterName);
  added->type = type;
  return added;
}

Parameter* Function::parameter(std::size_t index) {
  if (index >= parameters.size()) {
    throw std::out_of_range(fmt::format("Parameter index out of range: {}", index));
  }
  return parameters[index].get();
}

Parameter const* Function::parameter(std::size_t index) const {
  // Reuses the bounds check of the non-const overload; that overload only reads, so the const_cast
  // changes nothing.
  return const_cast<Function*>(this)->parameter(index);
}

void Function::removeParameter(std::size_t index) {
  parameters.erase(std::next(parameters.begin(), static_cast<std::ptrdiff_t>(index)));
}

void Function::clearParameters() { parameters.clear(); }

void Function::addBlock(std::string const& text) { blocks.push_back(trimLines(text)); }

void Function::emitHead(std::string& out) const {
  if (!docComment.empty()) {
    out += docComment;
    out += '\n';
  }
  if (exported) out += "export ";
  if (async) out += "async ";
  out += "function ";
  out += name;
  out += '(';
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    if (index > 0) out += ", ";
    emitParameter(*parameters[index], out);
  }
  out += ')';
  if (returnType != nullptr) {
    out += ": ";
    returnType->emit(out);
  }
  // The body starts on the next line, so a function without blocks is written as "{\n}\n".
  out += " {\n";
}

void Function::emit(std::string& out) const {
  emitHead(out);
  for (std::string const& block : blocks) {
    // indentLines indents every line of the block, empty ones too, and each block ends with its
    // own newline, so an empty block gives an empty line.
    out += indentLines(block, 2);
    out += '\n';
  }
  out += "}\n";
}

}  // namespace corvane::code_morph::typescript
