#pragma once

// "pattern": a string must contain a match of the regular expression (a search, not a whole-string
// match), through the foundation's regex engine. A pattern the engine refuses fails compilation
// with its RegexError. A match the engine gives up on fails the value with the engine's message as
// issue, since an answer never computed must not pass for one.

#include <memory>

#include "corvane/foundation/regex.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class PatternKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "pattern";
  PatternKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  Regex regex_;
};

}  // namespace corvane::jv::schema::draft4
