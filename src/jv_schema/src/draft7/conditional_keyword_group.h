#pragma once

// "if", "then" and "else": the value is checked against "if" (its issues are not kept: a failing
// condition is no fault of the value), then against "then" when it passed or "else" when it failed.
// A failing branch adds "values does not match the then schema" or "values does not match the else
// schema". Without "if" nothing applies.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft7 {

// One of the three members: applies its subschema and adds nothing of its own.
template <char const* KeyName>
class BranchKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = KeyName;
  BranchKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

inline constexpr char kIf[] = "if";
inline constexpr char kThen[] = "then";
inline constexpr char kElse[] = "else";
using IfKeyword = BranchKeyword<kIf>;
using ThenKeyword = BranchKeyword<kThen>;
using ElseKeyword = BranchKeyword<kElse>;

extern template class BranchKeyword<kIf>;
extern template class BranchKeyword<kThen>;
extern template class BranchKeyword<kElse>;

class ConditionalKeywordGroup final : public JVKeyword {
 public:
  ConditionalKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                          jv::JV const* schemaObject);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVKeyword> if_;
  std::unique_ptr<JVKeyword> then_;
  std::unique_ptr<JVKeyword> else_;
};

}  // namespace corvane::jv::schema::draft7
