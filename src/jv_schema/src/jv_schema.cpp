/*
 * Compiles a boolean or object schema against a shared context and validates values with it. A
 * boolean schema stores its verdict, and an object schema gets a keyword list from the dialect
 * chosen by "$schema". During validation, the schema's resource is pushed onto the dynamic scope,
 * and keywords run in order until the first failure. Schemas that track evaluation swap in a fresh
 * evaluated annotation so their own items or properties are merged into the caller's only on
 * success.
 */
#include "corvane/jv_schema/jv_schema.h"

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/dialect.h"
#include "draft2019_09/evaluated_annotations.h"
#include "validation_state.h"

namespace corvane::jv::schema {

// Starts as the "true" schema and only registers itself with a new context, so it accepts every
// value.
JVSchema::JVSchema() : context_(std::make_shared<SchemaContext>()), verdictOrKeywords_(true) {
  context_->addSchema(this);
}

JVSchema::JVSchema(jv::JV const* schema)
    : context_(std::make_shared<SchemaContext>()), verdictOrKeywords_(true) {
  load(schema);
}

JVSchema::JVSchema(std::shared_ptr<SchemaContext> context, jv::JV const* schema)
    : context_(std::move(context)), verdictOrKeywords_(true) {
  load(schema);
}

JVSchema::~JVSchema() = default;

void JVSchema::load(jv::JV const* schema) {
  context_->addSchema(this);
  // The first schema compiled at a base URL is the root of that resource.
  if (context_->currentResource() == nullptr) {
    context_->setCurrentResource(this);
    resourceUrl_ = context_->currentBaseUrl();
  }
  // Schemas compiled later under the same resource share that root here.
  resource_ = context_->currentResource();
  if (schema->isBoolean()) {
    verdictOrKeywords_ = schema->booleanValue();
    return;
  }
  if (!schema->isObject()) throw jv::JVError("schema must be a boolean or an object", schema);
  // A missing "$schema" is passed on as it is, and the context decides which dialect that gives.
  std::unique_ptr<JVSchemaDialect> dialect = context_->getDialect(schema->property("$schema"));
  dialect->process(context_, this, schema);
}

JVSchema const* JVSchema::dynamicAnchor(std::string const& name) const {
  auto const found = dynamicAnchors_.find(name);
  return found == dynamicAnchors_.end() ? nullptr : found->second;
}

namespace {

// Keeps a resource on the dynamic scope while its schemas are applied, also on an error.
class ScopeEntry {
 public:
  ScopeEntry(std::vector<JVSchema const*>& scope, JVSchema const* resource) : scope_(scope) {
    // Pushed only when it differs from the top of the scope, so nested schemas of one resource add
    // a single entry. A null resource is never pushed, and the destructor pops only what this
    // entry pushed.
    entered_ = resource != nullptr && (scope.empty() || scope.back() != resource);
    if (entered_) scope.push_back(resource);
  }
  ~ScopeEntry() {
    if (entered_) scope_.pop_back();
  }
  ScopeEntry(ScopeEntry const&) = delete;
  ScopeEntry& operator=(ScopeEntry const&) = delete;

 private:
  std::vector<JVSchema const*>& scope_;
  bool entered_ = false;
};

}  // namespace

bool JVSchema::validate(jv::JV const* value, JVValidationResult& result) const {
  // Boolean schemas return before the scope is touched, so they never appear on the dynamic scope.
  if (bool const* verdict = std::get_if<bool>(&verdictOrKeywords_)) return *verdict;
  ScopeEntry const entry(result.state().dynamicScope, resource_);
  // Only objects and arrays carry evaluated annotations; other values go straight to the keywords.
  if (tracksEvaluation_ && (value->isObject() || value->isArray())) return runScoped(value, result);
  return runKeywords(value, result);
}

bool JVSchema::runKeywords(jv::JV const* value, JVValidationResult& result) const {
  for (auto const& keyword : std::get<JVKeywordList>(verdictOrKeywords_)) {
    // Stops at the first failing keyword, so later keywords add no issues or annotations for this
    // value.
    if (!keyword->validate(value, result)) return false;
  }
  return true;
}

bool JVSchema::runScoped(jv::JV const* value, JVValidationResult& result) const {
  using draft2019_09::EvaluatedIndicesAnnotation;
  using draft2019_09::EvaluatedPropertiesAnnotation;
  char const* const name =
      value->isObject() ? EvaluatedPropertiesAnnotation::Name : EvaluatedIndicesAnnotation::Name;
  // The caller's annotation is set aside so the keywords start from an empty one of their own.
  std::unique_ptr<JVAnnotation> outer = result.takeAnnotation(value, name);
  if (value->isObject()) {
    result.addAnnotation(value, name, std::make_unique<EvaluatedPropertiesAnnotation>());
  } else {
    result.addAnnotation(value, name, std::make_unique<EvaluatedIndicesAnnotation>());
  }
  bool const valid = runKeywords(value, result);
  std::unique_ptr<JVAnnotation> own = result.takeAnnotation(value, name);
  // A failing schema evaluated nothing its caller may count.
  if (valid && own != nullptr) {
    if (outer == nullptr) {
      outer = std::move(own);
    } else {
      // With both present, this schema's evaluated entries are merged into the caller's set.
      outer->mergeFrom(*own);
    }
  }
  // The caller's annotation is put back whether or not this schema passed.
  if (outer != nullptr) result.addAnnotation(value, name, std::move(outer));
  return valid;
}

bool JVSchema::validate(jv::JVDoc const* document, JVValidationResult& result) const {
  // Validates the document's root value.
  return validate(document->root(), result);
}

}  // namespace corvane::jv::schema
