#include "draft4/one_of_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

OneOfKeyword::OneOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value)
    : schemas_(compileSubschemaArray(context, value)) {}

void OneOfKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                               JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<OneOfKeyword>(context, keywords, schemaObject);
}

bool OneOfKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  JVValidationResult match = result.quietBranch();
  std::size_t matches = 0;
  for (auto const& schema : schemas_) {
    JVValidationResult branch = result.quietBranch();
    if (schema->validate(value, branch) && ++matches == 1) match = std::move(branch);
  }
  if (matches == 1) {
    result.mergeAnnotations(match);
    return true;
  }
  // Several matches fail without an issue: no branch is at fault. With none, the branches' issues
  // are wanted only now: try them again, recording.
  if (matches == 0 && result.recordsIssues()) {
    for (auto const& schema : schemas_) {
      JVValidationResult branch = result.branch();
      schema->validate(value, branch);
      result.mergeIssues(branch);
    }
  }
  return false;
}

}  // namespace corvane::jv::schema::draft4
