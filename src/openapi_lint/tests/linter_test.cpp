// Configuring the linter and running it over documents.

#include "corvane/openapi_lint/linter.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "configuration.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/registry.h"
#include "corvane/test_support/chain_document.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/small_stack.h"
#include "formatters/unix.h"
#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Keeps the text of the last number it was given; anything else is rejected.
class OptionsProbe final : public Rule {
 public:
  // The id is used for registration, for lookups in the tests, and for the erase in TearDown.
  static constexpr char const* Id = "test-options";
  explicit OptionsProbe(Severity severity) : Rule(Id, severity) {}
  // Anything other than a number throws; a number is kept in the form string(0) gives, so the
  // ruleset default 7 becomes "7".
  void setOptions(jv::JV const* options) override {
    if (!options->isNumber()) throw RuleConfigurationError(Id, "Options must be a number");
    text = options->numberValue().string(0);
  }
  std::string text;
};

// A ruleset of three rules; test-options gets default options 7, which is why probeText reads "7"
// after extending this set alone.
class TestRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "test-set";
  TestRuleset() : Ruleset(Id) {
    addRule("info-defined", Severity::warning);
    addRule("tags-sorted", Severity::error);
    addRule("test-options", Severity::warning, std::make_unique<jv::JV>(7L));
  }
};

std::unique_ptr<jv::JVDoc> parse(std::string const& json) {
  return jv::readString(json, FileFormat::JSON);
}

class LinterTest : public ::testing::Test {
 protected:
  // Runs before every test, so each starts with the built-in rules plus the probe and the test set
  // registered.
  void SetUp() override {
    registerStandardStuff();
    registerRule<OptionsProbe>();
    registerRuleset<TestRuleset>();
  }
  // The registry is the process's: the probes leave it as they found it, so that the tests that
  // go over every registered rule see the built-in ones alone, whatever ran before them.
  void TearDown() override {
    // Without these erasures the probe rule and test set would remain for the rest of the process.
    registeredRules().erase(OptionsProbe::Id);
    registeredRulesets().erase(TestRuleset::Id);
  }

  void configure(std::string const& json) {
    auto const config = parse(json);
    linter.setConfig(config->root());
  }

  // Ids in the order rules() iterates; the tests expect them sorted by id.
  std::vector<std::string> enabledRules() const {
    std::vector<std::string> ids;
    for (auto const& entry : linter.rules()) ids.push_back(entry.first);
    return ids;
  }

  Severity severityOf(std::string const& id) const { return linter.rules().at(id)->severity(); }

  std::string const& probeText() const {
    // The static_cast holds only because "test-options" is always an OptionsProbe here; at throws
    // if that rule is not enabled.
    return static_cast<OptionsProbe const&>(*linter.rules().at("test-options")).text;
  }

  std::ostringstream out;
  // Declared after `out` so the stream exists before the linter that is given it.
  Linter linter{out};
};

// An unknown ruleset is printed and skipped rather than thrown, and the known one is still
// applied, including its default options.
TEST_F(LinterTest, ExtendsRulesetsAndReportsUnknownOnes) {
  configure(R"({"extends": ["test-set", "nope"]})");
  EXPECT_EQ(out.str(), "Cannot load ruleset: Ruleset not found: nope\n");
  EXPECT_THAT(enabledRules(), ElementsAre("info-defined", "tags-sorted", "test-options"));
  EXPECT_EQ(severityOf("info-defined"), Severity::warning);
  EXPECT_EQ(probeText(), "7");
}

// "err" reads as error, ["warn", 5] sets severity and options together, and "off" removes a rule;
// turning off a rule that was never enabled prints nothing.
TEST_F(LinterTest, RulesOverrideRulesetsInKeyOrder) {
  configure(
      R"({"extends": ["test-set"],
          "rules": {"tags-sorted": "off", "info-defined": "err", "test-options": ["warn", 5],
                    "operation-id-defined": "off"}})");
  EXPECT_THAT(enabledRules(), ElementsAre("info-defined", "test-options"));
  EXPECT_EQ(severityOf("info-defined"), Severity::error);
  EXPECT_EQ(severityOf("test-options"), Severity::warning);
  EXPECT_EQ(probeText(), "5");
  EXPECT_EQ(out.str(), "");
}

// A second setConfig adds to the rules of the first rather than replacing them.
TEST_F(LinterTest, LaterCallsWorkOnEarlierRules) {
  configure(R"({"rules": {"tags-sorted": "warning"}})");
  configure(R"({"rules": {"info-defined": "error"}})");
  EXPECT_THAT(enabledRules(), ElementsAre("info-defined", "tags-sorted"));
  EXPECT_EQ(severityOf("tags-sorted"), Severity::warning);
}

// Both an empty object and a null root are accepted and leave no rule enabled.
TEST_F(LinterTest, EmptyOrNullConfigurationEnablesNothing) {
  configure("{}");
  linter.setConfig(nullptr);
  EXPECT_THAT(enabledRules(), IsEmpty());
}

