#include "draft2019_09/recursive_keywords.h"

#include "corvane/jv_schema/dialect.h"
#include "keyword_support.h"
#include "validation_state.h"

namespace corvane::jv::schema::draft2019_09 {

RecursiveAnchorKeyword::RecursiveAnchorKeyword(std::shared_ptr<SchemaContext> const&,
                                               jv::JV const* value, JVSchema* schema) {
  if (value->isBoolean()) {
    value_ = value->booleanValue();
    JVSchemaDialect::setRecursiveAnchor(schema, value->booleanValue());
  } else if (value->isString()) {
    value_ = std::string(value->stringValue());
  } else {
    throw jv::JVError("recursiveAnchor must be a boolean or a string", value);
  }
}

void RecursiveAnchorKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                         JVKeywordList& keywords, jv::JV const* schemaObject,
                                         JVSchema* schema) {
  maybeCreateKeyword<RecursiveAnchorKeyword>(context, keywords, schemaObject, schema);
}

bool RecursiveAnchorKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

RecursiveRefKeyword::RecursiveRefKeyword(std::shared_ptr<SchemaContext> const& context,
                                         jv::JV const* value)
    : reference_(value->stringValue()), initial_(context, value, false) {}

void RecursiveRefKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                      JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeywordWithoutPath<RecursiveRefKeyword>(context, keywords, schemaObject);
}

bool RecursiveRefKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  JVSchema const* target = initial_.findTarget();
  if (target == nullptr) return false;
  if (target->recursiveAnchor()) {
    for (JVSchema const* resource : result.state().dynamicScope) {
      if (resource->recursiveAnchor()) {
        target = resource;
        break;
      }
    }
  }
  return draft4::applyReference(target, value, result);
}

}  // namespace corvane::jv::schema::draft2019_09
