#include "schema_type_texts.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "corvane/jv/json_writer.h"
#include "corvane/openapi/nesting_limit.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/standalone_schema_writer.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using openapi::Schema;
using openapi::SchemaType;

// As deep as the shown schemas go: the JSON writer's deepest level.
constexpr std::size_t kDeepestLevel = jv::JSONWriter::kMaxDepth - 1;

struct TypeWords {
  SchemaType type;
  std::string_view singular;
  std::string_view plural;
  bool showsFormat;
};

// The fixed order of the words, whatever order the document lists its types in.
constexpr std::array<TypeWords, 7> kTypeWords = {{
    {SchemaType::Boolean, "boolean", "booleans", false},
    {SchemaType::Integer, "integer", "integers", true},
    {SchemaType::Number, "number", "numbers", true},
    {SchemaType::String, "string", "strings", true},
    {SchemaType::Array, "array", "arrays", false},
    {SchemaType::Object, "object", "objects", false},
    {SchemaType::Null, "null", "nulls", false},
}};

std::string typeWord(Schema const* schema, TypeWords const& words, bool plural) {
  std::string word(plural ? words.plural : words.singular);
  if (words.showsFormat && schema->format() != nullptr) {
    return word + "(" + schema->format()->name() + ")";
  }
  return word;
}

bool hasItemsWords(Schema const* schema, TypeWords const& words) {
  return words.type == SchemaType::Array && schema->items() != nullptr;
}

// Nothing restricted: "<any>"; no value accepted: "<empty>". A schema of no type has no words of
// its own, so it reads "<any>" unless it is falsy without being truthy; the truthy test, which can
// walk all the schemas the schema applies, is made only then.
std::string_view wholeWord(Schema const* schema) {
  if (schema->types().empty()) {
    return schema->isFalsy() && !schema->isTruthy() ? "<empty>" : "<any>";
  }
  if (schema->isTruthy()) return "<any>";
  if (schema->isFalsy()) return "<empty>";
  return {};
}

}  // namespace

std::string const& SchemaTypeTexts::of(Schema const* schema, bool plural) {
  auto& texts = texts_[plural ? 1 : 0];
  auto found = texts.find(schema);
  if (found == texts.end()) found = texts.emplace(schema, makeText(schema, plural)).first;
  return found->second;
}

SchemaTypeTexts::Words const& SchemaTypeTexts::wordsOf(Schema const* schema, bool plural) {
  auto& words = words_[plural ? 1 : 0];
  auto found = words.find(schema);
  if (found == words.end()) found = words.emplace(schema, makeWords(schema, plural)).first;
  return found->second;
}

SchemaTypeTexts::Words SchemaTypeTexts::makeWords(Schema const* schema, bool plural) {
  std::string_view const whole = wholeWord(schema);
  if (!whole.empty()) return {std::string(whole), nullptr, {}};
  std::vector<TypeWords const*> present;
  for (TypeWords const& entry : kTypeWords) {
    if (schema->hasType(entry.type)) present.push_back(&entry);
  }
  if (present.empty()) return {"<any>", nullptr, {}};
  // "a, b or c"; the items' words follow "array of".
  Words made;
  std::string* text = &made.before;
  for (std::size_t index = 0; index < present.size(); ++index) {
    if (index > 0) *text += index + 1 == present.size() ? " or " : ", ";
    *text += typeWord(schema, *present[index], plural);
    if (hasItemsWords(schema, *present[index])) {
      *text += " of ";
      made.items = schema->items();
      text = &made.after;
    }
  }
  return made;
}

// Walks down the items one level at a time: the words before each level's items in order, then
// those after them in reverse.
std::string SchemaTypeTexts::makeText(Schema const* schema, bool plural) {
  std::string text;
  std::vector<std::string const*> closings;
  for (std::size_t level = 1;; ++level) {
    Words const& words = wordsOf(schema, plural);
    text += words.before;
    closings.push_back(&words.after);
    if (words.items == nullptr) break;
    if (level == kDeepestLevel) {
      text += openapi::kCutMarker;
      break;
    }
    schema = words.items;
    plural = true;
  }
  for (auto closing = closings.rbegin(); closing != closings.rend(); ++closing) text += **closing;
  return text;
}

}  // namespace corvane::openapi_generator::doc_html