// rules is inserted as the value of "rules"; printed is the exact output before the throw, thrown
// the exception's message.
struct BadEntryCase {
  char const* name;
  char const* rules;
  char const* printed;
  char const* thrown;
};

// Most entries print their own reason but throw the generic "Invalid rule configuration"; only
// RejectedOptions throws the rule's own message, raised by the probe's setOptions.
BadEntryCase const kBadEntryCases[] = {
    {"UnknownRule", R"({"no-such-rule": "error"})",
     "Cannot load rule: Rule not found: no-such-rule\n", "Invalid rule configuration"},
    {"UnknownSeverity", R"({"info-defined": "fatal"})", "Cannot load rule: Invalid severity\n",
     "Invalid rule configuration"},
    {"NumberEntry", R"({"info-defined": 1})", "Cannot load rule: Invalid rule configuration\n",
     "Invalid rule configuration"},
    {"ObjectEntry", R"({"info-defined": {}})", "Cannot load rule: Invalid rule configuration\n",
     "Invalid rule configuration"},
    {"OneElementArray", R"({"info-defined": ["error"]})",
     "Cannot load rule: A rule entry array needs a severity and the rule's options\n",
     "Invalid rule configuration"},
    {"OffAloneInArray", R"({"info-defined": ["off"]})",
     "Cannot load rule: A rule entry array needs a severity and the rule's options\n",
     "Invalid rule configuration"},
    {"NonStringSeverityInArray", R"({"info-defined": [1, 2]})",
     "Cannot load rule: Unexpected index\n", "Invalid rule configuration"},
    {"RejectedOptions", R"({"test-options": ["error", "bad"]})",
     "Cannot load rule: Options must be a number\n", "Options must be a number"},
};

class BadEntryTest : public LinterTest, public ::testing::WithParamInterface<BadEntryCase> {};

// The reason is printed before the exception leaves configure, so `out` holds it even though the
// call threw.
TEST_P(BadEntryTest, PrintsThenThrows) {
  std::string const config = std::string(R"({"rules": )") + GetParam().rules + "}";
  EXPECT_THAT([&] { configure(config); },
              ThrowsMessage<RuleConfigurationError>(StrEq(GetParam().thrown)));
  EXPECT_EQ(out.str(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest, ::testing::ValuesIn(kBadEntryCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Entries are applied in key order and the first bad one stops the rest: "a-rule" fails at once,
// so nothing is enabled, while in the second call info-defined is enabled before "zzz" fails.
// `out` is cleared between the two calls.
TEST_F(LinterTest, BadEntryStopsLaterEntriesButKeepsEarlierOnes) {
  EXPECT_THROW(configure(R"({"rules": {"a-rule": "error", "b": 1, "info-defined": "error"}})"),
               RuleConfigurationError);
  EXPECT_THAT(enabledRules(), IsEmpty());
  out.str("");
  EXPECT_THROW(configure(R"({"rules": {"info-defined": "error", "zzz": 1}})"),
               RuleConfigurationError);
  EXPECT_THAT(enabledRules(), ElementsAre("info-defined"));
}

// A non-object "rules" fails in reading the JSON value, with a JVError, not as a rule
// configuration error.
TEST_F(LinterTest, RulesMustBeAnObject) {
  EXPECT_THAT([&] { configure(R"({"rules": ["info-defined"]})"); },
              ThrowsMessage<jv::JVError>(StrEq("An object value is expected for 'rules'.")));
}

// Consecutive issues of one rule collapse into one entry; tags-sorted, the fixable rule, comes
// first although it sorts after info-defined by id, and operation-id-defined contributes no entry.
TEST_F(LinterTest, FixableRulesRunFirstThenById) {
  configure(R"({"rules": {"tags-sorted": "error", "info-defined": "error",
                          "operation-id-defined": "error"}})");
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath("tags_unsorted.json"));
  linter.process(readResult.get(), test::fixturePath("tags_unsorted.json"));
  std::vector<std::string> order;
  for (Issue const& issue : linter.context().result.issues()) {
    if (order.empty() || order.back() != issue.ruleId) order.push_back(issue.ruleId);
  }
  EXPECT_THAT(order, ElementsAre("tags-sorted", "info-defined"));
}

TEST_F(LinterTest, EachDocumentReportsItsOwnIssues) {
  configure(R"({"rules": {"info-defined": "error"}})");
  linter.setFormatter("unix");
  // Canonical paths are computed here, so the output can be matched against them.
  std::string const first = fs::canonical(test::fixturePath("info_partial.json")).string();
  std::string const second = fs::canonical(test::fixturePath("tags_unsorted.json")).string();
  auto const firstResult = openapi::checkedReadFromFile(first);
  linter.process(firstResult.get(), test::fixturePath("info_partial.json"));
  // The first document is processed under its non-canonical fixture path, yet the report shows the
  // canonical one.
  EXPECT_THAT(out.str(), HasSubstr(first + ":3:11: Info version is empty. [Error/info-defined]"));
  EXPECT_THAT(out.str(), HasSubstr("\n3 problems\n"));
  out.str("");
  auto const secondResult = openapi::checkedReadFromFile(second);
  linter.process(secondResult.get(), second);
  // The second report has no trace of the first, so each process call reports only its own
  // document.
  EXPECT_THAT(out.str(), ::testing::Not(HasSubstr(first)));
  EXPECT_THAT(out.str(), HasSubstr("\n2 problems\n"));
}

TEST_F(LinterTest, UnknownFormatterKeepsThePreviousOne) {
  linter.setFormatter("unix");
  // The failed call throws and leaves "unix" in place, as the later output shows.
  EXPECT_THAT([&] { linter.setFormatter("Stylish"); },
              ThrowsMessage<std::runtime_error>(StrEq("Formatter not found: Stylish")));
  configure(R"({"rules": {"info-defined": "warning"}})");
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath("info_partial.json"));
  linter.process(readResult.get(), test::fixturePath("info_partial.json"));
  EXPECT_THAT(out.str(), HasSubstr("[Warning/info-defined]"));
}

