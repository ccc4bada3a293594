// Every command over documents whose components form a chain of 10,000 references, each pointing to
// the next: components that are only a reference, and schemas that hold one (in items, allOf,
// properties, ...). No run ends by a signal, even with a stack far smaller than the default, so
// that no walk nests once per link: the largest real documents hold chains thirty times as long.
// Each run either gives its result or stops with the one message that locates the schema where it
// stopped, and a generator that stops writes nothing.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"

// Named, as the test sources are compiled in batches.
namespace reference_chain {
namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCliWithStack;
using corvane::cli_test::RunResult;

constexpr int kLinks = 10000;

std::string schemaRef(int index) {
  return R"({"$ref": "#/components/schemas/S)" + std::to_string(index) + "\"}";
}

// A chain of schemas, each holding a reference to the next in the way `link` writes it.
struct SchemaChain {
  char const* name;
  std::function<std::string(std::string const& next)> link;
};

std::vector<SchemaChain> const kSchemaChains = {
    {"Items", [](auto const& next) { return R"({"type": "array", "items": )" + next + "}"; }},
    {"AllOf", [](auto const& next) { return R"({"allOf": [)" + next + "]}"; }},
    {"AnyOf", [](auto const& next) { return R"({"anyOf": [)" + next + "]}"; }},
    {"OneOf", [](auto const& next) { return R"({"oneOf": [)" + next + "]}"; }},
    {"Properties",
     [](auto const& next) { return R"({"type": "object", "properties": {"p": )" + next + "}}"; }},
    {"AdditionalProperties",
     [](auto const& next) {
       return R"({"type": "object", "additionalProperties": )" + next + "}";
     }},
    {"Not", [](auto const& next) { return R"({"not": )" + next + "}"; }},
};

// A chain of components of one section that are each only a reference to the next, the last one
// real, and the operation that uses the first.
struct ReferenceChain {
  char const* name;
  char const* section;
  char const* last;
  std::function<std::string(std::string const& first)> operation;
};

std::string okResponse(std::string const& content) {
  return R"({"200": {"description": "ok")" + content + "}}";
}

std::vector<ReferenceChain> const kReferenceChains = {
    {"Schemas", "schemas", R"({"type": "string"})",
     [](auto const& first) {
       return R"({"responses": )" +
              okResponse(R"(, "content": {"application/json": {"schema": )" + first + "}}") + "}";
     }},
    {"Parameters", "parameters", R"({"name": "q", "in": "query", "schema": {"type": "string"}})",
     [](auto const& first) {
       return R"({"parameters": [)" + first + R"(], "responses": )" + okResponse("") + "}";
     }},
    {"Responses", "responses", R"({"description": "ok"})",
     [](auto const& first) { return R"({"responses": {"200": )" + first + "}}"; }},
    {"RequestBodies", "requestBodies",
     R"({"content": {"application/json": {"schema": {"type": "string"}}}})",
     [](auto const& first) {
       return R"({"requestBody": )" + first + R"(, "responses": )" + okResponse("") + "}";
     }},
    {"Examples", "examples", R"({"value": "x"})",
     [](auto const& first) {
       return R"({"responses": )" +
              okResponse(R"(, "content": {"application/json": {"schema": {"type": "string"}, )"
                         R"("examples": {"e": )" +
                         first + "}}}") +
              "}";
     }},
    {"Headers", "headers", R"({"schema": {"type": "string"}})",
     [](auto const& first) {
       return R"({"responses": {"200": {"description": "ok", "headers": {"X-H": )" + first + "}}}}";
     }},
};

std::string document(std::string const& section, std::string const& components,
                     std::string const& operation) {
  return R"({"openapi": "3.0.3", "info": {"title": "t", "version": "1"}, "tags": [{"name": "a"}],)"
         R"( "paths": {"/a": {"post": )" +
         operation.substr(0, operation.size() - 1) +
         R"(, "operationId": "postA", "tags": ["a"]}}}, "components": {")" + section + "\": {" +
         components + "}}}";
}

std::string schemaChainDocument(SchemaChain const& chain) {
  std::string components;
  for (int i = 0; i < kLinks; ++i) {
    components += "\"S" + std::to_string(i) + "\": " + chain.link(schemaRef(i + 1)) + ", ";
  }
  components += "\"S" + std::to_string(kLinks) + R"(": {"type": "string"})";
  return document(
      "schemas", components,
      R"({"responses": )" +
          okResponse(R"(, "content": {"application/json": {"schema": )" + schemaRef(0) + "}}") +
          "}");
}

