#pragma once

// "title": kept, never failing a value; it leaves a TitleAnnotation with its text on the validated
// value.

#include <memory>
#include <string>
#include <utility>

#include "corvane/jv_schema/annotation.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class TitleAnnotation final : public JVAnnotation {
 public:
  explicit TitleAnnotation(std::string text) : title(std::move(text)) {}
  std::string title;
};

class TitleKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "title";
  TitleKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::string title_;
};

}  // namespace corvane::jv::schema::draft4