TEST_F(LinterTest, FixWithoutFileNameThrowsAfterFixingAndPrintsNothing) {
  configure(R"({"rules": {"tags-sorted": "error"}})");
  linter.setAutoFix(true);
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath("tags_unsorted.json"));
  // With auto-fix on and no file name, process throws after the fix has already changed the model
  // in memory, as the check on the first tag shows, and before anything is printed.
  EXPECT_THAT([&] { linter.process(readResult.get()); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot auto-fix: filename is not set")));
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(readResult->openapi->tags().front()->name(), "");
}

TEST_F(LinterTest, FixLeavesAnUnchangedFileAsItWas) {
  fs::path const file = fs::path(::testing::TempDir()) / "lint_clean_fix.json";
  // The odd spacing is deliberate: a byte-exact comparison then shows the file was not rewritten.
  std::string const text =
      "{\"openapi\": \"3.1.0\",  \"info\": {\"title\": \"T\", \"version\": \"1\"},\n"
      "  \"tags\": [{\"name\": \"a\"}, {\"name\": \"b\"}], \"paths\": {}}";
  std::ofstream(file) << text;
  configure(R"({"rules": {"tags-sorted": "error"}})");
  linter.setAutoFix(true);
  auto const readResult = openapi::checkedReadFromFile(file);
  linter.process(readResult.get(), file.string());
  std::ifstream input(file);
  std::stringstream content;
  content << input.rdbuf();
  EXPECT_EQ(content.str(), text);
  // With nothing to report the output is a single newline.
  EXPECT_EQ(out.str(), "\n");
}

TEST_F(LinterTest, MissingFileNameFailsBeforeLinting) {
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath("info_partial.json"));
  // The named file does not exist, so process throws a filesystem error before any rule runs.
  EXPECT_THROW(linter.process(readResult.get(), test::fixturePath("missing.json")),
               fs::filesystem_error);
}

struct ChainCase {
  char const* name;
  char const* link;
};

// Each case is one schema keyword through which every link of the chain refers onward.
constexpr ChainCase kChainCases[] = {
    {"AllOf", R"({"allOf": [{"$ref": NEXT}]})"},
    {"AnyOf", R"({"anyOf": [{"$ref": NEXT}]})"},
    {"OneOf", R"({"oneOf": [{"$ref": NEXT}]})"},
    {"Not", R"({"not": {"$ref": NEXT}})"},
    {"Items", R"({"type": "array", "items": {"$ref": NEXT}})"},
    {"Properties", R"({"type": "object", "properties": {"p": {"$ref": NEXT}}})"},
    {"AdditionalProperties", R"({"type": "object", "additionalProperties": {"$ref": NEXT}})"},
};

class LinterChainTest : public LinterTest, public ::testing::WithParamInterface<ChainCase> {};

// Every rule, and the rewrite of the fixed file, on a chain of references far longer than the
// thread's stack could follow one nested call per link.
TEST_P(LinterChainTest, ALongChainIsLintedFixedAndWrittenBackOnASmallStack) {
  // 10000 links on a 128 KiB stack: following one nested call per link would exhaust the stack, so
  // reading, linting and fixing must not recurse per link.
  constexpr std::size_t kLinks = 10000;
  fs::path const file = test_support::testFolder() / "chain.json";
  std::ofstream(file) << test_support::schemaChainDocument(kLinks, GetParam().link);
  configure(R"({"extends": ["all"]})");
  linter.setAutoFix(true);
  linter.setFormatter("json");
  test_support::runOnSmallStack(
      [&] {
        auto const readResult = openapi::checkedReadFromFile(file);
        linter.process(readResult.get(), file.string());
      },
      128 * 1024);
  // This message shows the "all" set's constraint check reached a string schema in the chain.
  EXPECT_THAT(out.str(), HasSubstr("String schema does not define constraints restricting its"));
  auto const fixed = openapi::checkedReadFromFile(file);
  // Reading the rewritten file back gives kLinks + 1 component schemas, so the write-back kept the
  // whole chain.
  EXPECT_EQ(fixed->openapi->components()->schemas().size(), kLinks + 1);
}

INSTANTIATE_TEST_SUITE_P(Links, LinterChainTest, ::testing::ValuesIn(kChainCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_lint
