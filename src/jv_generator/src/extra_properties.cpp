#include "extra_properties.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "bounds.h"
#include "corvane/foundation/regex.h"
#include "corvane/openapi/schema.h"
#include "corvane/regex_sample/regex_sample.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;

// Names the pattern finds: its sample strings, then each followed by 1, 2 and so on, as a pattern
// that is not anchored at its end finds those too. At most `count`, without those in `taken`.
std::vector<std::string> namesFoundBy(std::string const& pattern, std::size_t count,
                                      std::set<std::string> const& taken) {
  std::vector<std::string> names;
  try {
    Regex const regex(pattern);
    std::vector<std::string> const samples = regex_sample::acceptedSamples(regex);
    auto const add = [&](std::string name) {
      if (names.size() < count && taken.count(name) == 0 && regex.search(name)) {
        names.push_back(std::move(name));
      }
    };
    for (std::string const& sample : samples) add(sample);
    for (std::size_t suffix = 1; suffix <= count && names.size() < count; ++suffix) {
      for (std::string const& sample : samples) add(sample + std::to_string(suffix));
    }
  } catch (std::runtime_error const&) {
    // A pattern without samples, or one that does not compile, finds no name here.
  }
  return names;
}

}  // namespace

ExtraProperties extraProperties(Schema const* schema, PropertyDefinitions const& declared,
                                std::size_t count) {
  if (count > kMaxItemsCap) throw CountCapError(count, kMaxItemsCap);
  ExtraProperties extras;
  Schema const* const additional = schema->additionalProperties();
  if (additional == nullptr || !additional->isFalsy()) {
    for (std::size_t index = 1; extras.size() < count; ++index) {
      std::string name = fmt::format("property{}", index);
      if (declared.count(name) == 0) extras.emplace_back(std::move(name), additional);
    }
    return extras;
  }
  std::set<std::string> taken;
  for (auto const& property : declared) taken.insert(property.first);
  for (auto const& [pattern, place] : schema->patternProperties()) {
    for (std::string& name : namesFoundBy(pattern, count - extras.size(), taken)) {
      taken.insert(name);
      extras.emplace_back(std::move(name), place->resolveNodeAs<Schema>());
    }
  }
  return extras;
}

}  // namespace corvane::jv_generator
