/*
 * Turns a "$ref" string into an absolute URL when compiled and finds the schema it names when
 * validating. findTarget looks in built-in and loaded schemas first, then in the context's
 * registry, and caches a hit only while its source cannot change. applyReference keeps a stack of
 * (target, value) pairs in the validation state: a pair already there for the same value is a
 * cycle, otherwise the pair stays pushed while the target validates.
 */
#include "draft4/ref_keyword.h"

#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/utils.h"
#include "keyword_support.h"
#include "validation_state.h"

namespace corvane::jv::schema::draft4 {
namespace {

// Keeps the reference on the in-progress list for the length of one application, also on an error.
class ReferenceInProgress {
 public:
  ReferenceInProgress(ValidationState& state, JVSchema const* target, jv::JV const* value)
      : state_(state) {
    state_.referencesInProgress.emplace_back(target, value);
  }
  // Pops exactly the entry the constructor pushed, so the stack is balanced again even when the
  // target's validation throws.
  ~ReferenceInProgress() { state_.referencesInProgress.pop_back(); }
  ReferenceInProgress(ReferenceInProgress const&) = delete;
  ReferenceInProgress& operator=(ReferenceInProgress const&) = delete;

 private:
  ValidationState& state_;
};

// Values only ever go deeper along a chain of references, so the entries for this value are the
// innermost ones: the scan stops at the first entry for another value.
bool isCycle(ValidationState const& state, JVSchema const* target, jv::JV const* value) {
  auto const& references = state.referencesInProgress;
  // Example: with stack [(A,v), (B,w), (A,w)], checking (B,w) scans (A,w) then (B,w) and finds a
  // cycle; checking (A,v) stops at once, since the last entry is for w.
  for (auto entry = references.rbegin(); entry != references.rend() && entry->second == value;
       ++entry) {
    if (entry->first == target) return true;
  }
  return false;
}

}  // namespace

RefKeyword::RefKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                       bool ownBase)
    : context_(context.get()) {
  std::string_view const reference = value->stringValue();
  try {
    url_ = resolveReference(reference, context_, ownBase);
  } catch (jv::JVError const& error) {
    throw jv::JVError(error.what(), value);
  }
}

void RefKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                             jv::JV const* schemaObject, bool ownBase) {
  maybeCreateKeywordWithoutPath<RefKeyword>(context, keywords, schemaObject, ownBase);
}

JVSchema* RefKeyword::findTarget() const {
  // The cache is trusted while marked forever, or while the context's generation is unchanged and
  // no loader is installed; otherwise the lookup is redone.
  if (cachedTarget_ != nullptr && (cachedForever_ || (cachedGeneration_ == context_->generation() &&
                                                      schemaLoaders().empty()))) {
    return cachedTarget_;
  }
  // Drops the stale target so that a lookup whose result may not be cached leaves nothing behind.
  cachedTarget_ = nullptr;
  if (JVSchema* builtInOrLoaded = loadBuiltInSchema(url_)) {
    // A loaded schema is returned but not cached; only a built-in one is kept forever.
    if (isBuiltInSchemaUrl(url_)) {
      cachedTarget_ = builtInOrLoaded;
      cachedForever_ = true;
    }
    return builtInOrLoaded;
  }
  JVSchema* registered = context_->findRegisteredSchema(url_);
  // A miss is never cached, so a schema registered later is found on the next call.
  if (registered != nullptr && schemaLoaders().empty()) {
    cachedTarget_ = registered;
    cachedGeneration_ = context_->generation();
  }
  return registered;
}

bool RefKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  JVSchema const* target = findTarget();
  if (target == nullptr) return false;
  return applyReference(target, value, result);
}

bool applyReference(JVSchema const* target, jv::JV const* value, JVValidationResult& result) {
  ValidationState& state = result.state();
  if (isCycle(state, target, value)) {
    result.addIssue("Reference cycle", value);
    return false;
  }
  ReferenceInProgress const inProgress(state, target, value);
  return target->validate(value, result);
}

}  // namespace corvane::jv::schema::draft4
