/*
 * Collects what validating one instance produces: issues with source positions, and annotations
 * keyed by the instance value and a name. A caller can validate an alternative into a branch. The
 * branch shares the parent's ValidationState but starts with no issues or annotations, and its
 * findings are merged back only when they should count. state() creates an owned ValidationState
 * lazily for a root result. Branches point at their parent's state, so a branch must not outlive
 * the result it came from.
 */
#include "corvane/jv_schema/validation_result.h"

#include "corvane/jv/jv.h"
#include "validation_state.h"

namespace corvane::jv::schema {

JVValidationResult::JVValidationResult() = default;
JVValidationResult::~JVValidationResult() = default;
JVValidationResult::JVValidationResult(JVValidationResult&& other) noexcept = default;
JVValidationResult& JVValidationResult::operator=(JVValidationResult&& other) noexcept = default;

// A quiet result drops issues at once. A null node gives Pos::invalid().
void JVValidationResult::addIssue(std::string message, jv::JV const* node) {
  if (quiet_) return;
  issues.push_back(Issue{std::move(message), node != nullptr ? node->pos() : Pos::invalid()});
}

void JVValidationResult::addIssue(char const* message, jv::JV const* node) {
  if (quiet_) return;
  issues.push_back(Issue{message, node != nullptr ? node->pos() : Pos::invalid()});
}

// A second annotation for the same value and name replaces the first without calling mergeFrom.
void JVValidationResult::addAnnotation(jv::JV const* value, std::string const& name,
                                       std::unique_ptr<JVAnnotation> annotation) {
  auto const found = annotations.find(std::pair<jv::JV const*, std::string_view>(value, name));
  if (found != annotations.end()) {
    found->second = std::move(annotation);
    return;
  }
  annotations.emplace(AnnotationKey(value, name), std::move(annotation));
}

// Ownership stays with the result; the pointer lasts until the entry is replaced, taken or
// removed.
JVAnnotation* JVValidationResult::findAnnotation(jv::JV const* value, std::string_view name) const {
  auto const found = annotations.find(std::pair<jv::JV const*, std::string_view>(value, name));
  return found == annotations.end() ? nullptr : found->second.get();
}

void JVValidationResult::removeAnnotation(jv::JV const* value, std::string_view name) {
  auto const found = annotations.find(std::pair<jv::JV const*, std::string_view>(value, name));
  if (found != annotations.end()) annotations.erase(found);
}

// Hands ownership to the caller and erases the entry; returns null when there is none.
std::unique_ptr<JVAnnotation> JVValidationResult::takeAnnotation(jv::JV const* value,
                                                                 std::string_view name) {
  auto const found = annotations.find(std::pair<jv::JV const*, std::string_view>(value, name));
  if (found == annotations.end()) return nullptr;
  std::unique_ptr<JVAnnotation> taken = std::move(found->second);
  annotations.erase(found);
  return taken;
}

// The scratch result shares this result's state, creating it first if this result had none, and
// inherits its quietness. Its issue and annotation lists start empty.
JVValidationResult JVValidationResult::branch() {
  JVValidationResult scratch;
  scratch.state_ = &state();
  scratch.quiet_ = quiet_;
  return scratch;
}

JVValidationResult JVValidationResult::quietBranch() {
  JVValidationResult scratch = branch();
  scratch.quiet_ = true;
  return scratch;
}

// Appends the branch's issues after this result's own, keeping their order. When this result has
// none yet, the whole vector is moved instead.
void JVValidationResult::mergeIssues(JVValidationResult& branch) {
  if (issues.empty()) {
    issues = std::move(branch.issues);
  } else {
    issues.insert(issues.end(), std::make_move_iterator(branch.issues.begin()),
                  std::make_move_iterator(branch.issues.end()));
  }
  // Cleared after the move so the branch is known to hold no issues, whichever path was taken.
  branch.issues.clear();
}

// For a key both results hold, mergeFrom on the existing annotation decides. When it returns
// false, as JVAnnotation's default does, the branch's annotation replaces it.
void JVValidationResult::mergeAnnotations(JVValidationResult& branch) {
  if (annotations.empty()) {
    annotations = std::move(branch.annotations);
    branch.annotations.clear();
    return;
  }
  for (auto& [key, annotation] : branch.annotations) {
    auto const found = annotations.find(key);
    if (found == annotations.end()) {
      annotations.emplace(key, std::move(annotation));
    } else if (!found->second->mergeFrom(*annotation)) {
      found->second = std::move(annotation);
    }
  }
  branch.annotations.clear();
}

// A root result gets its own state on first use. A branch already points at its parent's state,
// whose lifetime bounds the branch's.
ValidationState& JVValidationResult::state() {
  if (state_ == nullptr) {
    ownState_ = std::make_unique<ValidationState>();
    state_ = ownState_.get();
  }
  return *state_;
}

}  // namespace corvane::jv::schema
