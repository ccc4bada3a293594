/*
 * Defines "$comment" and the two boolean flag keywords. Each stores its value and accepts every
 * value. The flag template's members are defined only here, and it is instantiated here for
 * exactly the two keys.
 */
#include "draft7/annotation_keywords.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft7 {

// stringValue reads the comment text as written; validate never uses it.
CommentKeyword::CommentKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : comment_(value->stringValue()) {}

void CommentKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                 JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<CommentKeyword>(context, keywords, schemaObject);
}

bool CommentKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

template <char const* KeyName>
FlagKeyword<KeyName>::FlagKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : flag_(value->booleanValue()) {}

template <char const* KeyName>
void FlagKeyword<KeyName>::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                       JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<FlagKeyword>(context, keywords, schemaObject);
}

template <char const* KeyName>
bool FlagKeyword<KeyName>::validate(jv::JV const*, JVValidationResult&) const {
  return true;
}

// These explicit instantiations supply the only compiled members of the two flag keywords; other
// files see them through the header's extern declarations.
template class FlagKeyword<kReadOnly>;
template class FlagKeyword<kWriteOnly>;

}  // namespace corvane::jv::schema::draft7
