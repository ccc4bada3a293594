#pragma once

// "spell-check": the Info object's title, summary and description and the descriptions of servers
// and server variables are checked word by word (a word is a run of letters and apostrophes)
// against a Hunspell dictionary. One issue per text with a misspelt word: "Misspelled title",
// "Misspelled summary" or "Misspelled description", on the node. Absent texts are not checked; the
// disabling extensions do not apply. Options: {"dictionary": path, "affix": path}; without them
// the rule does nothing.

#include <memory>
#include <string>

#include "corvane/openapi_lint/rule.h"

namespace corvane {
class SpellChecker;
}  // namespace corvane

namespace corvane::openapi_lint {

class SpellCheck final : public Rule {
 public:
  static constexpr char const* Id = "spell-check";
  static constexpr BuiltInSeverities Severities{Severity::warning, Severity::warning};
  explicit SpellCheck(Severity severity);
  ~SpellCheck() override;
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  std::string dictionaryPath_;
  std::string affixPath_;
  std::unique_ptr<SpellChecker> spellChecker_;
};

}  // namespace corvane::openapi_lint
