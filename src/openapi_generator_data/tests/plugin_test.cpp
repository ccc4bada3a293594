// The data plugin run through a generator on a fixture, writing into memory: its options, the
// bounds a configuration gives, how many values it writes and what it refuses.

#include "corvane/openapi_generator_data/plugin.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::data {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Joins the fixture name onto the test directory that the build passes in
// CORVANE_OPENAPI_GENERATOR_DATA_TEST_DIR, giving a path string the generator takes as its input
// path.
std::string fixture(std::string const& name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_DATA_TEST_DIR) / name).string();
}

// One generator with the data plugin on samples.yaml (or the given fixture), writing "out.json" (or
// the given path) into memory.
class DataRun {
 public:
  explicit DataRun(std::string const& pointer, std::string const& output = "out.json",
                   std::string const& input = "samples.yaml") {
    // The memory file system moves into the generator's context; fs_ keeps a raw pointer to it,
    // valid while generator_ lives, so files() and written() can read what the run left.
    auto fs = std::make_unique<MemoryFileSystem>();
    fs_ = fs.get();
    generator_.context().setFS(std::move(fs));
    generator_.setInputPath(fixture(input));
    // The generator takes ownership of the plugin; plugin_ only borrows it to set the output path
    // and options.
    plugin_ = generator_.addPlugin(std::make_unique<Plugin>(generator_.context()));
    plugin_->setOutputPath(output);
    // Each run names its schema at construction; a later option("pointer", ...) overwrites it,
    // since setOption simply replaces pointer_.
    plugin_->setOption("pointer", pointer);
  }

  // Returns the run so calls chain into run(); a refused value throws ConfigError right here,
  // before anything runs.
  DataRun& option(std::string const& name, std::string const& value) {
    plugin_->setOption(name, value);
    return *this;
  }
  // Only the path is set here; the file is read during run(), so its errors surface from run().
  DataRun& config(std::string const& name) {
    generator_.setConfigFilePath(fixture(name));
    return *this;
  }
  void run() { generator_.run(); }
  std::set<std::string> files() const { return fs_->files(); }
  // Always parses as JSON, whatever the output's extension, so YAML outputs are checked through
  // files() instead.
  std::unique_ptr<jv::JVDoc> written(std::string const& path = "out.json") const {
    return jv::readString(fs_->read(path), FileFormat::JSON);
  }

 private:
  Generator generator_;
  openapi_generator::Plugin* plugin_ = nullptr;
  MemoryFileSystem* fs_ = nullptr;
};

struct OptionCase {
  char const* name;
  char const* option;
  char const* value;
  char const* message;
};

// Each value is refused by setOption alone. "abc" fails parsing, "0" and "-2" fail the positive
// check, and "1e300" parses to a number above kMaxQuantity, so the cap compares the parsed value
// rather than counting digits.
OptionCase const kRefusedOptions[] = {
    {"PointerWithoutLeadingSlash", "pointer", "components", "Invalid JSON pointer"},
    {"PointerWithBadEscape", "pointer", "/a~2", "Invalid JSON pointer"},
    {"MimeTypeWithoutSubtype", "mimeType", "json", "Invalid MIME type"},
    {"QuantityZero", "quantity", "0", "Quantity is not a positive number"},
    {"QuantityNegative", "quantity", "-2", "Quantity is not a positive number"},
    {"QuantityNotANumber", "quantity", "abc", "Quantity is not a positive number"},
    {"QuantityAboveTheCap", "quantity", "100001", "Quantity is too large (at most 100000)"},
    {"QuantityFarAboveTheCap", "quantity", "1e300", "Quantity is too large (at most 100000)"},
};

class RefusedOptionTest : public ::testing::TestWithParam<OptionCase> {};

// The plugin is built on a bare generator's context and never run; any exception type other than
// ConfigError escapes and fails the test.
TEST_P(RefusedOptionTest, ThrowsAConfigErrorWithoutNode) {
  Generator generator;
  Plugin plugin(generator.context());
  try {
    plugin.setOption(GetParam().option, GetParam().value);
    FAIL() << "accepted";
  } catch (ConfigError const& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
    EXPECT_EQ(error.node, nullptr);
  }
}

