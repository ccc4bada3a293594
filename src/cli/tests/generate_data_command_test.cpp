// `corvane generate data` run as a user runs it, each test in a folder of its own: the file it
// writes (format by extension, one value or an array), and the failures that write nothing.

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace {

namespace fs = std::filesystem;

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

// Resolved once, when the program starts: fs::canonical gives an absolute path that does not
// depend on the working directory of a run, and it throws if the samples file is missing.
std::string const kDataSamples =
    fs::canonical(corvane::cli_test::dataDir() / "generate" / "data_samples.yaml").string();

// Each test gets its own folder in `dir_`, and `run` puts "generate data" and the samples document
// before `arguments`, so a case gives only the options.
class GenerateDataTest : public ::testing::Test {
 protected:
  RunResult run(std::string const& arguments) const {
    return runCli("generate data " + kDataSamples + " " + arguments);
  }
  // True when the test folder holds nothing but the telemetry file. Only the top level is listed,
  // so any subfolder counts as something written.
  bool wroteNothing() const {
    for (auto const& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != ".corvane.telemetry") return false;
    }
    return true;
  }

  // Outputs named by -o are read back from here, so the runs write into this folder.
  fs::path const& dir_ = corvane::test_support::testFolder();
};

// `arguments` follow the document, `file` is what -o names, and `content` is the exact text
// expected in it, final line break included.
struct OutputCase {
  char const* name;
  char const* arguments;
  char const* file;
  char const* content;
};

// Constant schemas, so the values are exact.
OutputCase const kOutputs[] = {
    {"OneValueIsTheRoot", "-p /components/schemas/Five -o out.json", "out.json", "5\n"},
    {"NumberGivesAnArray", "-p /components/schemas/Five -o out.json -n 3", "out.json",
     "[\n  5,\n  5,\n  5\n]\n"},
    {"YamlByExtension", "-p /components/schemas/Five -o out.yaml -n 3", "out.yaml",
     "- 5\n- 5\n- 5\n"},
    {"UpperCaseJsonExtension", "-o out.JSON -p /components/schemas/Five -n 2", "out.JSON",
     "[\n  5,\n  5\n]\n"},
    {"NumberWithoutValueKeepsOne", "-p /components/schemas/Five -o out.json -n", "out.json", "5\n"},
    {"MimeTypeChangesNothing", "-p /components/schemas/Five -o out.json -m text/plain", "out.json",
     "5\n"},
    // Strings that a YAML 1.1 or 1.2 reader would take for another kind are quoted.
    {"YamlQuotesAmbiguousStrings", "-p /components/schemas/Flag -o out.yml", "out.yml",
     "answer: \"yes\"\nversion: \"1.0\"\n"},
};

// Adds the parameter to the shared fixture, so every case runs in a fresh folder with the same
// `run`.
class GenerateDataOutputTest : public GenerateDataTest,
                               public ::testing::WithParamInterface<OutputCase> {};

// The status is asserted, not just expected, so that a failed run stops here instead of reading a
// file that was never written.
TEST_P(GenerateDataOutputTest, WritesTheValues) {
  RunResult const result = run(GetParam().arguments);
  EXPECT_EQ(result.output, "");
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(readFile(dir_ / GetParam().file), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(Files, GenerateDataOutputTest, ::testing::ValuesIn(kOutputs),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Checks the quoting from the reading side: read back, "yes" and "1.0" are still strings and not a
// boolean or a number.
TEST_F(GenerateDataTest, YamlReadsBackAsTheStringsWritten) {
  ASSERT_EQ(run("-p /components/schemas/Flag -o out.yaml").status, 0);
  auto const document = corvane::jv::readFile(dir_ / "out.yaml");
  EXPECT_EQ(document->root()->stringPropertyValue("answer"), "yes");
  EXPECT_EQ(document->root()->stringPropertyValue("version"), "1.0");
}

// `output` is everything the run prints, line break included, compared exactly.
struct DataFailureCase {
  char const* name;
  char const* arguments;
  char const* output;
};

// 100001 is one above the largest quantity allowed. The last case leaves out both --pointer and
// --output, and only the missing output is reported.
DataFailureCase const kDataFailures[] = {
    {"QuantityZero", "-p /components/schemas/Five -o out.json -n 0",
     "Quantity is not a positive number\n"},
    {"QuantityNegative", "-p /components/schemas/Five -o out.json -n -2",
     "Quantity is not a positive number\n"},
    {"QuantityNotANumber", "-p /components/schemas/Five -o out.json -n abc",
     "Quantity is not a positive number\n"},
    {"QuantityTooLarge", "-p /components/schemas/Five -o out.json -n 100001",
     "Quantity is too large (at most 100000)\n"},
    {"PointerWithoutSlash", "-p components -o out.json", "Invalid JSON pointer\n"},
    {"InvalidMimeType", "-p /components/schemas/Five -o out.json -m nonsense",
     "Invalid MIME type\n"},
    {"NodeIsNoSchema", "-p /info -o out.json", "Node at /info is not a schema\n"},
    {"SchemaNotFound", "-p /components/schemas/Nope -o out.json",
     "Schema not found at /components/schemas/Nope\n"},
    {"UnknownExtension", "-p /components/schemas/Five -o x.txt", "Cannot guess format for x.txt\n"},
    {"MissingPointer", "-o out.json", "No value provided for '--pointer'.\n"},
    {"MissingOutputIsNamedFirst", "", "No value provided for '--output'.\n"},
};

class GenerateDataFailureTest : public GenerateDataTest,
                                public ::testing::WithParamInterface<DataFailureCase> {};

// Each failure needs the exact message, status 1, and a folder with nothing new in it.
TEST_P(GenerateDataFailureTest, FailsAndWritesNothing) {
  RunResult const result = run(GetParam().arguments);
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

INSTANTIATE_TEST_SUITE_P(Runs, GenerateDataFailureTest, ::testing::ValuesIn(kDataFailures),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The second run fails on a schema that is not there, and the out.json from the first run must
// keep its "5\n".
TEST_F(GenerateDataTest, FailureLeavesAnEarlierFileAlone) {
  ASSERT_EQ(run("-p /components/schemas/Five -o out.json").status, 0);
  EXPECT_EQ(run("-p /components/schemas/Nope -o out.json").status, 1);
  EXPECT_EQ(readFile(dir_ / "out.json"), "5\n");
}

}  // namespace
