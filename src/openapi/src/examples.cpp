/*
 * Examples is a holder that a node owns for its examples, kept in one variant in one of three
 * exclusive modes: none, one embedded value, or a map of named examples. Each named example is an
 * Example or a Reference, and named examples are created with the owning node as parent. Adding a
 * named example while an embedded one is set throws, but setting an embedded value replaces any
 * named ones. Removing the last named example returns the holder to none.
 */
#include "corvane/openapi/examples.h"

#include <stdexcept>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/reference.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {
// These are the alternative indexes of contents_, with index 0 as the empty mode; they must match
// the variant's declaration order.
constexpr std::size_t kEmbedded = 1;
constexpr std::size_t kExternal = 2;
}  // namespace

Examples::Examples(Node* owner) : owner_(owner) {}

Examples::~Examples() = default;

Examples::ExampleMode Examples::exampleMode() const {
  switch (contents_.index()) {
    case 0:
      return ExampleMode::none;
    case kEmbedded:
      return ExampleMode::embedded;
    case kExternal:
      return ExampleMode::external;
    // Only a valueless variant reaches here, whose index is std::variant_npos.
    default:
      break;
  }
  corvane::unreachable("examples holder in no form", "src/openapi/src/examples", __LINE__);
}

jv::JV const* Examples::embeddedExample() const {
  if (contents_.index() != kEmbedded) throw std::runtime_error("Embedded example does not exist");
  return std::get<kEmbedded>(contents_).get();
}

// The assignment discards any named examples, and the returned pointer refers into the new value.
jv::JV* Examples::setEmbeddedExample() {
  ModelValue value = owned(new jv::JV());
  jv::JV* const result = value.get();
  contents_ = std::move(value);
  return result;
}

jv::JV* Examples::setEmbeddedExample(jv::JV const* value) {
  // The copy is built before contents_ is replaced, so value may point at this holder's current
  // embedded example.
  ModelValue copy = ownedCopy(value);
  jv::JV* const result = copy.get();
  contents_ = std::move(copy);
  return result;
}

void Examples::borrowEmbeddedExample(jv::JV const* value) { contents_ = borrowed(value); }

Examples::NamedExamples& Examples::namedForAdding(std::string const& name) {
  if (contents_.index() == kEmbedded) throw std::runtime_error("Embedded example already exists");
  if (contents_.index() == kExternal && std::get<kExternal>(contents_).count(name) != 0) {
    throw std::runtime_error("Example " + escapeControlCharacters(name) + " already exists");
  }
  // The first named example turns an empty holder into an empty map. Both checks above run before
  // this switch, so a refused add leaves the mode as it was.
  if (contents_.index() != kExternal) contents_ = NamedExamples{};
  return std::get<kExternal>(contents_);
}

Example* Examples::addExternalExample(std::string const& name) {
  // The Example is made before the name checks; if they throw, the unique_ptr destroys it.
  auto example = std::make_unique<Example>(owner_);
  Example* const result = example.get();
  namedForAdding(name).emplace(name, std::move(example));
  return result;
}

Reference* Examples::storeReference(std::string const& name, Node* target) {
  // The name test runs before the Reference exists, so a refused add registers nothing.
  if (contents_.index() == kEmbedded) throw std::runtime_error("Embedded example already exists");
  if (contents_.index() == kExternal && std::get<kExternal>(contents_).count(name) != 0) {
    throw std::runtime_error("Example " + escapeControlCharacters(name) + " already exists");
  }
  std::unique_ptr<Reference> reference = target->addReference(owner_);
  Reference* const result = reference.get();
  namedForAdding(name).emplace(name, std::move(reference));
  return result;
}

Reference* Examples::addExternalExampleRef(std::string const& name, Example* target) {
  return storeReference(name, target);
}

Reference* Examples::addExternalExampleRef(std::string const& name, Reference* target) {
  return storeReference(name, target);
}

void Examples::removeExternalExample(std::string const& name) {
  if (contents_.index() == kEmbedded) throw std::runtime_error("Embedded example already exists");
  if (contents_.index() != kExternal) return;
  auto& examples = std::get<kExternal>(contents_);
  examples.erase(name);
  // Dropping back to none lets exampleMode report none once no named example is left.
  if (examples.empty()) contents_ = std::monostate{};
}

Examples::NamedExamples const& Examples::named() const {
  // Every lookup and iterator below throws in any other mode rather than returning null or an
  // empty range. Only externalExampleCount answers 0 there.
  if (contents_.index() != kExternal) throw std::runtime_error("External examples do not exist");
  return std::get<kExternal>(contents_);
}

Example const* Examples::externalExample(std::string const& name) const {
  return resolveAs<Example>(static_cast<Node const*>(findEntry(named(), name)));
}

Example* Examples::externalExample(std::string const& name) {
  return resolveAs<Example>(findEntry(named(), name));
}

Node const* Examples::externalExampleNode(std::string const& name) const {
  return findEntry(named(), name);
}

Node* Examples::externalExampleNode(std::string const& name) { return findEntry(named(), name); }

Examples::ExampleIterator Examples::externalExamplesBegin() const {
  return ExampleIterator(named().begin());
}

Examples::ExampleIterator Examples::externalExamplesEnd() const {
  return ExampleIterator(named().end());
}

Examples::ExampleNodeIterator Examples::externalExampleNodesBegin() const {
  return ExampleNodeIterator(named().begin());
}

Examples::ExampleNodeIterator Examples::externalExampleNodesEnd() const {
  return ExampleNodeIterator(named().end());
}

std::size_t Examples::externalExampleCount() const {
  return contents_.index() == kExternal ? std::get<kExternal>(contents_).size() : 0;
}

void Examples::clearExamples() { contents_ = std::monostate{}; }

}  // namespace corvane::openapi
