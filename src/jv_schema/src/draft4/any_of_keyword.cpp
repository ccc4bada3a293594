/*
 * Applies "anyOf": each subschema validates in a quiet branch whose annotations are merged only if
 * it passes.
 */
#include "draft4/any_of_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

AnyOfKeyword::AnyOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                           bool applyAll)
    : schemas_(compileSubschemaArray(context, value)), applyAll_(applyAll) {}

void AnyOfKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                               JVKeywordList& keywords, jv::JV const* schemaObject, bool applyAll) {
  maybeCreateKeyword<AnyOfKeyword>(context, keywords, schemaObject, applyAll);
}

bool AnyOfKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  bool passed = false;
  for (auto const& schema : schemas_) {
    JVValidationResult branch = result.quietBranch();
    if (!schema->validate(value, branch)) continue;
    result.mergeAnnotations(branch);
    passed = true;
    // Without applyAll, the first passing branch ends the loop and later branches leave no
    // annotations.
    if (!applyAll_) return true;
  }
  // This second pass runs only on failure with recording on; it merges every branch's issues and
  // none of their annotations.
  if (!passed && result.recordsIssues()) {
    // Only now are the branches' issues wanted: try them again, recording.
    for (auto const& schema : schemas_) {
      JVValidationResult branch = result.branch();
      schema->validate(value, branch);
      result.mergeIssues(branch);
    }
  }
  return passed;
}

}  // namespace corvane::jv::schema::draft4
