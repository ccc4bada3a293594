#include "corvane/jv_schema/context.h"

#include "corvane/jv/jv.h"
#include "corvane/jv/pointer.h"
#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/dialect.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "corvane/jv_schema/utils.h"

namespace corvane::jv::schema {

SchemaContext::SchemaContext() { stack_.push_back(Entry{defaultBaseUrl(), {}, nullptr}); }

std::string const& SchemaContext::currentBaseUrl() const { return stack_.back().baseUrl; }

std::string const& SchemaContext::previousBaseUrl() const {
  return stack_[stack_.size() - 2].baseUrl;
}

void SchemaContext::pushBaseUrl(std::string_view url) {
  stack_.push_back(Entry{resolveUrl(url, currentBaseUrl()), {}, nullptr});
}

void SchemaContext::popBaseUrl() { stack_.pop_back(); }

// Every entry's path grows, not only the top one's: a schema inside a subschema with its own
// identifier stays reachable by a JSON Pointer from each enclosing resource as well.
void SchemaContext::pushPath(std::string_view segment) {
  for (Entry& entry : stack_) entry.path.emplace_back(segment);
}

void SchemaContext::popPath() {
  if (stack_.back().path.empty()) throw jv::JVPointerError("JSON pointer has no parent");
  for (Entry& entry : stack_) entry.path.pop_back();
}

void SchemaContext::addSchema(JVSchema* schema) {
  for (Entry const& entry : stack_) {
    // Below a base URL that ends in an anchor ("id": "#foo") a path locates nothing: registering
    // the subschemas there would overwrite the anchored schema itself.
    if (!entry.path.empty()) {
      std::size_t const hash = entry.baseUrl.find('#');
      if (hash != std::string::npos && hash + 1 < entry.baseUrl.size() &&
          entry.baseUrl[hash + 1] != '/')
        continue;
    }
    // The bottom entry's paths also reach what a deeper base covers; the innermost registration of
    // a URL wins, as it is made last.
    schemas_[combineUrl(entry.baseUrl, jv::JVPointer(entry.path))] = schema;
  }
  ++generation_;
}

void SchemaContext::addSchema(JVSchema* schema, std::string const& fragment) {
  schemas_[combineUrl(currentBaseUrl(), fragment)] = schema;
  ++generation_;
}

JVSchema* SchemaContext::findSchema(std::string const& url, bool builtInsAllowed) const {
  if (builtInsAllowed) {
    if (JVSchema* builtIn = loadBuiltInSchema(url)) return builtIn;
  }
  if (JVSchema* registered = findRegisteredSchema(url)) return registered;
  // Callers outside the keywords may hand a relative or unnormalised URL.
  try {
    return findRegisteredSchema(resolveReference(url, currentBaseUrl()));
  } catch (std::exception const&) {
    return nullptr;
  }
}

JVSchema* SchemaContext::findSchema(jv::JVPointer const& path) const {
  return findRegisteredSchema(combineUrl(currentBaseUrl(), path));
}

JVSchema* SchemaContext::findRegisteredSchema(std::string const& url) const {
  auto const found = schemas_.find(url);
  return found == schemas_.end() ? nullptr : found->second;
}

std::unique_ptr<JVSchemaDialect> SchemaContext::getDialect(jv::JV const* schemaProperty) {
  JVDialectRegistry const& registry = JVDialectRegistry::instance();
  if (schemaProperty != nullptr) {
    auto dialect = registry.findDialect(schemaProperty);
    if (dialectUri_.empty()) dialectUri_ = schemaProperty->stringValue();
    return dialect;
  }
  if (dialectUri_.empty()) dialectUri_ = registry.defaultDialect();
  return registry.findDialect(dialectUri_);
}

void SchemaContext::fixDialect(std::string const& uri) {
  if (dialectUri_.empty()) dialectUri_ = uri;
}

}  // namespace corvane::jv::schema
