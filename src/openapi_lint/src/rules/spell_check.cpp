/*
 * Spell-checks selected free texts of the Info object, servers and server variables with a
 * SpellChecker loaded from the configured dictionary and affix files. setOptions validates both
 * paths and loads the checker before storing anything. run does nothing until a checker exists,
 * and otherwise hands a handler to Context::visitNodes. The handler splits each present text into
 * words, asks the checker about each one, and adds at most one issue per text on the node that
 * holds it.
 */
#include "rules/spell_check.h"

#include <exception>
#include <optional>
#include <utility>

#include "configuration.h"
#include "corvane/foundation/spell_checker.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// ASCII letters, the apostrophe, and every byte of a multi-byte UTF-8 character, so that words
// such as "Größe" stay whole.
bool isWordByte(char byte) {
  // The byte is cast first because plain char may be signed, and a UTF-8 byte would then compare
  // below 0x80.
  auto const code = static_cast<unsigned char>(byte);
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '\'' ||
         code >= 0x80;
}

// False when a word of the text is unknown to the dictionary; a text without words passes.
bool isSpeltCorrectly(SpellChecker const& checker, std::string const& text) {
  std::size_t position = 0;
  while (position < text.size()) {
    while (position < text.size() && !isWordByte(text[position])) ++position;
    // position now sits on a word byte or at the end of the text. At the end, the word taken below
    // is empty and is dropped by the npos test.
    std::size_t end = position;
    while (end < text.size() && isWordByte(text[end])) ++end;
    std::string word = text.substr(position, end - position);
    position = end;
    // Quotes around a word are not part of it.
    std::size_t const first = word.find_first_not_of('\'');
    // A word made only of apostrophes, or the empty word at the end, has nothing to check.
    if (first == std::string::npos) continue;
    // The length runs from the first to the last non-apostrophe: "'ok'" gives first 1 and last 2,
    // so substr(1, 2) is "ok". Inner apostrophes, as in "it's", stay.
    word = word.substr(first, word.find_last_not_of('\'') - first + 1);
    // The first unknown word decides the result for the whole text.
    if (!checker.check(word)) return false;
  }
  return true;
}

class SpellCheckerHandler final : public openapi::NodeVisitHandler {
 public:
  SpellCheckerHandler(SpellCheck const& rule, Context& context, SpellChecker const& spellChecker)
      : rule_(rule), context_(context), spellChecker_(spellChecker) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Info const* info) override {
    check(info->title(), "Misspelled title", info);
    if (info->summary()) check(*info->summary(), "Misspelled summary", info);
    if (info->description()) check(*info->description(), "Misspelled description", info);
  }

  void handle(openapi::Server const* server) override {
    if (server->description()) check(*server->description(), "Misspelled description", server);
  }

  void handle(openapi::ServerVariable const* variable) override {
    if (variable->description()) {
      check(*variable->description(), "Misspelled description", variable);
    }
  }

 private:
  void check(std::string const& text, char const* message, openapi::Node const* node) {
    // The issue goes to the context directly with the rule pointer rather than through the rule's
    // addIssue.
    if (!isSpeltCorrectly(spellChecker_, text)) context_.addIssue(&rule_, message, node);
  }

  SpellCheck const& rule_;
  Context& context_;
  SpellChecker const& spellChecker_;
};

// A path option: a failed read gives `invalidMessage`, an empty text `emptyMessage`.
std::string readPath(jv::JV const* options, char const* key, char const* invalidMessage,
                     char const* emptyMessage) {
  std::string path;
  try {
    // Any exception from the lookup becomes the configuration error passed in by the caller.
    path = options->stringPropertyValue(key);
  } catch (std::exception const&) {
    throw RuleConfigurationError(SpellCheck::Id, invalidMessage);
  }
  if (path.empty()) throw RuleConfigurationError(SpellCheck::Id, emptyMessage);
  return path;
}

}  // namespace

SpellCheck::SpellCheck(Severity severity) : Rule(Id, severity) {}

SpellCheck::~SpellCheck() = default;

void SpellCheck::setOptions(jv::JV const* options) {
  if (options == nullptr) throw RuleConfigurationError(Id, "Options cannot be null");
  if (!options->isObject()) throw RuleConfigurationError(Id, "Invalid dictionary path");
  std::string dictionaryPath =
      readPath(options, "dictionary", "Invalid dictionary path", "Dictionary path cannot be empty");
  std::string affixPath =
      readPath(options, "affix", "Invalid affix path", "Affix path cannot be empty");
  // Loaded aside, so that rejected options leave the rule as it was.
  auto spellChecker = std::make_unique<SpellChecker>();
  try {
    spellChecker->loadDictionaries(dictionaryPath, affixPath);
  } catch (std::exception const&) {
    throw RuleConfigurationError(Id, "Failed to load dictionaries");
  }
  // This point is reached only after a successful load, so the paths and the checker are replaced
  // together or not at all.
  dictionaryPath_ = std::move(dictionaryPath);
  affixPath_ = std::move(affixPath);
  spellChecker_ = std::move(spellChecker);
}

void SpellCheck::run(Context& context) {
  // With no options, or none accepted yet, there is no checker, and the rule reports nothing.
  if (!spellChecker_) return;
  SpellCheckerHandler handler(*this, context, *spellChecker_);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
