#pragma once

// The 2019-09 keywords that only describe: "$vocabulary" (vocabulary URI to required flag) and
// "deprecated". Kept as written, never failing a value.

#include <map>
#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2019_09 {

class VocabularyKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$vocabulary";
  // jv::JVError "vocabulary must be a boolean" naming a member that is not.
  VocabularyKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::map<std::string, bool> vocabularies_;
};

class DeprecatedKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "deprecated";
  // jv::JVError "deprecated must be a boolean".
  DeprecatedKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  bool deprecated_;
};

}  // namespace corvane::jv::schema::draft2019_09
