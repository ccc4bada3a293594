#pragma once

// A schema's type in words, as the site's tables show it: "string or null", "array of
// integers(int32)", "<any>" for no restriction or no type, "<empty>" when no value is accepted.
// An array's items are described in the same words, and theirs, down to the depth of the shown
// schemas (127 levels, the root being the first, references followed); the words of a deeper
// level are openapi::kCutMarker, so that a chain of arrays costs the site as much as the
// document.
//
// Each schema's own words are worked out once per run and shared by every text that goes through
// it.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class SchemaTypeTexts {
 public:
  // The words for the schema as one value ("array of strings"), or as many ("arrays of strings").
  std::string const& of(openapi::Schema const* schema, bool plural = false);

 private:
  // The words of one schema around those of its items: `before` + the items' words + `after`;
  // `before` alone when `items` is nullptr.
  struct Words {
    std::string before;
    openapi::Schema const* items = nullptr;
    std::string after;
  };

  Words const& wordsOf(openapi::Schema const* schema, bool plural);
  Words makeWords(openapi::Schema const* schema, bool plural);
  std::string makeText(openapi::Schema const* schema, bool plural);

  // By number (0 for one value, 1 for many), then schema.
  std::array<std::unordered_map<openapi::Schema const*, Words>, 2> words_;
  std::array<std::unordered_map<openapi::Schema const*, std::string>, 2> texts_;
};

}  // namespace corvane::openapi_generator::doc_html
