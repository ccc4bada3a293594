/*
 * Turns a command line into values on the Arguments a parser owns, and builds the parser's usage
 * and help text. parse_args skips the program path and hands a TokenWalk to parseTokens.
 * parseTokens sends option-like tokens to handleOption, a subcommand's name to that subparser,
 * which then takes the rest, and other words to handleWord, which fills positionals in definition
 * order. validate runs when the walk ends. Every parser gets help and version options at
 * construction; either one writes its text to the output stream and then exits or, with exiting
 * disabled, lets parsing continue.
 */
#include "corvane/argparse/argument_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/argparse/parse_error.h"
#include "edit_distance.h"

namespace corvane::argparse {

namespace {

// "-5" and "-0.5" are values, not options, so negative numbers can be passed.
bool isNegativeNumber(std::string_view token) {
  // "-5", "-0.5", "-.5" and "-1e-3" count as numbers. "-n", "-x5" and "-." do not; the last has no
  // digit.
  if (token.size() < 2 || token[0] != '-') return false;
  if (!std::isdigit(static_cast<unsigned char>(token[1])) && token[1] != '.') return false;
  bool sawDigit = false;
  for (char const c : token.substr(1)) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      sawDigit = true;
    } else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') {
      return false;
    }
  }
  return sawDigit;
}

// A lone "-" is a value by custom (standard input), everything else dashed is an option.
bool looksLikeOption(std::string_view token) {
  // Under this test "--" itself looks like an option, which is why parseTokens checks for "--"
  // first.
  return token.size() > 1 && token[0] == '-' && !isNegativeNumber(token);
}

