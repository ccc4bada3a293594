/*
 * Tests Generator::run end to end with RecordingPlugin, a plugin that logs each call into a shared
 * vector and can be made to fail. Tests cover the order of phases, passing the configuration file,
 * reading the document with the configuration's custom formats, and the source functions the
 * context offers during a run. They also cover how configuration errors are worded with the file,
 * line and pointer, and that a failed configuration stops every plugin before its phases.
 */
#include "corvane/openapi_generator/generator.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_i18n/translator.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Resolves a file in the generator's test data folder to a full path string.
std::string dataFile(char const* name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_TEST_DIR) / name).string();
}

// Records every call it gets, as "NAME:call", into a log shared with the test. It can fail in
// setConfig (about the value at `badValue`) or in one of its phases.
class RecordingPlugin : public Plugin {
 public:
  // log_ is held by reference, so the vector must outlive the plugin.
  RecordingPlugin(Context& generatorContext, std::string name, std::vector<std::string>& log)
      : Plugin(generatorContext), name_(std::move(name)), log_(log) {}

  // Key under /commands/generate/test whose value setConfig blames; when unset, setConfig
  // succeeds.
  std::optional<std::string> badValue;
  bool withoutNode = false;
  std::string failingPhase;
  std::function<void(Context const&)> duringRun;

  void setConfig(jv::JV const* config) override {
    // Logs whether the whole document arrived as an object.
    record(config != nullptr && config->isObject() ? "setConfig(root)" : "setConfig(?)");
    if (withoutNode) throw ConfigError("No value to blame", nullptr);
    if (!badValue) return;
    jv::JV const* value = config;
    // Walks to /commands/generate/test, which every configuration naming badValue provides.
    for (auto const* key : {"commands", "generate", "test"}) value = value->property(key);
    throw ConfigError("Bad value", value->property(*badValue));
  }
  void setDefaultConfig() override { record("setDefaultConfig"); }
  void configureSelf() override { phase("configureSelf"); }
  void configureParts() override { phase("configureParts"); }
  void collectData() override {
    phase("collectData");
    // Runs the test's checks while the run is in progress, with the plugin's context.
    if (duringRun) duringRun(context);
  }
  void generateCode() override { phase("generateCode"); }

 private:
  void record(std::string const& call) { log_.push_back(name_ + ":" + call); }
  void phase(std::string const& name) {
    // Logged before throwing, so the log shows which phase failed.
    record(name);
    if (name == failingPhase) throw std::runtime_error("phase failed");
  }

  std::string name_;
  std::vector<std::string>& log_;
};

// log is declared before generator, so it is destroyed after the generator and the plugins it
// owns, which still refer to it.
class GeneratorTest : public ::testing::Test {
 protected:
  RecordingPlugin& add(std::string const& name) {
    auto plugin = std::make_unique<RecordingPlugin>(generator.context(), name, log);
    // addPlugin takes ownership; the pointer it returns is cast back so that tests can set the
    // plugin's failure fields.
    return *static_cast<RecordingPlugin*>(generator.addPlugin(std::move(plugin)));
  }

  // The message run fails with.
  std::string failure() {
    // Gives the message of any std::exception thrown by run, or "no failure" when none is.
    try {
      generator.run();
    } catch (std::exception const& error) {
      return error.what();
    }
    return "no failure";
  }

  std::vector<std::string> log;
  Generator generator;
};

// Without a configuration file every plugin gets setDefaultConfig before any phase runs. After
// that, each plugin runs all four phases in turn before the next plugin starts.
TEST_F(GeneratorTest, PluginsAreConfiguredInOrderThenRunOneAfterTheOther) {
  generator.setInputPath(dataFile("pets.yaml"));
  add("A");
  add("B");
  generator.run();
  EXPECT_THAT(log,
              ElementsAre("A:setDefaultConfig", "B:setDefaultConfig", "A:configureSelf",
                          "A:configureParts", "A:collectData", "A:generateCode", "B:configureSelf",
                          "B:configureParts", "B:collectData", "B:generateCode"));
}

// With a file, setConfig replaces setDefaultConfig, and every plugin gets the same root object.
TEST_F(GeneratorTest, ConfigurationFileGoesToEveryPluginAsTheWholeDocument) {
  generator.setInputPath(dataFile("pets.yaml"));
  generator.setConfigFilePath(dataFile("money_format.json"));
  add("A");
  add("B");
  generator.run();
  EXPECT_THAT(log,
              ElementsAre("A:setConfig(root)", "B:setConfig(root)", "A:configureSelf",
                          "A:configureParts", "A:collectData", "A:generateCode", "B:configureSelf",
                          "B:configureParts", "B:collectData", "B:generateCode"));
}

// The phase's exception passes out of run unchanged, and B never reaches a phase.
TEST_F(GeneratorTest, FailingPhaseEndsTheRun) {
  generator.setInputPath(dataFile("pets.yaml"));
  add("A").failingPhase = "configureParts";
  add("B");
  EXPECT_EQ(failure(), "phase failed");
  EXPECT_THAT(log, ElementsAre("A:setDefaultConfig", "B:setDefaultConfig", "A:configureSelf",
                               "A:configureParts"));
}

// Configuration happens before the document is read, so a read failure leaves only
// setDefaultConfig in the log.
TEST_F(GeneratorTest, UnreadableDocumentRunsNoPlugin) {
  generator.setInputPath(dataFile("unreadable.yaml"));
  add("A");
  EXPECT_NE(failure(), "no failure");
  EXPECT_THAT(log, ElementsAre("A:setDefaultConfig"));
}

