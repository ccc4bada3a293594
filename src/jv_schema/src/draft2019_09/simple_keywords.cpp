#include "draft2019_09/simple_keywords.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {

VocabularyKeyword::VocabularyKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  for (auto const& [uri, required] : value->objectValue()) {
    if (!required->isBoolean()) throw jv::JVError("vocabulary must be a boolean", required);
    vocabularies_.emplace(uri, required->booleanValue());
  }
}

void VocabularyKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<VocabularyKeyword>(context, keywords, schemaObject);
}

bool VocabularyKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

DeprecatedKeyword::DeprecatedKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  if (!value->isBoolean()) throw jv::JVError("deprecated must be a boolean", value);
  deprecated_ = value->booleanValue();
}

void DeprecatedKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DeprecatedKeyword>(context, keywords, schemaObject);
}

bool DeprecatedKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft2019_09
