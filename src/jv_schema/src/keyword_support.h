#pragma once

// The common way every keyword class of every dialect is compiled: a keyword present in the schema
// object pushes its name as a path segment (so its subschemas register under /<key>/...), is
// constructed from the shared context and its value, and pops the segment again, also on an error.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {

class PathSegment {
 public:
  PathSegment(SchemaContext& context, std::string_view segment) : context_(context) {
    context_.pushPath(segment);
  }
  ~PathSegment() { context_.popPath(); }
  PathSegment(PathSegment const&) = delete;
  PathSegment& operator=(PathSegment const&) = delete;

 private:
  SchemaContext& context_;
};

template <typename Keyword, typename... Extra>
void maybeCreateKeyword(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                        jv::JV const* schemaObject, Extra&&... extra) {
  jv::JV const* value = schemaObject->property(Keyword::Key);
  if (value == nullptr) return;
  PathSegment const segment(*context, Keyword::Key);
  keywords.push_back(std::make_unique<Keyword>(context, value, std::forward<Extra>(extra)...));
}

// For the keywords that compile no subschema and so push no segment ("$ref", "title", ...).
template <typename Keyword, typename... Extra>
void maybeCreateKeywordWithoutPath(std::shared_ptr<SchemaContext> const& context,
                                   JVKeywordList& keywords, jv::JV const* schemaObject,
                                   Extra&&... extra) {
  jv::JV const* value = schemaObject->property(Keyword::Key);
  if (value == nullptr) return;
  keywords.push_back(std::make_unique<Keyword>(context, value, std::forward<Extra>(extra)...));
}

inline std::unique_ptr<JVSchema> compileSubschema(std::shared_ptr<SchemaContext> const& context,
                                                  jv::JV const* value) {
  return std::make_unique<JVSchema>(context, value);
}

// Compiles the value with `segment` pushed, so it registers one level further down.
inline std::unique_ptr<JVSchema> compileSubschemaAt(std::shared_ptr<SchemaContext> const& context,
                                                    std::string_view segment, jv::JV const* value) {
  PathSegment const guard(*context, segment);
  return std::make_unique<JVSchema>(context, value);
}

// Items of an array value, each compiled under its decimal index; a value with no elements gives
// none, an object with members fails as the wrong kind.
JVSchemaList compileSubschemaArray(std::shared_ptr<SchemaContext> const& context,
                                   jv::JV const* value);

}  // namespace corvane::jv::schema