// Each case's name becomes its test name's suffix.
INSTANTIATE_TEST_SUITE_P(Options, RefusedOptionTest, ::testing::ValuesIn(kRefusedOptions),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The default quantity of 1 puts the bare number at the root; a quantity of 3 takes the streamed
// path and writes an array of three.
TEST(DataPlugin, OneValueIsTheRootAndMoreAreAnArray) {
  DataRun single("/components/schemas/Five");
  single.run();
  EXPECT_EQ(single.written()->root()->numberValue().toLong(), 5);

  DataRun three("/components/schemas/Five");
  three.option("quantity", "3").run();
  auto const written = three.written();
  jv::JV const* const root = written->root();
  ASSERT_TRUE(root->isArray());
  ASSERT_EQ(root->size(), 3U);
  for (jv::JV const* item : root->arrayValue()) EXPECT_EQ(item->numberValue().toLong(), 5);
}

// For 2.5 the write loop runs while the quantity exceeds i: 2.5 > 0, 1 and 2, but not 3, so three
// values are written. 0.5 compares at most 1 and takes the single-value path. 100000 equals the
// cap and is accepted.
TEST(DataPlugin, FractionalQuantityRoundsUpAndAtMostOneIsASingleValue) {
  DataRun fraction("/components/schemas/Five");
  fraction.option("quantity", "2.5").run();
  EXPECT_EQ(fraction.written()->root()->size(), 3U);

  DataRun half("/components/schemas/Five");
  half.option("quantity", "0.5").run();
  EXPECT_TRUE(half.written()->root()->isNumber());

  DataRun cap("/components/schemas/Five");
  cap.option("quantity", "100000").run();
  EXPECT_EQ(cap.written()->root()->size(), 100000U);
}

TEST(DataPlugin, ObjectSampleSatisfiesItsSchema) {
  DataRun run("/components/schemas/Pet");
  run.run();
  auto const written = run.written();
  jv::JV const* const root = written->root();
  EXPECT_EQ(root->stringPropertyValue("kind"), "cat");
  EXPECT_EQ(root->stringPropertyValue("name").size(), 3U);
}

// The fallback bounds of an integer without its own: [-10, 10] without a configuration file, the
// generator's own [0, 10] with one that has no data section, the section's bounds otherwise.
TEST(DataPlugin, ConfigurationDecidesTheFallbackBounds) {
  // low and high start outside every range expected below, so the first value replaces both.
  auto const range = [](DataRun& run) {
    run.option("quantity", "200").run();
    long low = 1000;
    long high = -1000;
    auto const written = run.written();
    for (jv::JV const* item : written->root()->arrayValue()) {
      low = std::min(low, item->numberValue().toLong());
      high = std::max(high, item->numberValue().toLong());
    }
    return std::pair(low, high);
  };
  DataRun without("/components/schemas/Free");
  EXPECT_EQ(range(without), std::pair(-10L, 10L));
  DataRun noSection("/components/schemas/Free");
  // A configuration without a data section makes setConfig return early, so the generator keeps
  // its own [0, 10] rather than the [-10, 10] that setDefaultConfig sets.
  EXPECT_EQ(range(noSection.config("no_data_section.yaml")), std::pair(0L, 10L));
  DataRun fixed("/components/schemas/Free");
  EXPECT_EQ(range(fixed.config("fixed_range.yaml")), std::pair(100L, 100L));
}

// The generator's complaint about the bounds is not a JVError, so setConfig rethrows it as a
// ConfigError located at the data section, which lets the message name a line; the run stops
// before anything is written.
TEST(DataPlugin, InvertedConfigurationRangeNamesItsLine) {
  DataRun run("/components/schemas/Free");
  run.config("inverted_range.yaml");
  EXPECT_THAT([&] { run.run(); }, ThrowsMessage<std::runtime_error>(
                                      AllOf(StartsWith("Error reading configuration file (line "),
                                            EndsWith("): Min must be less than or equal to max"))));
  EXPECT_THAT(run.files(), IsEmpty());
}

// Comparing two separate runs relies on Pet's sample coming out the same in each.
TEST(DataPlugin, MediaTypeChangesNothing) {
  DataRun json("/components/schemas/Pet");
  json.run();
  DataRun text("/components/schemas/Pet");
  text.option("mimeType", "text/plain").run();
  EXPECT_TRUE(json.written()->root()->equal(text.written()->root()));
}

struct FailureCase {
  char const* name;
  char const* pointer;
  char const* output;
  std::string message;
};

// "/" addresses the empty key under the root, not the root itself, while "" is the document root,
// hence the double space in its message. A message ending in "(" is matched as a prefix only.
FailureCase const kFailures[] = {
    {"DefaultPointerNamesTheEmptyKey", "/", "out.json", "Schema not found at /"},
    {"MissingSchema", "/components/schemas/Nope", "out.json",
     "Schema not found at /components/schemas/Nope"},
    {"DocumentRootIsNoSchema", "", "out.json", "Node at  is not a schema"},
    {"InfoIsNoSchema", "/info", "out.json", "Node at /info is not a schema"},
    {"UnknownExtension", "/components/schemas/Five", "out.txt", "Cannot guess format for out.txt"},
    {"UnservableSchemaNamesFileAndPosition", "/components/schemas/Impossible", "out.json",
     fixture("samples.yaml") + ": Cannot build sample strings: backreference at offset 3 at ("},
};

class DataFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Every case fails either before writeInPieces or inside it, so the memory file system must stay
// empty.
TEST_P(DataFailureTest, FailsAndWritesNothing) {
  DataRun run(GetParam().pointer, GetParam().output);
  // A position follows the YAML reader's numbering, which is not this test's concern.
  std::string const& message = GetParam().message;
  ::testing::Matcher<std::string> const expected =
      message.back() == '(' ? ::testing::Matcher<std::string>(StartsWith(message))
                            : ::testing::Matcher<std::string>(StrEq(message));
  EXPECT_THAT([&] { run.run(); }, ThrowsMessage<std::runtime_error>(expected));
  EXPECT_THAT(run.files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Runs, DataFailureTest, ::testing::ValuesIn(kFailures),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A sample nests as deep as its schema asks, which may be deeper than JSON is written: the run
// fails naming the file, and writes nothing; YAML takes it.
TEST(DataPlugin, ASampleTooDeepForJsonFailsNamingTheFile) {
  // One value is written through writeString with no enclosing array; two values stream through
  // ArrayStreamWriter with one enclosing array, so the reported depth grows from 130 to 131.
  for (char const* quantity : {"1", "2"}) {
    SCOPED_TRACE(quantity);
    DataRun run("/components/schemas/D0", "out.json", "deep.yaml");
    run.option("quantity", quantity);
    std::string const levels = std::string(quantity) == "1" ? "130" : "131";
    EXPECT_THAT([&] { run.run(); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Cannot write out.json as JSON: the document nests objects and arrays " +
                          levels + " levels deep, and the JSON writer allows at most 127")));
    EXPECT_THAT(run.files(), IsEmpty());
  }
  // The same deep sample written as YAML meets no depth limit, and the file is written.
  DataRun yaml("/components/schemas/D0", "out.yaml", "deep.yaml");
  yaml.run();
  EXPECT_THAT(yaml.files(), ElementsAre("out.yaml"));
}

// The upper-case ".YML" extension is still recognised as YAML, and a quantity of 2 sends it
// through the streamed array path.
TEST(DataPlugin, YamlOutputIsChosenByExtension) {
  DataRun run("/components/schemas/Five", "out.YML");
  run.option("quantity", "2").run();
  EXPECT_THAT(run.files(), ElementsAre("out.YML"));
}

}  // namespace
}  // namespace corvane::openapi_generator::data
