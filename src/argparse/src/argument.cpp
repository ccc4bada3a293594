/*
 * Implements the non-template parts of Argument: checks on its definition, the usage token, and
 * the steps the parser runs while parsing. The setters validate their input and return the
 * argument so calls can be chained. During a parse, ArgumentParser calls markUsed and then
 * addValue for each value it collects. The typed getters in the header fall back on singleValue
 * and the throw helpers when a value is missing, comes as several values, or does not parse.
 */
#include "corvane/argparse/argument.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/argparse/parse_error.h"

namespace corvane::argparse {

namespace {

// A lone "-" is not an option name, so it can only be the name of a positional.
bool isOptionName(std::string const& name) { return name.size() > 1 && name.front() == '-'; }

std::string joinChoices(std::vector<std::string> const& choices) {
  std::string joined;
  for (auto const& choice : choices) {
    if (!joined.empty()) joined += ", ";
    joined += choice;
  }
  return joined;
}

}  // namespace

// Names must be either all dashed (an option and its aliases) or a single plain name. For example,
// {"--b", "b"} is rejected as mixed and {"a", "b"} as a positional with two names.
Argument::Argument(std::vector<std::string> names) : names_(std::move(names)) {
  if (names_.empty()) throw std::logic_error("An argument needs at least one name.");
  std::size_t const optionNames =
      static_cast<std::size_t>(std::count_if(names_.begin(), names_.end(), isOptionName));
  if (optionNames != 0 && optionNames != names_.size()) {
    throw std::logic_error(
        fmt::format("Argument '{}' mixes option and positional names.", names_[0]));
  }
  if (optionNames == 0 && names_.size() > 1) {
    throw std::logic_error(
        fmt::format("Positional argument '{}' has more than one name.", names_[0]));
  }
  positional_ = optionNames == 0;
}

Argument& Argument::help(std::string text) {
  help_ = std::move(text);
  return *this;
}

Argument& Argument::metavar(std::string text) {
  metavar_ = std::move(text);
  return *this;
}

// implicit_value also sets both value counts to 0, so a flag never takes the next token. get<bool>
// then gives true when the flag was used and false otherwise.
Argument& Argument::flag() {
  default_value(false);
  return implicit_value(true);
}

Argument& Argument::nargs(std::size_t count) { return nargs(count, count); }

// A later nargs call overrides the zero counts that implicit_value set, so the order of the chain
// matters.
Argument& Argument::nargs(std::size_t minimum, std::size_t maximum) {
  if (minimum > maximum) {
    throw std::logic_error(
        fmt::format("Argument '{}' has more required than allowed values.", displayName()));
  }
  minValues_ = minimum;
  maxValues_ = maximum;
  return *this;
}

Argument& Argument::nargs(NArgs pattern) {
  switch (pattern) {
    case NArgs::optional:
      return nargs(0, 1);
    case NArgs::any:
      return nargs(0, kUnbounded);
    case NArgs::at_least_one:
      return nargs(1, kUnbounded);
  }
  // Reached only for a pattern value outside the three enumerators.
  throw std::logic_error("Unknown value count pattern.");
}

Argument& Argument::append() {
  append_ = true;
  return *this;
}

Argument& Argument::required() {
  required_ = true;
  return *this;
}

// max_element keeps the first of several equally long names. "-o", "--output" shows "--output",
// while "--ab", "--cd" shows "--ab".
std::string const& Argument::displayName() const {
  return *std::max_element(names_.begin(), names_.end(),
                           [](auto const& a, auto const& b) { return a.size() < b.size(); });
}

// For positionals, "files" with nargs(1, unbounded) and metavar FILES gives "FILES...", and a
// minimum of 0 adds brackets around it.
std::string Argument::usageToken() const {
  if (positional_) {
    std::string const& shown = metavar_.empty() ? names_[0] : metavar_;
    std::string token = maxValues_ > 1 ? shown + "..." : shown;
    return minValues_ == 0 ? "[" + token + "]" : token;
  }
  // For options, a maximum of 0 (flags, help, version) adds no value part. nargs(0, 1) with
  // metavar CONFIG gives "--config [CONFIG]". The whole token is then bracketed unless the
  // argument is required.
  std::string const value = metavar_.empty() ? "VAR" : metavar_;
  std::string token = displayName();
  if (maxValues_ == 1) {
    token += minValues_ == 0 ? " [" + value + "]" : " " + value;
  } else if (maxValues_ > 1) {
    token += minValues_ == 0 ? " [" + value + "...]" : " " + value + "...";
  }
  return required_ ? token : "[" + token + "]";
}

// Choices are matched as exact strings, and with no choices every value is kept. The rejection is
// a ParseError, so it reaches the user as a parse failure.
void Argument::addValue(std::string value) {
  if (!choices_.empty() && std::find(choices_.begin(), choices_.end(), value) == choices_.end()) {
    throw ParseError(fmt::format("Invalid argument '{}' for '{}': allowed values are {}.", value,
                                 displayName(), joinChoices(choices_)));
  }
  values_.push_back(std::move(value));
}

// Used by the string and number conversions. An argument holding two values must be read as
// std::vector<std::string>, or this throws.
std::string const& Argument::singleValue() const {
  if (values_.size() != 1) {
    throw std::logic_error(fmt::format("'{}' holds {} values; ask for them as a list.",
                                       displayName(), values_.size()));
  }
  return values_.front();
}

void Argument::throwNoValue() const {
  throw std::logic_error(fmt::format("No value provided for '{}'.", displayName()));
}

void Argument::throwWrongType() const {
  throw std::logic_error(
      fmt::format("The value of '{}' is not of the type asked for.", displayName()));
}

// std::invalid_argument derives from std::logic_error, so code that catches logic_error also
// catches a malformed number such as "12x" asked for as int.
void Argument::throwNotANumber(std::string const& text) const {
  throw std::invalid_argument(fmt::format("'{}' is not a number for '{}'.", text, displayName()));
}

}  // namespace corvane::argparse
