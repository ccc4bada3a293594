/*
 * Checks "$anchor" names and registers the named schema in the context while the keyword is
 * compiled; validation then has nothing left to do.
 */
#include "draft2019_09/anchor_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {
namespace {

// Only ASCII letters count, tested by character range.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isNameCharacter(char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}

}  // namespace

// For example, "foo-1.x" passes, while "1foo" and "" fail. The first character is checked
// separately, so the loop starts after it.
bool isAnchorName(std::string_view text) {
  if (text.empty() || !isLetter(text.front())) return false;
  for (char const c : text.substr(1)) {
    if (!isNameCharacter(c)) return false;
  }
  return true;
}

AnchorKeyword::AnchorKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                             JVSchema* schema) {
  auto const& text = value->stringValue();
  // An invalid name leaves name_ empty and the schema unregistered under any anchor.
  if (!isAnchorName(text)) return;
  name_ = text;
  // The schema is registered under the base URL that is current while this keyword compiles, with
  // the name as fragment.
  context->addSchema(schema, name_);
}

void AnchorKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                JVKeywordList& keywords, jv::JV const* schemaObject,
                                JVSchema* schema) {
  maybeCreateKeyword<AnchorKeyword>(context, keywords, schemaObject, schema);
}

// Registration already happened in the constructor, so every value passes.
bool AnchorKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft2019_09
