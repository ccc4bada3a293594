#pragma once

// "dependencies": when the object has a listed property, either the whole object must pass that
// property's schema ("property <name> is invalid" otherwise) or each listed other property must be
// present ("required property <name> is missing" for each absent one).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class DependenciesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "dependencies";
  // jv::JVError "dependency array must contain only strings" naming the offending item.
  DependenciesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::map<std::string, std::unique_ptr<JVSchema>> schemaDependencies_;
  std::map<std::string, std::vector<std::string>> propertyDependencies_;
};

}  // namespace corvane::jv::schema::draft4
