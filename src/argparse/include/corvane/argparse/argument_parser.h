#pragma once

// A command-line parser: options and positional arguments, a description, and subcommands, each of
// them a parser of its own that receives every token after its name. Every parser answers
// "-h"/"--help" and "-v"/"--version" by writing the help or the version and, unless told otherwise,
// ending the process with status 0. A command line the parser rejects raises ParseError with a
// message for the user; asking for an argument that was never defined is a std::logic_error.
//
// The public operations keep the names the commands are written against (add_argument, parse_args,
// get, present, is_used, ...). Subcommand parsers are registered by reference, not owned: they must
// outlive the parser they are added to and stay where they are.

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/argparse/argument.h"

namespace corvane::argparse {

class ArgumentParser {
 public:
  // `output` receives the help and version texts; with `exitOnDefaultArguments` false, "--help" and
  // "--version" write their text and parsing goes on, which lets tests watch them.
  explicit ArgumentParser(std::string name, std::string version = "1.0",
                          bool exitOnDefaultArguments = true);
  ArgumentParser(std::string name, std::string version, bool exitOnDefaultArguments,
                 std::ostream& output);
  ArgumentParser(ArgumentParser const&) = delete;
  ArgumentParser& operator=(ArgumentParser const&) = delete;
  ~ArgumentParser();

  template <typename... Names>
  Argument& add_argument(Names&&... names) {
    return addArgument(std::vector<std::string>{std::string(std::forward<Names>(names))...});
  }
  void add_description(std::string description);
  // Makes `parser` a subcommand under its own name; its help then shows this parser's path before
  // it.
  void add_subparser(ArgumentParser& parser);

  // The first token is the program's path and is skipped.
  void parse_args(std::vector<std::string> const& arguments);
  void parse_args(int argc, char const* const* argv);

  template <typename T = std::string>
  T get(std::string_view name) const {
    return at(name).get<T>();
  }
  template <typename T = std::string>
  std::optional<T> present(std::string_view name) const {
    return at(name).present<T>();
  }
  bool is_used(std::string_view name) const;
  bool is_subcommand_used(std::string_view name) const;
  bool is_subcommand_used(ArgumentParser const& parser) const;

  Argument const& at(std::string_view name) const;
  std::string const& name() const { return name_; }
  std::string const& version() const { return version_; }
  std::string const& description() const { return description_; }
  // The program name, then the names of the subcommands down to this one ("corvane license").
  std::string path() const;
  std::string usage() const;
  std::string help() const;

 private:
  class TokenWalk;

  Argument& addArgument(std::vector<std::string> names);
  Argument* findOption(std::string_view name) const;
  void parseTokens(std::vector<std::string> const& tokens, std::size_t start);
  void handleOption(TokenWalk& walk);
  void handleWord(TokenWalk& walk);
  void writeAndMaybeExit(std::string const& text) const;
  void validate() const;
  std::string suggestSubcommand(std::string const& word) const;
  ArgumentParser* findSubparser(std::string_view name) const;
  std::size_t nameColumnWidth() const;

  std::string name_;
  std::string version_;
  std::string description_;
  bool exitOnDefaultArguments_;
  std::ostream* output_;
  ArgumentParser* parent_ = nullptr;
  std::vector<std::unique_ptr<Argument>> arguments_;
  std::map<std::string, Argument*, std::less<>> byName_;
  std::vector<Argument*> positionals_;
  std::size_t nextPositional_ = 0;
  // In the order they were added: the usage line and the help list them so, which lets a command
  // present its subcommands in a meaningful order rather than alphabetically.
  std::vector<ArgumentParser*> subparsers_;
  ArgumentParser const* usedSubparser_ = nullptr;
  Argument* helpArgument_ = nullptr;
  Argument* versionArgument_ = nullptr;
};

}  // namespace corvane::argparse
