/*
 * Applies "contains" to arrays and counts its matches for "minContains" and "maxContains".
 * ContainsKeyword tries each item in a quiet branch, keeps the annotations of matching items and
 * records their indices in a ContainsAnnotation on the array. ContainsCountKeyword reads that
 * annotation to count matches, so contains must run first. ContainsKeywordGroup owns all three and
 * combines their results.
 */
#include "draft6/contains_keyword_group.h"

#include "draft2019_09/evaluated_annotations.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {
namespace {

constexpr char const* kItemMismatch = "array item does not match schema";

}  // namespace

ContainsKeyword::ContainsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                                 bool marksEvaluated)
    : schema_(compileSubschema(context, value)), marksEvaluated_(marksEvaluated) {}

void ContainsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                  JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<ContainsKeyword>(context, keywords, schemaObject);
}

bool ContainsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  auto const& items = value->arrayValue();
  std::vector<std::uint64_t> matching;
  for (std::size_t index = 0; index < items.size(); ++index) {
    // An item that does not match is no fault while another does: its issues are wanted only when
    // none matches, and then it is tried again, recording.
    JVValidationResult item = result.quietBranch();
    // Only a matching item's annotations are merged; the quiet branch of a failing item is
    // dropped.
    if (!schema_->validate(items[index], item)) continue;
    result.mergeAnnotations(item);
    matching.push_back(index);
  }
  if (matching.empty()) {
    // The second pass reruns every item in a recording branch only to gather its issues, and
    // happens only when nothing matched and issues are recorded.
    if (result.recordsIssues()) {
      for (jv::JV const* item : items) {
        JVValidationResult branch = result.branch();
        schema_->validate(item, branch);
        result.mergeIssues(branch);
      }
    }
    result.addIssue(kItemMismatch, value);
  }
  if (marksEvaluated_) {
    // Indices are added only when an EvaluatedIndicesAnnotation already exists for this array.
    if (auto* evaluated = draft2019_09::EvaluatedIndicesAnnotation::get(result, value))
      evaluated->indices.insert(matching.begin(), matching.end());
  }
  // Read before matching is moved into the annotation on the next line.
  bool const found = !matching.empty();
  result.addAnnotation(value, Key, std::make_unique<ContainsAnnotation>(std::move(matching)));
  return found;
}

ContainsCountKeyword::ContainsCountKeyword(jv::JV const* value, bool atLeast)
    : limit_(value->numberValue()), atLeast_(atLeast) {
  if (limit_.compare(0L) < 0) {
    throw jv::JVError(
        atLeast ? "minContains value cannot be negative" : "maxContains value cannot be negative",
        value);
  }
}

bool ContainsCountKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  std::uint64_t count = 0;
  // The count stays 0 when no ContainsAnnotation is on the array.
  if (auto const* contains = dynamic_cast<ContainsAnnotation const*>(
          result.findAnnotation(value, ContainsKeyword::Key))) {
    count = contains->indices.size();
  }
  int const order = limit_.compare(count);
  // limit_.compare(count) orders the limit against the count: with 3 matches and a limit of 2 the
  // order is 1, so "minContains" passes and "maxContains" fails.
  if (atLeast_ ? order <= 0 : order >= 0) return true;
  result.addIssue(atLeast_ ? "array does not contain enough items matching schema"
                           : "array contains too many items matching schema",
                  value);
  return false;
}

ContainsKeywordGroup::ContainsKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                           jv::JV const* schemaObject, bool marksEvaluated) {
  if (jv::JV const* value = schemaObject->property(ContainsKeyword::Key)) {
    // The segment object lives only to the end of this block, around the keyword's construction.
    PathSegment const segment(*context, ContainsKeyword::Key);
    contains_ = std::make_unique<ContainsKeyword>(context, value, marksEvaluated);
  }
  if (jv::JV const* value = schemaObject->property(MinContainsKeyword::Key)) {
    PathSegment const segment(*context, MinContainsKeyword::Key);
    minContains_ = std::make_unique<ContainsCountKeyword>(value, true);
  }
  if (jv::JV const* value = schemaObject->property(MaxContainsKeyword::Key)) {
    PathSegment const segment(*context, MaxContainsKeyword::Key);
    maxContains_ = std::make_unique<ContainsCountKeyword>(value, false);
  }
}

void ContainsKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                       JVKeywordList& keywords, jv::JV const* schemaObject,
                                       bool marksEvaluated) {
  // Any one of the three keys creates the group, so "minContains" without "contains" is still
  // compiled.
  if (schemaObject->hasProperty(ContainsKeyword::Key) ||
      schemaObject->hasProperty(MinContainsKeyword::Key) ||
      schemaObject->hasProperty(MaxContainsKeyword::Key)) {
    keywords.push_back(
        std::make_unique<ContainsKeywordGroup>(context, schemaObject, marksEvaluated));
  }
}

bool ContainsKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  // Without "contains" the count keywords are never applied.
  if (contains_ == nullptr) return true;
  bool valid = contains_->validate(value, result);
  // The count result replaces contains' result: with "minContains" 0 and no matching item, count 0
  // against limit 0 gives order 0, so the array passes.
  if (minContains_ != nullptr) valid = minContains_->validate(value, result);
  if (!valid) result.addIssue(kItemMismatch, value);
  // "maxContains" is checked even after an earlier failure, adding its own issue.
  if (maxContains_ != nullptr && !maxContains_->validate(value, result)) {
    result.addIssue(kItemMismatch, value);
    valid = false;
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft6
