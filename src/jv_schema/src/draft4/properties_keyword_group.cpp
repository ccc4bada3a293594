/*
 * Compiles "properties", "patternProperties" and "additionalProperties" into one group keyword.
 * The group runs the named and pattern checks, then gives each member that neither covers to
 * "additionalProperties". When the object carries a draft 2019-09 evaluated-properties annotation,
 * every covered name and every name sent to "additionalProperties" is added to it. Property-name
 * patterns go through PropertyNamePattern, which compiles an ASCII-narrowed regex and, for simple
 * "^literal" patterns, answers with a string comparison instead of a regex search.
 */
#include "draft4/properties_keyword_group.h"

#include <fmt/core.h>

#include "corvane/foundation/strings.h"
#include "draft2019_09/evaluated_annotations.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {
namespace {

// Any of these characters, unescaped, makes a pattern more than a literal.
bool isRegexSyntax(char c) {
  return std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos;
}

bool isAsciiAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The text a pattern "^literal" (or "^literal$") stands for, with "\x" escapes of punctuation taken
// as the character; nothing for any other pattern.
std::optional<std::string> anchoredLiteral(std::string_view pattern, bool& wholeName) {
  // Only patterns anchored at the start qualify; for any other pattern wholeName is left
  // unchanged.
  if (pattern.empty() || pattern.front() != '^') return std::nullopt;
  std::string literal;
  wholeName = false;
  for (std::size_t index = 1; index < pattern.size(); ++index) {
    char const c = pattern[index];
    if (c == '\\') {
      // A trailing lone backslash is not a literal.
      if (index + 1 >= pattern.size()) return std::nullopt;
      char const escaped = pattern[index + 1];
      // Escaped letters, digits and non-ASCII bytes may be classes or escapes such as \d, so they
      // disqualify the pattern.
      if (isAsciiAlphanumeric(escaped) || static_cast<unsigned char>(escaped) >= 0x80)
        return std::nullopt;
      // Escaped punctuation stands for itself: "^a\.b" gives "a.b".
      literal += escaped;
      ++index;
    } else if (c == '$' && index + 1 == pattern.size()) {
      wholeName = true;
    } else if (isRegexSyntax(c) || static_cast<unsigned char>(c) >= 0x80) {
      return std::nullopt;
    } else {
      literal += c;
    }
  }
  // Example: "^x-" gives "x-" with wholeName false, "^id$" gives "id" with wholeName true, and "^"
  // gives an empty literal, which every name starts with.
  return literal;
}

void addInvalidProperty(JVValidationResult& result, std::string_view name, jv::JV const* object) {
  // The message is formatted only when the result records issues, so quiet branches skip the work.
  if (result.recordsIssues()) result.addIssue(fmt::format("property {} is invalid", name), object);
}

}  // namespace

Regex createEcmaScriptRegex(std::string_view pattern) {
  // Property names are matched with the letter and digit classes narrowed to ASCII; "pattern"
  // keeps the full Unicode classes.
  std::string narrowed(pattern);
  // The narrowing applies only to these exact spellings; other Unicode classes reach the Regex
  // unchanged.
  replace(narrowed, "\\p{Letter}", "[A-Za-z]");
  replace(narrowed, "\\p{digit}", "[0-9]");
  return Regex(narrowed);
}

// The regex is compiled even when a literal is found, so a pattern the engine rejects still fails
// here.
PropertyNamePattern::PropertyNamePattern(std::string_view pattern)
    : regex_(createEcmaScriptRegex(pattern)) {
  // The literal is taken from the original pattern, not the narrowed text.
  literalPrefix_ = anchoredLiteral(pattern, wholeName_);
}

bool PropertyNamePattern::search(std::string_view name) const {
  if (literalPrefix_) {
    // Example: literal "id" with wholeName matches only "id"; without it, "id" and "identity" both
    // match.
    return wholeName_ ? name == *literalPrefix_ : name.starts_with(*literalPrefix_);
  }
  return regex_.search(name);
}

PropertiesKeyword::PropertiesKeyword(std::shared_ptr<SchemaContext> const& context,
                                     jv::JV const* value) {
  // Each subschema is compiled at its property name, which keeps the name on the context path.
  for (auto const& [name, member] : value->objectValue())
    schemas_.emplace(name, compileSubschemaAt(context, name, member));
}

void PropertiesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<PropertiesKeyword>(context, keywords, schemaObject);
}

bool PropertiesKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  auto const& members = value->objectValue();
  bool valid = true;
  // Walk the smaller side; both are ordered by name, so the order of issues is the same.
  if (members.size() < schemas_.size()) {
    // Example: two members and ten schemas walks the two members, each with a find in schemas_.
    for (auto const& [name, member] : members) {
      auto const schema = schemas_.find(name);
      // Members with no schema of their own are skipped here; the group decides what applies to
      // them.
      if (schema == schemas_.end() || schema->second->validate(member, result)) continue;
      addInvalidProperty(result, name, value);
      valid = false;
    }
    return valid;
  }
  for (auto const& [name, schema] : schemas_) {
    auto const member = members.find(name);
    // Schemas naming a member the object lacks are skipped: "properties" does not require
    // anything.
    if (member == members.end() || schema->validate(member->second, result)) continue;
    addInvalidProperty(result, name, value);
    valid = false;
  }
  return valid;
}

