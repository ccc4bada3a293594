/*
 * Compiles "if", "then" and "else" as separate subschema keywords under one group. The group is
 * created when any of the three keys is present, and at validation time it runs "if" on a quiet
 * branch of the result. It then applies "then" on success or "else" on failure, each against the
 * caller's result.
 */
#include "draft7/conditional_keyword_group.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft7 {

template <char const* KeyName>
BranchKeyword<KeyName>::BranchKeyword(std::shared_ptr<SchemaContext> const& context,
                                      jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

template <char const* KeyName>
void BranchKeyword<KeyName>::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                         JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<BranchKeyword>(context, keywords, schemaObject);
}

template <char const* KeyName>
bool BranchKeyword<KeyName>::validate(jv::JV const* value, JVValidationResult& result) const {
  // Returns the subschema's verdict directly; any issues are those the subschema adds.
  return schema_->validate(value, result);
}

template class BranchKeyword<kIf>;
template class BranchKeyword<kThen>;
template class BranchKeyword<kElse>;

namespace {

// Returns null when the key is absent, and the group's validate treats a null member as no
// constraint.
template <typename Keyword>
std::unique_ptr<JVKeyword> member(std::shared_ptr<SchemaContext> const& context,
                                  jv::JV const* schemaObject) {
  jv::JV const* value = schemaObject->property(Keyword::Key);
  if (value == nullptr) return nullptr;
  // Held while the member's subschema compiles, so that compile runs with this key as an extra
  // path segment.
  PathSegment const segment(*context, Keyword::Key);
  return std::make_unique<Keyword>(context, value);
}

}  // namespace

ConditionalKeywordGroup::ConditionalKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                                 jv::JV const* schemaObject)
    : if_(member<IfKeyword>(context, schemaObject)),
      then_(member<ThenKeyword>(context, schemaObject)),
      else_(member<ElseKeyword>(context, schemaObject)) {}

void ConditionalKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                          JVKeywordList& keywords, jv::JV const* schemaObject) {
  // Any one of the keys is enough to create the group, but a group without "if" passes every
  // value, so a lone "then" or "else" is compiled yet never applied.
  if (schemaObject->hasProperty(kIf) || schemaObject->hasProperty(kThen) ||
      schemaObject->hasProperty(kElse)) {
    keywords.push_back(std::make_unique<ConditionalKeywordGroup>(context, schemaObject));
  }
}

bool ConditionalKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  if (if_ == nullptr) return true;
  // "if" only decides which branch applies: what it found wrong is no fault of the value, so its
  // issues are not kept; a passing "if" hands on what it evaluated.
  JVValidationResult condition = result.quietBranch();
  bool const matched = if_->validate(value, condition);
  // Annotations from the condition are merged only when it passed; a failing "if" leaves no trace
  // in the result.
  if (matched) result.mergeAnnotations(condition);
  if (matched) {
    // A missing "then" makes a passing condition accept the value, and a missing "else" does the
    // same for a failing one.
    if (then_ == nullptr || then_->validate(value, result)) return true;
    result.addIssue("values does not match the then schema", value);
    return false;
  }
  if (else_ == nullptr || else_->validate(value, result)) return true;
  result.addIssue("values does not match the else schema", value);
  return false;
}

}  // namespace corvane::jv::schema::draft7
