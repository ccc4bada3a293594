#pragma once

// "dependentRequired": when the object has a property, the listed others must be there too
// ("property <name> is required" for each missing one). "dependentSchemas": when the object has a
// property, the whole object must pass that property's subschema ("property <name> is invalid"
// after the subschema's own issues).

#include <map>
#include <memory>
#include <set>
#include <string>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2019_09 {

class DependentRequiredKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "dependentRequired";
  // jv::JVError "dependentRequired must be an array", "dependentRequired array must contain only
  // strings".
  DependentRequiredKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::map<std::string, std::set<std::string>> dependencies_;
};

class DependentSchemasKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "dependentSchemas";
  DependentSchemasKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::map<std::string, std::unique_ptr<JVSchema>> schemas_;
};

}  // namespace corvane::jv::schema::draft2019_09
