#pragma once

// "definitions": compiles its schemas so that "$ref" can reach them (under /definitions/<name>);
// takes no part in validation otherwise.

#include <map>
#include <memory>
#include <string>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class DefinitionsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "definitions";
  DefinitionsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::map<std::string, std::unique_ptr<JVSchema>> schemas_;
};

}  // namespace corvane::jv::schema::draft4
