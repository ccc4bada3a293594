/*
 * Checks that the Info object carries an identifier extension whose string value passes either a
 * built-in UUID layout test or a configured regular expression, and can write a fresh UUID when
 * the value is missing or invalid. setOptions picks the extension name and the matcher, keeping a
 * compiled Regex only for patterns other than "uuid". run and autoFix both rely on isValidId,
 * which picks the matcher by whether that Regex is present, and autoFix acts only while the
 * pattern is "uuid".
 */
#include "rules/id_defined.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "configuration.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"
#include "uuidgen.h"

namespace corvane::openapi_lint {

namespace {

bool isHexDigit(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') ||
         (byte >= 'A' && byte <= 'F');
}

// 8-4-4-4-12 hexadecimal digits, either case, any version and variant digit.
bool isUuid(std::string_view text) {
  // Example: "123e4567-e89b-12d3-a456-426614174000" has 36 characters, dashes at 8, 13, 18 and 23
  // and hex digits elsewhere, so it passes; surrounding braces make it 38 long and it fails here.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool const dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
    if (dashPlace ? text[i] != '-' : !isHexDigit(text[i])) return false;
  }
  return true;
}

}  // namespace

// attribute_ is assigned before the pattern is checked, so a rejected pattern still leaves the new
// attribute name in place.
void IDDefined::setOptions(jv::JV const* options) {
  if (options == nullptr) throw RuleConfigurationError(Id, "Options must not be null");
  if (!options->isObject()) throw RuleConfigurationError(Id, "Options must be an object");
  std::string const attribute(options->stringProperty("attribute")->stringValue());
  if (attribute.empty()) throw RuleConfigurationError(Id, "Attribute name must not be empty");
  if (!startsWith(attribute, "x-")) {
    throw RuleConfigurationError(Id, "Attribute name must start with 'x-'");
  }
  attribute_ = attribute;
  std::string const pattern(options->stringProperty("pattern")->stringValue());
  if (pattern.empty()) throw RuleConfigurationError(Id, "Pattern must not be empty");
  // The word "uuid" selects the built-in matcher; resetting regex_ matters when options are set
  // again after an earlier regex pattern.
  if (pattern == "uuid") {
    pattern_ = pattern;
    regex_.reset();
    return;
  }
  // A pattern that fails to compile becomes a configuration error naming the pattern, and pattern_
  // keeps its earlier value.
  try {
    regex_.emplace(pattern);
  } catch (RegexError const&) {
    throw RuleConfigurationError(Id, fmt::format("Invalid pattern: {}", pattern));
  }
  pattern_ = pattern;
}

// Anything but a string, including a missing value, is invalid, so autoFix can pass the raw
// extension lookup straight in.
bool IDDefined::isValidId(jv::JV const* value) const {
  if (value == nullptr || !value->isString()) return false;
  if (!regex_) return isUuid(value->stringValue());
  try {
    return regex_->matches(value->stringValue());
  } catch (RegexLimitError const&) {
    // An identifier the pattern could not decide on is not accepted.
    return false;
  }
}

void IDDefined::run(Context& context) {
  openapi::Info const* const info = context.readResult->openapi->info();
  if (isDisabled(info)) return;
  jv::JV const* const value = info->extension(attribute_);
  // A null lookup means the extension is absent; any present value, string or not, goes to the
  // format test.
  if (value == nullptr) {
    addIssue(context, fmt::format("API identifier ({}) is missing", attribute_), info);
  } else if (!isValidId(value)) {
    addIssue(context, fmt::format("API identifier ({}) has invalid format", attribute_), info);
  }
}

void IDDefined::autoFix(Context& context) {
  openapi::Info* const info = context.readResult->openapi->info();
  // Only a UUID can be invented; a pattern of the configuration could demand anything.
  if (isDisabled(info) || pattern_ != "uuid") return;
  // A value that already passes is left alone, so applying the fix a second time changes nothing.
  if (isValidId(info->extension(attribute_))) return;
  // The new UUID is wrapped in a JV and passed by address to setExtension; markDocumentChanged
  // then records the edit on the context.
  jv::JV const fresh(generateUuidV4());
  info->setExtension(attribute_, &fresh);
  context.markDocumentChanged();
}

}  // namespace corvane::openapi_lint
