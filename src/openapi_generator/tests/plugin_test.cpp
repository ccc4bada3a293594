/*
 * Tests the Plugin base through small subclasses: how option setters reach setOption and which
 * values the base keeps, the order in which a run takes parts through its two phases, and how a
 * subclass destroys its parts before its own members.
 */
#include "corvane/openapi_generator/plugin.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi_generator/context.h"

namespace corvane::openapi_generator {
namespace {

// Shows what the base keeps, and which names reach an override of setOption.
class OptionPlugin : public Plugin {
 public:
  using Plugin::Plugin;

  // Records each name before the base sees it, which separates what reaches the override from what
  // the base keeps.
  void setOption(std::string const& name, std::string const& value) override {
    seen.emplace_back(name, value);
    Plugin::setOption(name, value);
  }
  // Reads the three protected fields that the base fills from known option names.
  std::vector<std::string> kept() const { return {outputPath, packageName, packageVersion}; }

  std::vector<std::pair<std::string, std::string>> seen;
};

// Records the order in which its parts are visited.
class RecordingPart : public Part {
 public:
  RecordingPart(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  ~RecordingPart() override { log_.push_back(name_ + ":destroyed"); }
  void collectData() override { log_.push_back(name_ + ":collectData"); }
  void generateCode() override { log_.push_back(name_ + ":generateCode"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class PartsPlugin : public Plugin {
 public:
  PartsPlugin(Context& generatorContext, std::vector<std::string>& log)
      : Plugin(generatorContext), log_(log) {}
  void configureParts() override {
    parts.push_back(std::make_unique<RecordingPart>("first", log_));
    parts.push_back(std::make_unique<RecordingPart>("second", log_));
  }

 private:
  std::vector<std::string>& log_;
};

// Each named setter arrives as a setOption call, with outputPath first. "pointer" is recorded too,
// making four calls, but the base keeps nothing for it.
TEST(Plugin, NamedSettersGoThroughSetOptionAndUnknownNamesAreIgnored) {
  Context context;
  OptionPlugin plugin(context);
  plugin.setOutputPath("/abs/out");
  plugin.setPackageName("pets");
  plugin.setPackageVersion("2.0.0");
  plugin.setOption("pointer", "/components/schemas/Pet");
  EXPECT_EQ(plugin.seen.front(),
            std::make_pair(std::string("outputPath"), std::string("/abs/out")));
  EXPECT_EQ(plugin.seen.size(), 4u);
  EXPECT_EQ(plugin.kept(), (std::vector<std::string>{"/abs/out", "pets", "2.0.0"}));
}

TEST(Plugin, BasePhasesVisitThePartsInTheOrderTheyWereMade) {
  Context context;
  std::vector<std::string> log;
  PartsPlugin plugin(context, log);
  // A null document is enough, since the recording parts never read it. run makes the parts and
  // finishes one phase over all of them before starting the next.
  plugin.run(nullptr);
  EXPECT_THAT(log, ::testing::ElementsAre("first:collectData", "second:collectData",
                                          "first:generateCode", "second:generateCode"));
}

// State of its own that the parts borrow, torn down the way every plugin tears down.
class StatefulPlugin : public PartsPlugin {
 public:
  StatefulPlugin(Context& generatorContext, std::vector<std::string>& log)
      : PartsPlugin(generatorContext, log), state_(log) {}
  // Destroys the parts here, while state_ still exists; left to the base destructor, they would
  // outlive state_.
  ~StatefulPlugin() override { destroyParts(); }

 private:
  struct State {
    explicit State(std::vector<std::string>& entries) : log(entries) {}
    ~State() { log.push_back("state:destroyed"); }
    std::vector<std::string>& log;
  } state_;
};

TEST(Plugin, TeardownDestroysThePartsInOrderBeforeThePluginsOwnState) {
  Context context;
  std::vector<std::string> log;
  {
    StatefulPlugin plugin(context, log);
    // The parts are made without run, so when the scope ends the log holds only destruction
    // entries.
    plugin.configureParts();
  }
  EXPECT_THAT(log,
              ::testing::ElementsAre("first:destroyed", "second:destroyed", "state:destroyed"));
}

}  // namespace
}  // namespace corvane::openapi_generator
