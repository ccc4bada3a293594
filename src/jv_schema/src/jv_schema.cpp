#include "corvane/jv_schema/jv_schema.h"

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/dialect.h"
#include "validation_state.h"

namespace corvane::jv::schema {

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
  if (schema->isBoolean()) {
    verdictOrKeywords_ = schema->booleanValue();
    return;
  }
  if (!schema->isObject()) throw jv::JVError("schema must be a boolean or an object", schema);
  std::unique_ptr<JVSchemaDialect> dialect = context_->getDialect(schema->property("$schema"));
  dialect->process(context_, this, schema);
}

bool JVSchema::validate(jv::JV const* value, JVValidationResult& result) const {
  if (bool const* verdict = std::get_if<bool>(&verdictOrKeywords_)) return *verdict;
  auto const& keywords = std::get<JVKeywordList>(verdictOrKeywords_);
  if (resourceUrl_.empty()) {
    for (auto const& keyword : keywords) {
      if (!keyword->validate(value, result)) return false;
    }
    return true;
  }
  std::vector<JVSchema const*>& scope = result.state().dynamicScope;
  scope.push_back(this);
  bool valid = true;
  for (auto const& keyword : keywords) {
    if (!keyword->validate(value, result)) {
      valid = false;
      break;
    }
  }
  scope.pop_back();
  return valid;
}

bool JVSchema::validate(jv::JVDoc const* document, JVValidationResult& result) const {
  return validate(document->root(), result);
}

}  // namespace corvane::jv::schema
