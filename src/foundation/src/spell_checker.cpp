/*
 * Wraps a Hunspell instance behind a private Impl. loadDictionaries builds it from an affix file
 * and a dictionary file; until that succeeds, check answers false for every word and suggest
 * returns nothing. The same guards cover a moved-from object, whose impl_ is null.
 */
#include "corvane/foundation/spell_checker.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <hunspell/hunspell.hxx>

namespace corvane {

struct SpellChecker::Impl {
  std::unique_ptr<Hunspell> checker;
};

SpellChecker::SpellChecker() : impl_(std::make_unique<Impl>()) {}
SpellChecker::~SpellChecker() = default;
SpellChecker::SpellChecker(SpellChecker&&) noexcept = default;
SpellChecker& SpellChecker::operator=(SpellChecker&&) noexcept = default;

void SpellChecker::loadDictionaries(std::string const& dictionaryPath,
                                    std::string const& affixPath) {
  // The library does not report a missing file, it just accepts nothing; check here so the
  // user learns which path is wrong.
  if (!std::filesystem::exists(dictionaryPath)) {
    throw std::runtime_error(fmt::format("Dictionary file does not exist: {}", dictionaryPath));
  }
  if (!std::filesystem::exists(affixPath)) {
    throw std::runtime_error(fmt::format("Affix file does not exist: {}", affixPath));
  }
  // Hunspell takes the affix file first. A later load replaces the earlier dictionaries.
  impl_->checker = std::make_unique<Hunspell>(affixPath.c_str(), dictionaryPath.c_str());
}

bool SpellChecker::check(std::string const& word) const {
  return impl_ && impl_->checker && impl_->checker->spell(word);
}

std::vector<std::string> SpellChecker::suggest(std::string const& word) const {
  if (!impl_ || !impl_->checker) {
    return {};
  }
  return impl_->checker->suggest(word);
}

}  // namespace corvane
