// Finding the component that a "$ref" names, and reading the rest of a reference object.

#include <string>
#include <string_view>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "reader/parser.h"
#include "reader/parser_templates.h"

namespace corvane::openapi {
namespace {

// The name after `prefix` when `pointer` names exactly one entry of that section, written into
// `name`.
bool sectionEntry(std::string_view pointer, std::string_view prefix, std::string& name) {
  if (pointer.substr(0, prefix.size()) != prefix) return false;
  // A further "/" points inside the component (a property, a definition), which is not one.
  if (pointer.find('/', prefix.size()) != std::string_view::npos) return false;
  name.assign(pointer.substr(prefix.size()));
  return true;
}

// The component name that a local reference such as "#/components/schemas/Pet" names, or null.
// The fragment is a JSON Pointer: percent-escapes are decoded first, then "~1" and "~0", so that a
// component named "a/b" is found from ".../a~1b". Lookups are frequent, so the name is built in
// one reused buffer; the answer is valid until the next call.
std::string const* componentName(std::string_view ref, std::string_view prefix) {
  thread_local std::string name;
  if (ref.find_first_of("%~") == std::string_view::npos) {
    return sectionEntry(ref, prefix, name) ? &name : nullptr;
  }
  if (!sectionEntry(urlDecode(ref), prefix, name)) return nullptr;
  replace(name, "~1", "/");
  replace(name, "~0", "~");
  return &name;
}

}  // namespace

RequestBody* Parser::findRequestBody(std::string_view ref) {
  auto const name = componentName(ref, "#/components/requestBodies/");
  return name ? result_->openapi->components()->requestBody(*name) : nullptr;
}

Example* Parser::findExample(std::string_view ref) {
  auto const name = componentName(ref, "#/components/examples/");
  return name ? result_->openapi->components()->example(*name) : nullptr;
}

Response* Parser::findResponse(std::string_view ref) {
  auto const name = componentName(ref, "#/components/responses/");
  return name ? result_->openapi->components()->response(*name) : nullptr;
}

PathItem* Parser::findPathItem(std::string_view ref) {
  auto const name = componentName(ref, "#/components/pathItems/");
  return name ? result_->openapi->components()->pathItem(*name) : nullptr;
}

Header* Parser::findHeader(std::string_view ref) {
  auto const name = componentName(ref, "#/components/headers/");
  return name ? result_->openapi->components()->header(*name) : nullptr;
}

Callback* Parser::findCallback(std::string_view ref) {
  auto const name = componentName(ref, "#/components/callbacks/");
  return name ? result_->openapi->components()->callback(*name) : nullptr;
}

Link* Parser::findLink(std::string_view ref) {
  auto const name = componentName(ref, "#/components/links/");
  return name ? result_->openapi->components()->link(*name) : nullptr;
}

Parameter* Parser::findParameter(std::string_view ref) {
  auto const name = componentName(ref, "#/components/parameters/");
  return name ? result_->openapi->components()->parameter(*name) : nullptr;
}

Schema* Parser::findSchema(std::string_view ref) {
  auto const name = componentName(ref, "#/components/schemas/");
  return name ? result_->openapi->components()->schema(*name) : nullptr;
}

void Parser::readReference(jv::JV const* object, Reference* reference) {
  if (reference == nullptr) return;
  result_->addMapping(reference, object);
  readOptionalStringProperty(object, "summary", reference, &Reference::setSummary);
  readOptionalStringProperty(object, "description", reference, &Reference::setDescription);
  readExtensions(object, reference);
}

}  // namespace corvane::openapi
