// References to shared components: "$ref" is rebuilt from the name under which the target is
// registered now, never copied from the source, so a renamed component is referenced by its new
// name. A reference to a place inside the document that is no component keeps the text it was
// read with, but for the URL of a path renamed since.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "writer/writer.h"

namespace corvane::openapi {
namespace {

std::string_view sectionPointer(NodeType type) {
  switch (type) {
    case NodeType::RequestBody:
      return "#/components/requestBodies/";
    case NodeType::Example:
      return "#/components/examples/";
    case NodeType::Response:
      return "#/components/responses/";
    case NodeType::Parameter:
    case NodeType::PathParameter:
    case NodeType::QueryParameter:
    case NodeType::HeaderParameter:
    case NodeType::CookieParameter:
      return "#/components/parameters/";
    case NodeType::Schema:
      return "#/components/schemas/";
    case NodeType::SecurityScheme:
    case NodeType::ApiKeySecurityScheme:
    case NodeType::HttpSecurityScheme:
    case NodeType::MutualTlsSecurityScheme:
    case NodeType::OAuth2SecurityScheme:
    case NodeType::OpenIdConnectSecurityScheme:
      return "#/components/securitySchemes/";
    case NodeType::Link:
      return "#/components/links/";
    case NodeType::PathItem:
      return "#/components/pathItems/";
    case NodeType::Callback:
      return "#/components/callbacks/";
    case NodeType::Header:
      return "#/components/headers/";
    default:
      break;
  }
  corvane::unreachable("Unsupported reference type", "src/openapi/src/writer", __LINE__);
}

// The name as one JSON Pointer token inside a URI fragment. "~" and "/" are escaped as RFC 6901
// says; "%" as "%25", since the reader decodes percent escapes before it looks the name up.
void appendToken(std::string& pointer, std::string const& name) {
  for (char const c : name) {
    switch (c) {
      case '~':
        pointer += "~0";
        break;
      case '/':
        pointer += "~1";
        break;
      case '%':
        pointer += "%25";
        break;
      default:
        pointer += c;
    }
  }
}

// What RFC 3986 does not allow in a fragment as it stands ("{", "}", blanks, bytes above 0x7F)
// as "%" and two hexadecimal digits; "%" itself is already escaped in a token.
std::string percentEncodeForFragment(std::string const& token) {
  constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/?%";
  std::string encoded;
  for (char const c : token) {
    bool const alphanumeric =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alphanumeric || kAllowed.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

// A pointer into a path that has been renamed since the read ("#/paths/~1Pets/get/parameters/0"
// after "/Pets" became "/pets") names the path by its new URL, or the rewritten document would
// lose the reference; the rest of the text stays as written.
std::string followRenamedPath(std::string const& pointer, Paths const* paths) {
  constexpr std::string_view kPrefix = "#/paths/";
  if (paths == nullptr || pointer.rfind(kPrefix, 0) != 0) return pointer;
  std::size_t const end = std::min(pointer.find('/', kPrefix.size()), pointer.size());
  std::string url =
      urlDecode(std::string_view(pointer).substr(kPrefix.size(), end - kPrefix.size()));
  replace(url, "~1", "/");
  replace(url, "~0", "~");
  std::string const& current = paths->currentUrl(url);
  if (current == url) return pointer;
  std::string token;
  appendToken(token, current);
  std::string renamed(kPrefix);
  // A text that percent-encoded the old URL ("%7Bid%7D") gets the new one in the same way.
  bool const encoded = pointer.find('%', kPrefix.size()) < end;
  renamed += encoded ? percentEncodeForFragment(token) : token;
  renamed.append(pointer, end, std::string::npos);
  return renamed;
}

}  // namespace

std::optional<std::string> Writer::pointerForSharedNode(Reference const* reference) const {
  if (reference->pointerText()) {
    return followRenamedPath(*reference->pointerText(),
                             model_ != nullptr ? model_->paths() : nullptr);
  }
  Node const* const target = reference->node();
  // A dangling reference (its target destroyed) names nothing.
  if (target == nullptr) return std::nullopt;
  auto const* const document = dynamic_cast<OpenAPI const*>(target->root());
  if (document == nullptr) return std::nullopt;
  std::optional<std::string> const name = document->components()->nodeKey(target);
  if (!name) return std::nullopt;
  std::string pointer(sectionPointer(target->nodeType()));
  appendToken(pointer, *name);
  return pointer;
}

namespace {

void fillReference(Writer& writer, Reference const* reference, std::string const& pointer,
                   jv::JV* object) {
  object->setStringProperty("$ref", pointer);
  writer.writeOptionalString(reference->summary(), object, "summary");
  writer.writeOptionalString(reference->description(), object, "description");
  writer.copyPropertyOrder(reference, object);
}

}  // namespace

void Writer::writeReference(Reference const* reference, jv::JV* array) {
  // value() throws std::bad_optional_access before anything is added.
  std::string const pointer = pointerForSharedNode(reference).value();
  fillReference(*this, reference, pointer, array->addObject());
}

void Writer::writeReference(Reference const* reference, jv::JV* object, std::string const& key) {
  std::string const pointer = pointerForSharedNode(reference).value();
  fillReference(*this, reference, pointer, object->setObjectProperty(key));
}

}  // namespace corvane::openapi