std::string referenceChainDocument(ReferenceChain const& chain) {
  auto const ref = [&](int index) {
    return std::string(R"({"$ref": "#/components/)") + chain.section + "/S" +
           std::to_string(index) + "\"}";
  };
  std::string components;
  for (int i = 0; i < kLinks; ++i) {
    components += "\"S" + std::to_string(i) + "\": " + ref(i + 1) + ", ";
  }
  components += "\"S" + std::to_string(kLinks) + "\": " + chain.last;
  return document(chain.section, components, chain.operation(ref(0)));
}

// The stack every run gets: a walk that nests once per link needs some 500 KB or more for the
// chain's 10,000 links (64 bytes a frame or more), one that loops needs a few KB.
constexpr std::size_t kStackKilobytes = 256;
// What diff needs for its comparison of schemas, which recurses down to 1,000 levels before it
// stops, and the samples of the site and of sample data, which follow a chain of schemas as deep.
constexpr std::size_t kDiffStackKilobytes = 3072;
constexpr std::size_t kSampleStackKilobytes = 2048;

struct Command {
  char const* name;
  std::string arguments;  // the command before the document
  std::string after;      // what follows the document; "out" names what a generator writes
  bool writes;            // whether "out" is made by the run
  std::size_t stackKilobytes = kStackKilobytes;
};

// The commands run over a chain; `ofSchemas` tells a chain of schemas, in any way they refer to
// the next, from one of other components.
std::vector<Command> commands(bool ofSchemas) {
  std::vector<Command> list = {
      {"lint", "lint", "", false},
      {"format", "format", "--output out.json", true},
      {"i18n", "i18n", "--output out.json", true},
      {"diff", "diff api.json", "", false, ofSchemas ? kDiffStackKilobytes : kStackKilobytes},
      {"doc html", "generate doc html", "-o out", true,
       ofSchemas ? kSampleStackKilobytes : kStackKilobytes},
      {"client fetch", "generate client fetch", "-o out", true},
      {"server express", "generate server express", "-o out", true},
      {"server nestjs", "generate server nestjs", "-o out", true},
      {"server spring", "generate server spring", "-c spring.yaml -o out", true},
  };
  // Sample data is drawn from a schema: the other chains hold none.
  if (ofSchemas) {
    list.push_back({"data", "generate data", "-p /components/schemas/S0 -o out.json", true,
                    kSampleStackKilobytes});
  }
  return list;
}

// The messages of a walk that stops: as deep as it follows nesting, references counted, or the
// sample generator's own limit on schemas that nest themselves.
bool isNestingStop(std::string const& output) {
  return output.find("is nested more than 1000 levels deep, references counted at (") !=
             std::string::npos ||
         output.find("nests itself too deeply for a sample value") != std::string::npos;
}

void runEveryCommand(std::string const& text, bool ofSchemas) {
  fs::path const folder = corvane::test_support::testFolder();
  std::ofstream(folder / "api.json") << text;
  std::ofstream(folder / "spring.yaml")
      << "commands:\n  generate:\n    server_spring:\n      action_naming: id\n"
         "      controller_grouping: url\n";
  for (Command const& command : commands(ofSchemas)) {
    SCOPED_TRACE(command.name);
    fs::remove_all(folder / "out");
    fs::remove_all(folder / "out.json");
    RunResult const run = runCliWithStack(command.arguments + " api.json " + command.after,
                                          command.stackKilobytes, folder);
    // Through the shell, a program ended by a signal exits with 128 and the signal's number.
    ASSERT_TRUE(run.status >= 0 && run.status < 128) << "ended with " << run.status;
    if (run.status == 0) {
      EXPECT_EQ(command.writes, fs::exists(folder / "out") || fs::exists(folder / "out.json"));
      continue;
    }
    // lint and diff report what they find with status 1 too; any other failure is the stop.
    if (command.name == std::string("lint")) continue;
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(isNestingStop(run.output)) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("api.json"));
    EXPECT_FALSE(fs::exists(folder / "out") || fs::exists(folder / "out.json"));
  }
}

void PrintTo(SchemaChain const& chain, std::ostream* out) { *out << chain.name; }
void PrintTo(ReferenceChain const& chain, std::ostream* out) { *out << chain.name; }

class SchemaChainTest : public ::testing::TestWithParam<SchemaChain> {};

TEST_P(SchemaChainTest, EveryCommandEndsWithItsResultOrTheLocatedStop) {
  runEveryCommand(schemaChainDocument(GetParam()), true);
}

INSTANTIATE_TEST_SUITE_P(SlowDocuments, SchemaChainTest, ::testing::ValuesIn(kSchemaChains),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

class ReferenceChainTest : public ::testing::TestWithParam<ReferenceChain> {};

TEST_P(ReferenceChainTest, EveryCommandEndsWithItsResultOrTheLocatedStop) {
  runEveryCommand(referenceChainDocument(GetParam()),
                  GetParam().section == std::string_view("schemas"));
}

INSTANTIATE_TEST_SUITE_P(SlowDocuments, ReferenceChainTest, ::testing::ValuesIn(kReferenceChains),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace reference_chain