// The configuration path is set after the plugin is added; only the state at run time matters.
TEST_F(GeneratorTest, CustomFormatsOfTheConfigurationReachTheReader) {
  generator.setInputPath(dataFile("money.yaml"));
  add("A");
  generator.setConfigFilePath(dataFile("money_format.json"));
  generator.run();
  EXPECT_EQ(log.back(), "A:generateCode");
}

TEST(Generator, UnknownFormatFailsTheReadWithoutTheConfiguration) {
  Generator generator;
  generator.setInputPath(dataFile("money.yaml"));
  EXPECT_THROW(generator.run(), std::exception);
}

// The context's lookups work only during a run. Afterwards findNode throws bad_function_call,
// which shows that the function behind it was emptied. The translation key is the node's pointer
// with the property appended.
TEST_F(GeneratorTest, SourceFunctionsServeThePhasesAndAreGoneAfterwards) {
  generator.setInputPath(dataFile("pets.yaml"));
  bool called = false;
  add("A").duringRun = [&called](Context const& context) {
    called = true;
    openapi::Node const* info = context.findNode("/info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(context.nodePosFunc()(info).isSet());
    EXPECT_EQ(context.translationKeyFunc()(info, "title"), "/info/title");
    EXPECT_EQ(context.findNode("/nowhere"), nullptr);
  };
  generator.run();
  EXPECT_TRUE(called);
  EXPECT_THROW(generator.context().findNode("/info"), std::bad_function_call);
}

// Translation files are read as they are added, so a text is available before run and a missing
// file throws right away.
TEST_F(GeneratorTest, TranslationFilesAreReadAtOnce) {
  generator.addTranslationFile("de", dataFile("de.yaml"));
  EXPECT_EQ(generator.context().translator().translate("de", "/info/title"), "Haustiere");
  EXPECT_THROW(generator.addTranslationFile("fr", dataFile("missing.yaml")), std::exception);
}

// Where the message names the value.
enum class Wording {
  Line,            // a plugin's own refusal: "(line N)" where known
  FileAndPointer,  // a custom format, as every command words it: the file, the line, the pointer
};

// file names the configuration in the test data folder, and wording picks whether the file path
// appears in the message.
struct ConfigErrorCase {
  char const* name;
  char const* file;
  // The value of "/commands/generate/test" the plugin blames, if any.
  std::optional<std::string> badValue;
  Wording wording;
  // After "Error reading configuration file" (and the file, for a custom format).
  std::string expected;
};

// JSON positions count lines from 1.
ConfigErrorCase const kConfigErrorCases[] = {
    {"PluginErrorAboutAJsonValueHasItsLine", "plugin_error.json", "bad", Wording::Line,
     " (line 6): Bad value"},
    {"CustomFormatsNotAnArray", "formats_not_an_array.json", std::nullopt, Wording::FileAndPointer,
     " (line 3) at /openapi/custom_formats: Custom format JV must be an array"},
    {"MisshapenCustomFormatHasItsLine", "format_without_type.json", std::nullopt,
     Wording::FileAndPointer,
     " (line 5) at /openapi/custom_formats/1: Required property 'type' is missing."},
};

// YAML objects and arrays have a line, counted from 1 as in JSON; a scalar has none.
ConfigErrorCase const kYamlConfigErrorCases[] = {
    {"YamlObjectHasItsLine", "plugin_error.yaml", "object", Wording::Line, " (line 6): Bad value"},
    {"YamlArrayHasItsLine", "plugin_error.yaml", "array", Wording::Line, " (line 8): Bad value"},
    {"YamlScalarHasNoLine", "plugin_error.yaml", "scalar", Wording::Line, ": Bad value"},
};

class ConfigErrorTest : public ::testing::TestWithParam<ConfigErrorCase> {};

// The plugin fails in setConfig, so the error must come out of run before any configure phase.
TEST_P(ConfigErrorTest, IsWordedWithTheValuesLineWhenKnown) {
  std::vector<std::string> log;
  Generator generator;
  generator.setInputPath(dataFile("pets.yaml"));
  generator.setConfigFilePath(dataFile(GetParam().file));
  auto plugin = std::make_unique<RecordingPlugin>(generator.context(), "A", log);
  plugin->badValue = GetParam().badValue;
  generator.addPlugin(std::move(plugin));
  // The file path appears only for custom-format errors, set off by one space.
  std::string const file =
      GetParam().wording == Wording::FileAndPointer ? " " + dataFile(GetParam().file) : "";
  EXPECT_THAT([&] { generator.run(); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq(
                  "Error reading configuration file" + file + GetParam().expected)));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains(StartsWith("A:configure"))));
}

INSTANTIATE_TEST_SUITE_P(Json, ConfigErrorTest, ::testing::ValuesIn(kConfigErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });
INSTANTIATE_TEST_SUITE_P(YamlLines, ConfigErrorTest, ::testing::ValuesIn(kYamlConfigErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A ConfigError with no node leaves out the line part. B's setConfig never runs once A's has
// failed.
TEST_F(GeneratorTest, ConfigErrorWithoutAValueHasNoLine) {
  generator.setInputPath(dataFile("pets.yaml"));
  generator.setConfigFilePath(dataFile("plugin_error.json"));
  add("A").withoutNode = true;
  add("B");
  EXPECT_EQ(failure(), "Error reading configuration file: No value to blame");
  EXPECT_THAT(log, ElementsAre("A:setConfig(root)"));
}

// A missing configuration file fails before any plugin call, not even setDefaultConfig, and the
// message names the file.
TEST_F(GeneratorTest, MissingConfigurationFileFailsBeforeAnyPluginIsConfigured) {
  generator.setInputPath(dataFile("pets.yaml"));
  generator.setConfigFilePath(dataFile("missing.json"));
  add("A");
  EXPECT_THAT(failure(), ::testing::HasSubstr("missing.json"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace corvane::openapi_generator