std::string joinNames(std::vector<std::string> const& names) {
  std::string joined;
  for (auto const& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

// Never truncates: text already at or past the width comes back unchanged.
std::string padRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// The tokens of one parse and the place reached; "--" ends the options for the rest of the walk.
class ArgumentParser::TokenWalk {
 public:
  // Holds only a reference to the token vector, so a walk lives only as long as that parseTokens
  // call. Each subparser starts its own walk over the same vector.
  TokenWalk(std::vector<std::string> const& tokens, std::size_t start)
      : tokens_(tokens), position_(start) {}

  bool done() const { return position_ >= tokens_.size(); }
  std::string const& current() const { return tokens_[position_]; }
  std::size_t position() const { return position_; }
  std::vector<std::string> const& tokens() const { return tokens_; }
  void advance() { ++position_; }
  // True when the current token may be taken as a value rather than read as an option.
  bool atValue() const { return !done() && (optionsEnded || !looksLikeOption(current())); }

  // parseTokens sets this on the first "--". A subparser's fresh walk starts with it false again.
  bool optionsEnded = false;

 private:
  std::vector<std::string> const& tokens_;
  std::size_t position_;
};

ArgumentParser::ArgumentParser(std::string name, std::string version, bool exitOnDefaultArguments)
    : ArgumentParser(std::move(name), std::move(version), exitOnDefaultArguments, std::cout) {}

ArgumentParser::ArgumentParser(std::string name, std::string version, bool exitOnDefaultArguments,
                               std::ostream& output)
    : name_(std::move(name)),
      version_(std::move(version)),
      exitOnDefaultArguments_(exitOnDefaultArguments),
      output_(&output) {
  // Defined first, so "[--help] [--version]" opens every usage line and their two rows open every
  // option list. nargs(0) makes them take no value.
  helpArgument_ = &add_argument("-h", "--help").help("shows help message and exits").nargs(0);
  versionArgument_ =
      &add_argument("-v", "--version").help("prints version information and exits").nargs(0);
}

ArgumentParser::~ArgumentParser() = default;

Argument& ArgumentParser::addArgument(std::vector<std::string> names) {
  auto argument = std::make_unique<Argument>(std::move(names));
  for (auto const& name : argument->names()) {
    // Every name is checked before any is registered, so a rejected definition leaves byName_
    // unchanged. For example, ("-a", "--a") after "--a" fails without adding "-a".
    if (byName_.contains(name)) {
      throw std::logic_error(fmt::format("Argument '{}' is defined twice in '{}'.", name, name_));
    }
  }
  // Every alias maps to the same Argument, so "-o" and "--output" read one value. positionals_
  // keeps definition order, which is the order in which words fill them.
  for (auto const& name : argument->names()) byName_.emplace(name, argument.get());
  if (argument->isPositional()) positionals_.push_back(argument.get());
  arguments_.push_back(std::move(argument));
  return *arguments_.back();
}

void ArgumentParser::add_description(std::string description) {
  description_ = std::move(description);
}

void ArgumentParser::add_subparser(ArgumentParser& parser) {
  if (findSubparser(parser.name_) != nullptr) {
    throw std::logic_error(
        fmt::format("Subcommand '{}' is added twice to '{}'.", parser.name_, name_));
  }
  subparsers_.push_back(&parser);
  // path() climbs parent_ links, so the subparser's usage and help start with this parser's path.
  parser.parent_ = this;
}

void ArgumentParser::parse_args(std::vector<std::string> const& arguments) {
  // Index 0 holds the program path and is never read.
  parseTokens(arguments, 1);
}

void ArgumentParser::parse_args(int argc, char const* const* argv) {
  parse_args(std::vector<std::string>(argv, argv + argc));
}

void ArgumentParser::parseTokens(std::vector<std::string> const& tokens, std::size_t start) {
  TokenWalk walk(tokens, start);
  while (!walk.done()) {
    std::string const& token = walk.current();
    // Only the first "--" is special. After it, dashed tokens skip handleOption and reach
    // handleWord as values.
    if (!walk.optionsEnded && token == "--") {
      walk.optionsEnded = true;
      walk.advance();
    } else if (!walk.optionsEnded && looksLikeOption(token)) {
      handleOption(walk);
    } else if (ArgumentParser* const sub = findSubparser(token); sub != nullptr) {
      // Everything after a subcommand's name belongs to that subcommand.
      usedSubparser_ = sub;
      // The subparser walks the same vector from the token after its name and runs its own
      // validate. break then ends this walk, so this parser's validate runs after the subparser's.
      sub->parseTokens(tokens, walk.position() + 1);
      break;
    } else {
      handleWord(walk);
    }
  }
  validate();
}

void ArgumentParser::handleOption(TokenWalk& walk) {
  std::string name = walk.current();
  walk.advance();
  std::optional<std::string> inlineValue;
  // Only "--name=value" is split, at the first '='. "--number=-5" gives "--number" and "-5", and
  // "--foo=1" is reported as "--foo". "-o=x" stays whole and fails as an unknown name.
  if (auto const equals = name.find('='); equals != std::string::npos && name.starts_with("--")) {
    inlineValue = name.substr(equals + 1);
    name.erase(equals);
  }
  Argument* argument = findOption(name);
  if (argument == nullptr) throw ParseError(fmt::format("Unknown argument: {}", name));
  // Help and version skip the duplicate check and take no values. With exiting disabled, the walk
  // goes on at the next token.
  if (argument == helpArgument_ || argument == versionArgument_) {
    argument->markUsed();
    writeAndMaybeExit(argument == helpArgument_ ? help() : version_ + "\n");
    return;
  }
  // An appended option accumulates across occurrences, so "--i18n a --i18n b c" leaves a, b and c
  // in one list.
  if (argument->isUsed() && !argument->isAppend()) {
    throw ParseError(fmt::format("Duplicate argument: {}", argument->displayName()));
  }
  argument->markUsed();
  std::size_t count = 0;
  if (inlineValue) {
    // Rejects, for example, "--list=yes" on a flag, whose maximum is 0.
    if (argument->maxValues() == 0) {
      throw ParseError(fmt::format("'{}' takes no value.", argument->displayName()));
    }
    argument->addValue(std::move(*inlineValue));
    ++count;
  }
  // Takes following tokens until the maximum is reached or an option-like token appears. An inline
  // value already counts, so "--output=x y" leaves y for the next step.
  for (; count < argument->maxValues() && walk.atValue(); ++count) {
    argument->addValue(walk.current());
    walk.advance();
  }
  // A default or implicit value excuses too few values. In "--formatter --config", --formatter
  // holds nothing, and get later returns its default. Options with a minimum of 0 never fail here.
  if (count < argument->minValues() && !argument->hasImplicit() && !argument->hasDefault()) {
    throw ParseError(fmt::format("Too few arguments for '{}'.", argument->displayName()));
  }
}

void ArgumentParser::handleWord(TokenWalk& walk) {
  std::string const& word = walk.current();
  // When no positional is left and the parser has subcommands, the word is taken as a mistyped
  // subcommand and the closest name is suggested.
  if (nextPositional_ >= positionals_.size()) {
    if (!subparsers_.empty()) {
      throw ParseError(
          fmt::format("Failed to parse '{}', did you mean '{}'", word, suggestSubcommand(word)));
    }
    if (positionals_.empty()) throw ParseError("Zero positional arguments expected");
    throw ParseError(
        fmt::format("Maximum number of positional arguments exceeded, failed to parse '{}'", word));
  }
  // Each positional is filled by one run of words. nextPositional_ only moves forward, so a
  // positional never receives a second run.
  Argument& argument = *positionals_[nextPositional_++];
  argument.markUsed();
  // The word that brought us here is always taken, even when it starts with a dash after "--".
  argument.addValue(word);
  walk.advance();
  // An unbounded positional such as "files" takes every following word up to the next option-like
  // token. After "--", dashed words count as values too.
  for (std::size_t count = 1; count < argument.maxValues() && walk.atValue(); ++count) {
    argument.addValue(walk.current());
    walk.advance();
  }
}

void ArgumentParser::writeAndMaybeExit(std::string const& text) const {
  *output_ << text;
  // std::exit does not unwind the stack, so a stream owned by a local object would not be flushed
  // by its destructor. Flushing here makes the text arrive first.
  output_->flush();
  if (exitOnDefaultArguments_) std::exit(0);
}

void ArgumentParser::validate() const {
  for (auto const& argument : arguments_) {
    // Here, too few values are checked only for positionals. Options were checked when they were
    // met, and an option never given is not checked. For example, "diff a" leaves dest_file with 0
    // of its 1 values.
    bool const missingValues = argument->isPositional() && !argument->hasDefault() &&
                               argument->values().size() < argument->minValues();
    if (missingValues) {
      throw ParseError(fmt::format("Too few arguments for '{}'.", argument->displayName()));
    }
    // required is met once the argument was seen, even if it holds no values.
    if (argument->isRequired() && !argument->isUsed()) {
      throw ParseError(fmt::format("Missing required argument '{}'.", argument->displayName()));
    }
  }
}

std::string ArgumentParser::suggestSubcommand(std::string const& word) const {
  std::string const* closest = nullptr;
  std::size_t closestDistance = 0;
  // Ties keep the subcommand added first, because only a strictly smaller distance replaces the
  // current one. For example, "lisense" is 1 away from "license".
  for (ArgumentParser const* parser : subparsers_) {
    std::size_t const distance = editDistance(word, parser->name_);
    if (closest == nullptr || distance < closestDistance) {
      closest = &parser->name_;
      closestDistance = distance;
    }
  }
  // handleWord calls this only when subparsers_ is non-empty, so closest is set.
  return *closest;
}

ArgumentParser* ArgumentParser::findSubparser(std::string_view name) const {
  for (ArgumentParser* parser : subparsers_) {
    if (parser->name_ == name) return parser;
  }
  return nullptr;
}

Argument* ArgumentParser::findOption(std::string_view name) const {
  auto const found = byName_.find(name);
  // Only options are returned, so a command-line token can never select a positional by its name.
  if (found == byName_.end() || found->second->isPositional()) return nullptr;
  return found->second;
}

// Accepts any alias or positional name. An unknown name is a programming error, hence
// std::logic_error rather than ParseError.
Argument const& ArgumentParser::at(std::string_view name) const {
  auto const found = byName_.find(name);
  if (found == byName_.end()) {
    throw std::logic_error(fmt::format("No argument named '{}' in '{}'.", name, name_));
  }
  return *found->second;
}

bool ArgumentParser::is_used(std::string_view name) const { return at(name).isUsed(); }

bool ArgumentParser::is_subcommand_used(std::string_view name) const {
  // Only a direct subcommand counts. After "generate doc html", root reports generate and doc
  // reports html.
  return usedSubparser_ != nullptr && usedSubparser_->name_ == name;
}

bool ArgumentParser::is_subcommand_used(ArgumentParser const& parser) const {
  return usedSubparser_ == &parser;
}

std::string ArgumentParser::path() const {
  // For example, html under doc under generate under corvane gives "corvane generate doc html".
  return parent_ == nullptr ? name_ : parent_->path() + " " + name_;
}

std::string ArgumentParser::usage() const {
  std::string text = path();
  // Arguments appear in definition order, positionals included, so html shows INPUT right after
  // [--version].
  for (auto const& argument : arguments_) text += " " + argument->usageToken();
  if (!subparsers_.empty()) {
    std::string names;
    for (ArgumentParser const* parser : subparsers_) {
      names += (names.empty() ? "" : ",") + parser->name_;
    }
    text += " {" + names + "}";
  }
  return text;
}

std::size_t ArgumentParser::nameColumnWidth() const {
  std::size_t longest = 0;
  for (auto const& argument : arguments_) {
    longest = std::max(longest, joinNames(argument->names()).size());
  }
  // Adds a two-space gap: "-v, --version" is 13 characters long, which gives a 15-character
  // column.
  return longest + 2;
}

std::string ArgumentParser::help() const {
  std::size_t const width = nameColumnWidth();
  // Each row is a two-space indent, the names padded to the column, the help text, and a trailing
  // space before the newline.
  auto const argumentLine = [width](Argument const& argument) {
    return "  " + padRight(joinNames(argument.names()), width) + argument.helpText() + " \n";
  };
  std::string text = "Usage: " + usage() + "\n\n";
  if (!description_.empty()) text += description_ + "\n\n";
  if (!positionals_.empty()) {
    text += "Positional arguments:\n";
    for (auto const* argument : positionals_) text += argumentLine(*argument);
    text += "\n";
  }
  // This section is always written, since help and version are options of every parser.
  text += "Optional arguments:\n";
  for (auto const& argument : arguments_) {
    if (!argument->isPositional()) text += argumentLine(*argument);
  }
  if (!subparsers_.empty()) {
    text += "\nSubcommands:\n";
    // Names are padded to width - 2 plus one space, so subcommand descriptions start one column
    // left of the option help. An empty description leaves only the padding.
    for (ArgumentParser const* parser : subparsers_) {
      text += "  " + padRight(parser->name_, width - 2) + " " + parser->description() + "\n";
    }
  }
  return text;
}

}  // namespace corvane::argparse
