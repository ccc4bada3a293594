#pragma once

// The examples of a parameter, header or media type: nothing, one embedded value ("example") or
// named Example objects ("examples"), never both. Not a node: it lives inside its owner, which is
// the parent of everything it creates.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "corvane/openapi/const_iter2.h"
#include "corvane/openapi/model_value.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Example;
class Reference;

class Examples {
 public:
  enum class ExampleMode : std::uint32_t { none = 0, embedded = 1, external = 2 };
  using NamedExamples = std::map<std::string, std::unique_ptr<Node>>;
  using ExampleIterator = ConstIter2<Example>;
  using ExampleNodeIterator = ConstIter2<Node, false>;

  explicit Examples(Node* owner);
  ~Examples();
  Examples(Examples const&) = delete;
  Examples& operator=(Examples const&) = delete;

  ExampleMode exampleMode() const;

  // Throws std::runtime_error "Embedded example does not exist" outside the embedded form.
  jv::JV const* embeddedExample() const;
  // Switches to the embedded form with a new null value (dropping named examples) for the caller
  // to fill; the holder keeps ownership.
  jv::JV* setEmbeddedExample();
  // The same with a deep copy of `value` (not null).
  jv::JV* setEmbeddedExample(jv::JV const* value);
  // Switches to the embedded form holding `value` itself, which must outlive the holder: the
  // reader's way with source values.
  void borrowEmbeddedExample(jv::JV const* value);

  // Throw std::runtime_error "Embedded example already exists" in the embedded form and
  // "Example NAME already exists" for a taken name.
  Example* addExternalExample(std::string const& name);
  Reference* addExternalExampleRef(std::string const& name, Example* target);
  Reference* addExternalExampleRef(std::string const& name, Reference* target);
  // Back to the none form once the last named example goes; throws "Embedded example already
  // exists" in the embedded form.
  void removeExternalExample(std::string const& name);

  // These throw std::runtime_error "External examples do not exist" outside the external form.
  Example const* externalExample(std::string const& name) const;
  Example* externalExample(std::string const& name);
  Node const* externalExampleNode(std::string const& name) const;
  Node* externalExampleNode(std::string const& name);
  ExampleIterator externalExamplesBegin() const;
  ExampleIterator externalExamplesEnd() const;
  ExampleNodeIterator externalExampleNodesBegin() const;
  ExampleNodeIterator externalExampleNodesEnd() const;

  std::size_t externalExampleCount() const;
  void clearExamples();

 private:
  NamedExamples const& named() const;
  NamedExamples& namedForAdding(std::string const& name);
  Reference* storeReference(std::string const& name, Node* target);

  Node* owner_;
  std::variant<std::monostate, ModelValue, NamedExamples> contents_;
};

}  // namespace corvane::openapi
