#include "schema_sample.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/number/number.h"

namespace corvane::jv_generator::test {
namespace {

// Keywords whose value maps names of the document's own choosing to schemas.
constexpr std::string_view kSchemaMaps[] = {"properties", "patternProperties", "dependentSchemas",
                                            "$defs", "definitions"};
// Keywords whose value is data or names of the document's own choosing, not schemas: only the
// keyword itself is a feature.
constexpr std::string_view kOpaque[] = {"enum",     "const",         "default", "example",
                                        "examples", "discriminator", "xml",     "externalDocs"};

bool isOneOf(std::string_view key, auto const& keywords) {
  return std::find(std::begin(keywords), std::end(keywords), key) != std::end(keywords);
}

std::string feature(std::string_view kind, std::string_view name) {
  return std::string(kind) + ' ' + std::string(name);
}

// Numbers take different paths by kind: a double, or an integer beyond 64 bits, cannot be used
// where the generator needs a 64-bit integer.
std::string_view numberClass(number::Number const& value) {
  if (value.isFloat()) return "float";
  bool const fits = value.compare(std::numeric_limits<long>::min()) >= 0 &&
                    value.compare(std::numeric_limits<long>::max()) <= 0;
  return fits ? "integer" : "wide integer";
}

void collectTypeNames(jv::JV const* type, std::set<std::string>& features) {
  if (type->isString()) features.insert(feature("type", type->stringValue()));
  if (!type->isArray()) return;
  for (jv::JV const* item : type->arrayValue()) collectTypeNames(item, features);
}

// The features of a schema value, or of every schema in an array of them.
void collectFeatures(jv::JV const* value, std::set<std::string>& features) {
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) collectFeatures(item, features);
    return;
  }
  if (!value->isObject()) return;
  for (auto const& [key, member] : value->objectValue()) {
    features.insert(feature("keyword", key));
    if (member->isNumber()) {
      features.insert(feature(key, numberClass(member->numberValue())));
    } else if (member->isBoolean()) {
      features.insert(feature(key, member->booleanValue() ? "true" : "false"));
    } else if (key == "type") {
      collectTypeNames(member, features);
    } else if (key == "format" && member->isString()) {
      features.insert(feature("format", member->stringValue()));
    } else if (isOneOf(key, kSchemaMaps) && member->isObject()) {
      for (auto const& [name, schema] : member->objectValue()) collectFeatures(schema, features);
    } else if (!isOneOf(key, kOpaque) && !startsWith(key, "x-")) {
      collectFeatures(member, features);
    }
  }
}

// FNV-1a over the seed's bytes and then the name's: an order of names that the seed fixes and
// that does not move when other schemas are added to a document.
std::uint64_t rank(std::string_view name, std::uint64_t seed) {
  std::uint64_t hash = 14695981039346656037ULL;
  auto const mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  };
  for (int shift = 0; shift < 64; shift += 8) mix(static_cast<unsigned char>(seed >> shift));
  for (char const c : name) mix(static_cast<unsigned char>(c));
  return hash;
}

}  // namespace

std::set<std::string> sampleSchemas(jv::JV const* schemas, std::size_t size, std::uint64_t seed) {
  std::vector<std::pair<std::uint64_t, std::string>> ranked;
  for (auto const& [name, schema] : schemas->objectValue()) {
    ranked.emplace_back(rank(name, seed), std::string(name));
  }
  std::set<std::string> sample;
  if (ranked.size() <= size) {
    for (auto const& [order, name] : ranked) sample.insert(name);
    return sample;
  }
  std::sort(ranked.begin(), ranked.end());
  std::set<std::string> covered;
  for (auto const& [order, name] : ranked) {
    std::set<std::string> features;
    collectFeatures(schemas->property(name), features);
    if (std::includes(covered.begin(), covered.end(), features.begin(), features.end())) continue;
    covered.insert(features.begin(), features.end());
    sample.insert(name);
  }
  for (auto const& [order, name] : ranked) {
    if (sample.size() >= size) break;
    sample.insert(name);
  }
  return sample;
}

}  // namespace corvane::jv_generator::test
