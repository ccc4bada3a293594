/*
 * Keeps translated texts in one hash map keyed by (locale, key) pairs, beside a set of the locales
 * whose data loaded completely. addTranslations fills both; translate, hasTranslation, hasLocale
 * and size only read them. A locale enters the set only after every member of its data was stored,
 * so it can hold texts without being registered.
 */
#include "corvane/openapi_i18n/translator.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "corvane/jv/jv.h"

namespace corvane::openapi_i18n {

std::size_t CustomHasher::operator()(
    std::pair<std::string, std::string> const& entry) const noexcept {
  std::uint64_t const locale = std::hash<std::string>{}(entry.first);
  std::uint64_t const key = std::hash<std::string>{}(entry.second);
  // The 32-bit golden-ratio constant, widened: unsigned arithmetic wraps as intended.
  return static_cast<std::size_t>(
      locale ^ (key + std::uint64_t{0x9e3779b9} + (locale << 6) + (locale >> 2)));
}

struct Translator::Impl {
  std::unordered_set<std::string> locales;
  std::unordered_map<std::pair<std::string, std::string>, std::string, CustomHasher> translations;
};

Translator::Translator() : impl_(std::make_unique<Impl>()) {}

Translator::~Translator() = default;

void Translator::addTranslations(std::string const& locale, jv::JV const* data) {
  // An empty YAML file reads as no value at all; it is as unusable as a list or a scalar.
  if (data == nullptr || !data->isObject()) throw std::runtime_error("Invalid locale data");
  for (auto const& [key, value] : data->objectValue()) {
    if (value == nullptr || !value->isString()) {
      throw std::runtime_error("Invalid literal for key: " + std::string(key));
    }
    // insert_or_assign lets a later file for the same locale override single keys while keeping
    // the others it does not mention.
    impl_->translations.insert_or_assign(std::make_pair(locale, std::string(key)),
                                         std::string(value->stringValue()));
  }
  // Reached only when every member was a string; a throw above leaves the earlier pairs stored but
  // the locale absent from hasLocale.
  impl_->locales.insert(locale);
}

std::optional<std::string> Translator::translate(std::string const& locale,
                                                 std::string const& key) const {
  auto const found = impl_->translations.find(std::make_pair(locale, key));
  if (found == impl_->translations.end()) return std::nullopt;
  return found->second;
}

bool Translator::hasTranslation(std::string const& locale, std::string const& key) const {
  return impl_->translations.count(std::make_pair(locale, key)) != 0;
}

bool Translator::hasLocale(std::string const& locale) const {
  return impl_->locales.count(locale) != 0;
}

// Counts (locale, key) pairs, so one key translated into three locales counts 3.
std::size_t Translator::size() const { return impl_->translations.size(); }

}  // namespace corvane::openapi_i18n
