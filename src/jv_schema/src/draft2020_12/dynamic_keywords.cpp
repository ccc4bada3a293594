/*
 * Registers "$dynamicAnchor" in the schema context while compiling, so the anchor keyword itself
 * passes every value. "$dynamicRef" resolves like "$ref" and may then be redirected through the
 * validation state's dynamic scope. It hands the final application to draft4::applyReference.
 */
#include "draft2020_12/dynamic_keywords.h"

#include "corvane/jv_schema/dialect.h"
#include "draft2019_09/anchor_keyword.h"
#include "keyword_support.h"
#include "validation_state.h"

namespace corvane::jv::schema::draft2020_12 {

DynamicAnchorKeyword::DynamicAnchorKeyword(std::shared_ptr<SchemaContext> const& context,
                                           jv::JV const* value, JVSchema* schema)
    : anchor_(value->stringValue()) {
  // A value that isn't an anchor name registers nothing, neither as a plain nor as a dynamic
  // anchor.
  if (!draft2019_09::isAnchorName(anchor_)) return;
  context->addSchema(schema, anchor_);
  // Without a current resource the name stays only a plain anchor, so no "$dynamicRef" can
  // redirect to it.
  if (JVSchema const* resource = context->currentResource())
    JVSchemaDialect::addDynamicAnchor(resource, anchor_, schema);
}

void DynamicAnchorKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                       JVKeywordList& keywords, jv::JV const* schemaObject,
                                       JVSchema* schema) {
  maybeCreateKeyword<DynamicAnchorKeyword>(context, keywords, schemaObject, schema);
}

bool DynamicAnchorKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

DynamicRefKeyword::DynamicRefKeyword(std::shared_ptr<SchemaContext> const& context,
                                     jv::JV const* value)
    : reference_(value->stringValue()), initial_(context, value, false) {
  // Only a fragment that is a plain anchor name enables redirection: "#node" gives "node", while a
  // pointer fragment such as "#/defs/a" leaves anchor_ empty.
  std::size_t const hash = initial_.url().find('#');
  if (hash != std::string::npos && draft2019_09::isAnchorName(initial_.url().substr(hash + 1)))
    anchor_ = initial_.url().substr(hash + 1);
}

void DynamicRefKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeywordWithoutPath<DynamicRefKeyword>(context, keywords, schemaObject);
}

bool DynamicRefKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  JVSchema const* target = initial_.findTarget();
  if (target == nullptr) return false;
  JVSchema const* resource = target->resource();
  // Redirect only when the statically found schema is its resource's dynamic anchor of that name;
  // the first dynamic-scope entry holding that anchor wins.
  if (!anchor_.empty() && resource != nullptr && resource->dynamicAnchor(anchor_) == target) {
    for (JVSchema const* entered : result.state().dynamicScope) {
      if (JVSchema const* anchored = entered->dynamicAnchor(anchor_)) {
        target = anchored;
        break;
      }
    }
  }
  return draft4::applyReference(target, value, result);
}

}  // namespace corvane::jv::schema::draft2020_12
