#pragma once

// Translated texts of a document for any number of locales, loaded from translation files (one flat
// object of key to text per locale, as the i18n command writes them). Keys and locale names are
// opaque: compared byte for byte, never interpreted. The store only grows; there is no fallback
// between locales.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_i18n {

// Hashes a (locale, key) pair by mixing the two string hashes, so that a key's texts in different
// locales land in different buckets.
struct CustomHasher {
  std::size_t operator()(std::pair<std::string, std::string> const& entry) const noexcept;
};

class Translator {
 public:
  Translator();
  ~Translator();
  Translator(Translator const&) = delete;
  Translator& operator=(Translator const&) = delete;

  // Stores every member of the object `data` as a text of `locale`, replacing texts already stored
  // under the same keys, then registers the locale. Data that is not an object (null included)
  // throws std::runtime_error "Invalid locale data" and changes nothing; a member that is not a
  // string throws "Invalid literal for key: KEY", with the members before it (in key order) already
  // stored and the locale left unregistered. Keeps no reference to `data`.
  void addTranslations(std::string const& locale, jv::JV const* data);

  // A copy of the text stored for the pair, or nothing.
  std::optional<std::string> translate(std::string const& locale, std::string const& key) const;
  bool hasTranslation(std::string const& locale, std::string const& key) const;
  bool hasLocale(std::string const& locale) const;
  // Texts over all locales.
  std::size_t size() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::openapi_i18n
