#include "draft2019_09/content_keyword_group.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {
namespace {

constexpr char const* kContentSchema = "contentSchema";

}  // namespace

ContentKeywordGroup::ContentKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                         jv::JV const* schemaObject, bool annotationOnly)
    : checks_(context, schemaObject, annotationOnly) {
  if (jv::JV const* schema = schemaObject->property(kContentSchema))
    contentSchema_ = compileSubschemaAt(context, kContentSchema, schema);
}

void ContentKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                      JVKeywordList& keywords, jv::JV const* schemaObject,
                                      bool annotationOnly) {
  if (schemaObject->hasProperty("contentMediaType") ||
      schemaObject->hasProperty("contentEncoding") || schemaObject->hasProperty(kContentSchema)) {
    keywords.push_back(
        std::make_unique<ContentKeywordGroup>(context, schemaObject, annotationOnly));
  }
}

bool ContentKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  return checks_.validate(value, result);
}

}  // namespace corvane::jv::schema::draft2019_09
