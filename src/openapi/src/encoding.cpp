/*
 * An Encoding holds named headers, each either owned or a Reference to another header, plus a
 * style that is converted to and from its text here. Lookups return the stored node through
 * headerNode, and header passes it through resolveAs<Header>. Both adds refuse a taken name before
 * creating anything.
 */
#include "corvane/openapi/encoding.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/reference.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {

// encodingStyleToString indexes this table by the enum's underlying value instead of searching the
// pairs. Each entry must therefore sit at its style's position as well as naming that style.
constexpr std::array<std::pair<Encoding::Style, std::string_view>, 4> kStyleTexts{{
    {Encoding::Style::form, "form"},
    {Encoding::Style::spaceDelimited, "spaceDelimited"},
    {Encoding::Style::pipeDelimited, "pipeDelimited"},
    {Encoding::Style::deepObject, "deepObject"},
}};

}  // namespace

Encoding::Encoding(Node* parent) : Node(parent, NodeType::Encoding) {}

Encoding::~Encoding() = default;

Header const* Encoding::header(std::string const& name) const {
  return resolveAs<Header>(headerNode(name));
}

Header* Encoding::header(std::string const& name) { return resolveAs<Header>(headerNode(name)); }

Node const* Encoding::headerNode(std::string const& name) const {
  return findEntry(headers_, name);
}

Node* Encoding::headerNode(std::string const& name) { return findEntry(headers_, name); }

Header* Encoding::addHeader(std::string const& name) {
  if (headers_.count(name) != 0) throw std::runtime_error("Header already exists");
  auto header = std::make_unique<Header>(this);
  Header* const result = header.get();
  headers_.emplace(name, std::move(header));
  return result;
}

// Shared by both addHeaderRef overloads, so a header can point at a Header or at another
// Reference. The name check runs before addReference, so a refused name creates nothing.
Reference* Encoding::storeHeaderReference(std::string const& name, Node* target) {
  if (headers_.count(name) != 0) throw std::runtime_error("Header already exists");
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  headers_.emplace(name, std::move(reference));
  return result;
}

Reference* Encoding::addHeaderRef(std::string const& name, Header* target) {
  return storeHeaderReference(name, target);
}

Reference* Encoding::addHeaderRef(std::string const& name, Reference* target) {
  return storeHeaderReference(name, target);
}

void Encoding::removeHeader(std::string const& name) { headers_.erase(name); }

void Encoding::clearHeaders() { headers_.clear(); }

// Throws for text that is not one of the four styles, and the old style stays in place.
void Encoding::setStyle(std::string_view style) { style_ = stringToEncodingStyle(style); }

std::string encodingStyleToString(Encoding::Style style) {
  switch (style) {
    case Encoding::Style::form:
    case Encoding::Style::spaceDelimited:
    case Encoding::Style::pipeDelimited:
    case Encoding::Style::deepObject:
      return std::string(kStyleTexts[static_cast<std::size_t>(style)].second);
  }
  corvane::unreachable("invalid encoding style", "src/openapi/src/encoding", __LINE__);
}

Encoding::Style stringToEncodingStyle(std::string_view text) {
  for (auto const& [style, styleText] : kStyleTexts) {
    if (styleText == text) return style;
  }
  // Matching is exact, so "Form" throws; the text is escaped before it goes into the message.
  throw std::runtime_error("Invalid encoding style: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