// Used by the group to decide whether a name is covered and thus kept away from
// "additionalProperties".
bool PropertiesKeyword::validatesProperty(std::string_view name) const {
  return schemas_.find(name) != schemas_.end();
}

PatternPropertiesKeyword::PatternPropertiesKeyword(std::shared_ptr<SchemaContext> const& context,
                                                   jv::JV const* value) {
  for (auto const& [pattern, member] : value->objectValue()) {
    // Each subschema is compiled under its pattern text on the context path.
    PathSegment const segment(*context, pattern);
    auto schema = compileSubschema(context, member);
    schemas_.emplace_back(PropertyNamePattern(pattern), std::move(schema));
  }
}

void PatternPropertiesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                           JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<PatternPropertiesKeyword>(context, keywords, schemaObject);
}

bool PatternPropertiesKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  bool valid = true;
  // Patterns form the outer loop, so a name matching two patterns is validated by both and may get
  // two issues.
  for (auto const& [pattern, schema] : schemas_) {
    for (auto const& [name, member] : value->objectValue()) {
      if (!pattern.search(name) || schema->validate(member, result)) continue;
      addInvalidProperty(result, name, value);
      valid = false;
    }
  }
  return valid;
}

bool PatternPropertiesKeyword::validatesProperty(std::string_view name) const {
  for (auto const& entry : schemas_) {
    // True at the first pattern that matches the name.
    if (entry.first.search(name)) return true;
  }
  return false;
}

AdditionalPropertiesKeyword::AdditionalPropertiesKeyword(
    std::shared_ptr<SchemaContext> const& context, jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

void AdditionalPropertiesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                              JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<AdditionalPropertiesKeyword>(context, keywords, schemaObject);
}

bool AdditionalPropertiesKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // The group passes one member value here, not the whole object.
  return schema_->validate(value, result);
}

PropertiesKeywordGroup::PropertiesKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                               jv::JV const* schemaObject) {
  if (jv::JV const* value = schemaObject->property(PropertiesKeyword::Key)) {
    // Each of the three keywords is compiled under its own key on the context path.
    PathSegment const segment(*context, PropertiesKeyword::Key);
    properties_ = std::make_unique<PropertiesKeyword>(context, value);
  }
  if (jv::JV const* value = schemaObject->property(PatternPropertiesKeyword::Key)) {
    PathSegment const segment(*context, PatternPropertiesKeyword::Key);
    patternProperties_ = std::make_unique<PatternPropertiesKeyword>(context, value);
  }
  if (jv::JV const* value = schemaObject->property(AdditionalPropertiesKeyword::Key)) {
    PathSegment const segment(*context, AdditionalPropertiesKeyword::Key);
    additionalProperties_ = std::make_unique<AdditionalPropertiesKeyword>(context, value);
  }
}

void PropertiesKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                         JVKeywordList& keywords, jv::JV const* schemaObject) {
  // One group for all three keys: present any of them and all present ones are compiled together.
  if (schemaObject->hasProperty(PropertiesKeyword::Key) ||
      schemaObject->hasProperty(PatternPropertiesKeyword::Key) ||
      schemaObject->hasProperty(AdditionalPropertiesKeyword::Key)) {
    keywords.push_back(std::make_unique<PropertiesKeywordGroup>(context, schemaObject));
  }
}

bool PropertiesKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  bool valid = true;
  // Both checks run even when the first fails, so all their issues are recorded.
  if (properties_ != nullptr && !properties_->validate(value, result)) valid = false;
  if (patternProperties_ != nullptr && !patternProperties_->validate(value, result)) valid = false;
  // Null when no evaluated-properties annotation exists for this object.
  auto* const evaluated = draft2019_09::EvaluatedPropertiesAnnotation::get(result, value);
  // Without "additionalProperties" and without an annotation to fill, the member walk below would
  // do nothing.
  if (additionalProperties_ == nullptr && evaluated == nullptr) return valid;
  for (auto const& [name, member] : value->objectValue()) {
    if ((properties_ != nullptr && properties_->validatesProperty(name)) ||
        (patternProperties_ != nullptr && patternProperties_->validatesProperty(name))) {
      // Covered names are marked as evaluated and never reach "additionalProperties".
      if (evaluated != nullptr) evaluated->add(name);
      continue;
    }
    // With no "additionalProperties", uncovered names stay unmarked and unchecked.
    if (additionalProperties_ == nullptr) continue;
    // Marked before validation, so a member that fails "additionalProperties" still counts as
    // evaluated.
    if (evaluated != nullptr) evaluated->add(name);
    // The walk continues after a failure, so every uncovered member is checked.
    if (!additionalProperties_->validate(member, result)) valid = false;
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft4
