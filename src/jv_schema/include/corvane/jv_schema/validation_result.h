#pragma once

// The outcome of one validation: the issues in the order found and the annotations keywords leave
// for one another. One result is threaded through the whole validation; applicators that try
// branches give each branch a scratch result (`branch`) and merge back what the outcome calls for.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/jv/pos.h"
#include "corvane/jv_schema/annotation.h"

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {

struct ValidationState;

class JVValidationResult {
 public:
  struct Issue {
    std::string message;
    Pos pos;
  };
  using AnnotationKey = std::pair<jv::JV const*, std::string>;
  // Ordered by the node's address, then the name; lookups by string_view build no key.
  struct AnnotationKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(A const& a, B const& b) const {
      if (a.first != b.first) return a.first < b.first;
      return std::string_view(a.second) < std::string_view(b.second);
    }
  };

  JVValidationResult();
  ~JVValidationResult();
  JVValidationResult(JVValidationResult&& other) noexcept;
  JVValidationResult& operator=(JVValidationResult&& other) noexcept;
  JVValidationResult(JVValidationResult const&) = delete;
  JVValidationResult& operator=(JVValidationResult const&) = delete;

  std::vector<Issue> issues;
  std::map<AnnotationKey, std::unique_ptr<JVAnnotation>, AnnotationKeyLess> annotations;

  // Records the node's position, or Pos::invalid() for a null node. A quiet result records nothing.
  void addIssue(std::string message, jv::JV const* node);
  void addIssue(char const* message, jv::JV const* node);
  // False in a quiet result; keywords that build a message test it first.
  bool recordsIssues() const { return !quiet_; }
  // Replaces (and destroys) an annotation stored under the same value and name.
  void addAnnotation(jv::JV const* value, std::string const& name,
                     std::unique_ptr<JVAnnotation> annotation);
  JVAnnotation* findAnnotation(jv::JV const* value, std::string_view name) const;
  void removeAnnotation(jv::JV const* value, std::string_view name);
  // Removes the annotation and hands it to the caller (null when there is none).
  std::unique_ptr<JVAnnotation> takeAnnotation(jv::JV const* value, std::string_view name);

  // An empty result for one branch of an applicator. It shares this validation's references in
  // progress and dynamic scope, so it must not outlive this result; it is quiet when this one is.
  JVValidationResult branch();
  // The same, recording no issues: for trying branches whose issues are wanted only if the
  // applicator fails, which then tries them again with branch().
  JVValidationResult quietBranch();
  // Appends the branch's issues after this result's own.
  void mergeIssues(JVValidationResult& branch);
  // Moves the branch's annotations in; an annotation already here may absorb the incoming one
  // (JVAnnotation::mergeFrom), otherwise the incoming one replaces it.
  void mergeAnnotations(JVValidationResult& branch);

  // The state one whole validation shares across its scratch results.
  ValidationState& state();

 private:
  std::unique_ptr<ValidationState> ownState_;
  ValidationState* state_ = nullptr;
  bool quiet_ = false;
};

}  // namespace corvane::jv::schema
