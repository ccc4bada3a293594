#pragma once

// The state shared by the schemas compiled together: where compilation is (a stack of base URLs,
// each with the path inside its resource), every compiled schema by its absolute URL, and the
// dialect fixed for schema objects that name none. Neither copied nor moved; schemas share it
// through shared_ptr.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::jv {
class JV;
class JVPointer;
}  // namespace corvane::jv

namespace corvane::jv::schema {

class JVSchema;
class JVSchemaDialect;

class SchemaContext {
 public:
  SchemaContext();
  SchemaContext(SchemaContext const&) = delete;
  SchemaContext& operator=(SchemaContext const&) = delete;

  std::string const& currentBaseUrl() const;
  // Only while the stack holds at least two entries.
  std::string const& previousBaseUrl() const;
  std::size_t baseUrlDepth() const { return stack_.size(); }
  // Resolves the text against the current base URL; jv::JVError when it is no URI reference.
  void pushBaseUrl(std::string_view url);
  void popBaseUrl();
  void pushPath(std::string_view segment);
  void popPath();

  // Under the current base URL with the current path (or the given fragment); replaces an earlier
  // entry.
  void addSchema(JVSchema* schema);
  void addSchema(JVSchema* schema, std::string const& fragment);

  // The built-in schemas and loaders first (when allowed), then the schemas registered here.
  JVSchema* findSchema(std::string const& url, bool builtInsAllowed) const;
  JVSchema* findSchema(jv::JVPointer const& path) const;
  // Only the schemas registered here, by exact absolute URL.
  JVSchema* findRegisteredSchema(std::string const& url) const;

  // The dialect named by "$schema" (null when absent), else the one fixed for this context.
  std::unique_ptr<JVSchemaDialect> getDialect(jv::JV const* schemaProperty);
  std::string const& dialectUri() const { return dialectUri_; }
  // Fixes the dialect for schema objects without "$schema" before anything is compiled (as a loader
  // does for documents of a known draft); no effect once the dialect is fixed.
  void fixDialect(std::string const& uri);

  // The resource root being compiled at the current base URL (null before the first schema).
  JVSchema* currentResource() const { return stack_.back().resource; }
  void setCurrentResource(JVSchema* schema) { stack_.back().resource = schema; }

  // Changes whenever a schema is registered, so lookups may be cached between registrations.
  std::uint64_t generation() const { return generation_; }

 private:
  struct Entry {
    std::string baseUrl;
    std::vector<std::string> path;
    JVSchema* resource = nullptr;
  };
  std::vector<Entry> stack_;
  std::map<std::string, JVSchema*> schemas_;
  std::string dialectUri_;
  std::uint64_t generation_ = 0;
};

}  // namespace corvane::jv::schema
