#pragma once

// One spell-checking dictionary (an affix file and a dictionary file) behind a small facade, so
// that the spelling library stays out of every other translation unit.

#include <memory>
#include <string>
#include <vector>

namespace corvane {

class SpellChecker {
 public:
  SpellChecker();  // no dictionary yet
  ~SpellChecker();
  SpellChecker(SpellChecker&&) noexcept;
  SpellChecker& operator=(SpellChecker&&) noexcept;
  SpellChecker(SpellChecker const&) = delete;
  SpellChecker& operator=(SpellChecker const&) = delete;

  // Throws std::runtime_error when either file is missing (the dictionary is checked first); a
  // failure keeps the dictionary loaded before, a success replaces it.
  void loadDictionaries(std::string const& dictionaryPath, std::string const& affixPath);

  // Without a loaded dictionary no word is accepted and nothing is suggested.
  bool check(std::string const& word) const;
  std::vector<std::string> suggest(std::string const& word) const;

 private:
  struct Impl;  // owns the checker object; only spell_checker.cpp sees the library
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane
