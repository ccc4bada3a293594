/*
 * Tests the parser through a Program fixture that builds a tree of commands and parses whole
 * command lines. The help tests compare complete usage and help texts, so any change to column
 * widths, argument order or spacing shows up here. The parameterised error cases check the exact
 * ParseError text for each rejected line. The value tests read results back through get, present,
 * is_used and is_subcommand_used.
 */
#include "corvane/argparse/argument_parser.h"

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/argparse/parse_error.h"

namespace corvane::argparse {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A small program shaped like ours: a root with commands of every argument kind the commands use.
class Program {
 public:
  // Subparsers are held by reference, so the fixture's members must stay where they are. The
  // non-copyable parsers and stream also keep Program from being copied.
  Program() {
    credits.add_description("Show credits to 3rd party libraries used in this project.");
    root.add_subparser(credits);

    license.add_description("Show licenses of 3rd party libraries used in this project.");
    license.add_argument("--list")
        .help("List all 3rd party libraries used in this project.")
        .flag();
    license.add_argument("--library").help("Name of the library to show license for.");
    root.add_subparser(license);

    lint.add_description("Lint one or more OpenAPI files.");
    lint.add_argument("--config")
        .nargs(0, 1)
        .metavar("CONFIG")
        .help("Path to the configuration file.");
    lint.add_argument("--fix").flag().help("Automatically fixes problems where possible.");
    lint.add_argument("--formatter").default_value("stylish").help("Specifies the formatter");
    lint.add_argument("files")
        .nargs(NArgs::at_least_one)
        .append()
        .metavar("FILES")
        .help("Path to OpenAPI files to lint.");
    root.add_subparser(lint);

    // The choices are checked in addValue only. The default "stylish" is stored without being
    // checked against them.
    diff.add_argument("--formatter").choices("html", "json", "stylish").default_value("stylish");
    // toAny stores both a string literal and a std::string as std::string, so get<std::string>
    // reads either.
    diff.add_argument("--report").default_value(std::string("changelog"));
    diff.add_argument("source_file");
    diff.add_argument("dest_file");
    root.add_subparser(diff);

    html.add_argument("file").metavar("INPUT").help("Path to the OpenAPI file.");
    html.add_argument("-o", "--output").metavar("OUTPUT").help("Path to the output directory.");
    // --number takes 0 or 1 values. --i18n takes any number of values and may repeat, so it also
    // takes plain words that follow it.
    html.add_argument("-n", "--number").nargs(0, 1).metavar("NUMBER");
    html.add_argument("--i18n").nargs(NArgs::any).append().metavar("LOCALE=FILE");
    doc.add_subparser(html);
    // Three levels (generate, doc, html), so html's usage shows the whole path.
    generate.add_subparser(doc);
    root.add_subparser(generate);
  }

  void parse(std::vector<std::string> arguments) {
    // parse_args skips the first token, so a program path is put in front.
    arguments.insert(arguments.begin(), "/usr/bin/corvane");
    root.parse_args(arguments);
  }

  // Declared before the parsers that store its address, so it is built first and destroyed last.
  std::ostringstream output;
  // false keeps help and version from exiting, so their text can be read from output.
  ArgumentParser root{"corvane", "0.8.0", false, output};
  ArgumentParser credits{"credits", "1.0", false, output};
  ArgumentParser license{"license", "1.0", false, output};
  ArgumentParser lint{"lint", "1.0", false, output};
  ArgumentParser diff{"diff", "1.0", false, output};
  ArgumentParser generate{"generate", "1.0", false, output};
  ArgumentParser doc{"doc", "1.0", false, output};
  ArgumentParser html{"html", "1.0", false, output};
};

TEST(ArgumentParserHelp, RootListsOptionsAndSubcommandsInTheOrderTheyWereAdded) {
  // Uses the constructor that writes to std::cout and exits on --help, but only help() is called.
  ArgumentParser root("corvane", "0.8.0");
  ArgumentParser server("server"), credits("credits"), license("license");
  server.add_description("Starts mock server.");
  credits.add_description("Show credits.");
  license.add_description("Show licenses.");
  root.add_subparser(server);
  root.add_subparser(credits);
  root.add_subparser(license);
  // The column width is 15: "-v, --version" (13) plus 2. Subcommand names are padded to 13 plus
  // one space, so their descriptions start one column left of the option help.
  EXPECT_EQ(root.help(),
            "Usage: corvane [--help] [--version] {server,credits,license}\n"
            "\n"
            "Optional arguments:\n"
            "  -h, --help     shows help message and exits \n"
            "  -v, --version  prints version information and exits \n"
            "\n"
            "Subcommands:\n"
            "  server        Starts mock server.\n"
            "  credits       Show credits.\n"
            "  license       Show licenses.\n");
}

// The flag shows no value part. --library has the default single value and no metavar, so it shows
// VAR.
TEST(ArgumentParserHelp, CommandShowsItsPathDescriptionAndOptions) {
  Program program;
  EXPECT_EQ(program.license.help(),
            "Usage: corvane license [--help] [--version] [--list] [--library VAR]\n"
            "\n"
            "Show licenses of 3rd party libraries used in this project.\n"
            "\n"
            "Optional arguments:\n"
            "  -h, --help     shows help message and exits \n"
            "  -v, --version  prints version information and exits \n"
            "  --list         List all 3rd party libraries used in this project. \n"
            "  --library      Name of the library to show license for. \n");
}

// FILES... has no brackets because files needs at least one value, and it comes last because it
// was defined last.
TEST(ArgumentParserHelp, PositionalsGetTheirOwnSectionAndUsageShowsValueCounts) {
  Program program;
  EXPECT_EQ(
      program.lint.help(),
      "Usage: corvane lint [--help] [--version] [--config [CONFIG]] [--fix] [--formatter VAR] "
      "FILES...\n"
      "\n"
      "Lint one or more OpenAPI files.\n"
      "\n"
      "Positional arguments:\n"
      "  files          Path to OpenAPI files to lint. \n"
      "\n"
      "Optional arguments:\n"
      "  -h, --help     shows help message and exits \n"
      "  -v, --version  prints version information and exits \n"
      "  --config       Path to the configuration file. \n"
      "  --fix          Automatically fixes problems where possible. \n"
      "  --formatter    Specifies the formatter \n");
}

// INPUT follows [--version] because file was html's first definition. doc has no description, so
// its row holds only padding.
TEST(ArgumentParserHelp, NestedSubcommandsShowTheWholePath) {
  Program program;
  EXPECT_EQ(program.html.usage(),
            "corvane generate doc html [--help] [--version] INPUT [--output OUTPUT] "
            "[--number [NUMBER]] [--i18n [LOCALE=FILE...]]");
  EXPECT_THAT(program.generate.help(), ::testing::HasSubstr("\nSubcommands:\n  doc           \n"));
}

// With exiting disabled, the text is written and the parse then goes on through validate without
// an error.
TEST(ArgumentParserDefaults, HelpAndVersionWriteToTheParsersStream) {
  {
    Program program;
    program.parse({"--version"});
    EXPECT_EQ(program.output.str(), "0.8.0\n");
  }
  {
    Program program;
    // The version is answered by the license subparser, so its own "1.0" is printed, not the
    // root's version.
    program.parse({"license", "--version"});
    EXPECT_EQ(program.output.str(), "1.0\n");
  }
  {
    Program program;
    program.parse({"license", "-h"});
    EXPECT_EQ(program.output.str(), program.license.help());
  }
}

// The default constructor exits on --version. The empty pattern accepts any stderr output.
TEST(ArgumentParserDefaultsDeathTest, VersionEndsTheProcessWithStatusZero) {
  ArgumentParser parser("corvane", "0.8.0");
  EXPECT_EXIT(parser.parse_args({"corvane", "--version"}), ::testing::ExitedWithCode(0), "");
}

struct ErrorCase {
  char const* name;
  std::vector<std::string> arguments;
  char const* message;
};

// Each case runs on a fresh Program. "--library --list" fails because --list is option-like. In
// the last case, --i18n takes "api.yaml" as a value, leaving html's file empty for validate.
ErrorCase const kErrorCases[] = {
    {"UnknownOption", {"--foo"}, "Unknown argument: --foo"},
    {"UnknownOptionOfACommand", {"license", "--foo=1"}, "Unknown argument: --foo"},
    {"UnknownCommandSuggestsTheClosest",
     {"lisense"},
     "Failed to parse 'lisense', did you mean 'license'"},
    {"UnknownNestedTargetSuggestsTheClosest",
     {"generate", "doc", "htm"},
     "Failed to parse 'htm', did you mean 'html'"},
    {"OptionWithoutItsValue", {"license", "--library"}, "Too few arguments for '--library'."},
    {"OptionFollowedByAnotherOption",
     {"license", "--library", "--list"},
     "Too few arguments for '--library'."},
    {"WordForACommandWithoutPositionals", {"license", "x"}, "Zero positional arguments expected"},
    {"OneWordTooMany",
     {"diff", "a", "b", "x"},
     "Maximum number of positional arguments exceeded, failed to parse 'x'"},
    {"ValueOutsideTheChoices",
     {"diff", "--formatter", "text", "a", "b"},
     "Invalid argument 'text' for '--formatter': allowed values are html, json, stylish."},
    {"MissingSecondPositional", {"diff", "a"}, "Too few arguments for 'dest_file'."},
    {"MissingRepeatablePositional", {"lint", "--fix"}, "Too few arguments for 'files'."},
    {"OptionGivenTwice",
     {"license", "--library", "a", "--library", "b"},
     "Duplicate argument: --library"},
    {"ValueForAFlag", {"license", "--list=yes"}, "'--list' takes no value."},
    {"RepeatedValuesSwallowTheDocumentPath",
     {"generate", "doc", "html", "-o", "out", "--i18n", "de=de.yaml", "api.yaml"},
     "Too few arguments for 'file'."},
};

class ArgumentParserErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ArgumentParserErrorTest, RejectsWithMessage) {
  Program program;
  // StrEq requires the whole message to match, and ThrowsMessage<ParseError> fails if any other
  // type is thrown.
  EXPECT_THAT([&] { program.parse(GetParam().arguments); },
              ThrowsMessage<ParseError>(StrEq(GetParam().message)));
}

// Each case's name becomes its test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(CommandLines, ArgumentParserErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ArgumentParserValues, FlagsAndOptionalValues) {
  Program program;
  // "files" takes both words and stops at --config. --config comes last and takes nothing, and its
  // minimum of 0 avoids an error.
  program.parse({"lint", "--fix", "a.yaml", "b.yaml", "--config"});
  // is_subcommand_used accepts either the parser object or its name.
  EXPECT_TRUE(program.root.is_subcommand_used(program.lint));
  EXPECT_TRUE(program.root.is_subcommand_used("lint"));
  EXPECT_FALSE(program.root.is_subcommand_used(program.license));
  EXPECT_TRUE(program.lint.get<bool>("--fix"));
  EXPECT_EQ(program.lint.get<std::vector<std::string>>("files"),
            (std::vector<std::string>{"a.yaml", "b.yaml"}));
  // "--config" given last without a value counts as used but holds nothing.
  EXPECT_TRUE(program.lint.is_used("--config"));
  // Nothing is present: --config holds no values and has no implicit value.
  EXPECT_EQ(program.lint.present("--config"), std::nullopt);
  EXPECT_EQ(program.lint.get("--formatter"), "stylish");
}

TEST(ArgumentParserValues, DefaultsStandInForAbsentAndEmptyOptions) {
  Program program;
  // --formatter is followed by an option, so it holds no value. Its default excuses that, and get
  // returns the default.
  program.parse({"lint", "--formatter", "--config", "c.yaml", "a.yaml"});
  EXPECT_FALSE(program.lint.get<bool>("--fix"));
  EXPECT_EQ(program.lint.get("--formatter"), "stylish");
  EXPECT_EQ(program.lint.present("--config"), "c.yaml");
  // A single value can be read as a string even though files allows many.
  EXPECT_EQ(program.lint.get("files"), "a.yaml");
}

TEST(ArgumentParserValues, InlineValuesShortNamesAndEndOfOptions) {
  Program program;
  // The first --i18n stops at the second one. The second takes "en=e.yaml" and "a=b=c" and stops
  // at "--", after which "-api.yaml" is a plain word for file.
  program.parse({"generate", "doc", "html", "-o", "out", "--number=-5", "--i18n", "de=d.yaml",
                 "--i18n", "en=e.yaml", "a=b=c", "--", "-api.yaml"});
  // Only doc, html's direct parent, reports html as used.
  EXPECT_TRUE(program.doc.is_subcommand_used(program.html));
  EXPECT_EQ(program.html.get("--output"), "out");
  EXPECT_EQ(program.html.get("-o"), "out");
  // The inline value "-5" is converted with std::from_chars.
  EXPECT_EQ(program.html.get<int>("--number"), -5);
  EXPECT_EQ(program.html.get<std::vector<std::string>>("--i18n"),
            (std::vector<std::string>{"de=d.yaml", "en=e.yaml", "a=b=c"}));
  EXPECT_EQ(program.html.get("file"), "-api.yaml");
}

TEST(ArgumentParserValues, NegativeNumbersAreValues) {
  Program program;
  // "-3" passes isNegativeNumber, so -n takes it as its value instead of it being read as an
  // unknown option.
  program.parse({"generate", "doc", "html", "api.yaml", "-n", "-3"});
  EXPECT_EQ(program.html.get<long>("-n"), -3);
}

TEST(ArgumentParserValues, AskingForAMissingValueNamesTheOption) {
  Program program;
  program.parse({"generate", "doc", "html", "api.yaml"});
  // Asked for as "-o", the message still names the longest alias.
  EXPECT_THAT([&] { program.html.get("-o"); },
              ThrowsMessage<std::logic_error>(StrEq("No value provided for '--output'.")));
  EXPECT_EQ(program.html.present("--output"), std::nullopt);
  // A name that was never defined throws from at() as std::logic_error, not ParseError.
  EXPECT_THAT([&] { program.html.get("--outptu"); },
              ThrowsMessage<std::logic_error>(StrEq("No argument named '--outptu' in 'html'.")));
}

TEST(ArgumentParserValues, NoCommandLeavesEverySubcommandUnused) {
  Program program;
  // Only the program path is given, so no subcommand runs and root validates with nothing used.
  program.parse({});
  for (auto const* name : {"credits", "license", "lint", "diff", "generate"}) {
    EXPECT_FALSE(program.root.is_subcommand_used(name)) << name;
  }
}

TEST(ArgumentParserDefinition, RejectsDuplicateAndMixedNames) {
  ArgumentParser parser("x");
  parser.add_argument("--a");
  // The whole definition is rejected because "--a" already exists, even though "-a" is new.
  EXPECT_THROW(parser.add_argument("-a", "--a"), std::logic_error);
  // The Argument constructor rejects a mix of dashed and plain names.
  EXPECT_THROW(parser.add_argument("--b", "b"), std::logic_error);
}

}  // namespace
}  // namespace corvane::argparse
