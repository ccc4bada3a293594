/*
 * Runs the whole generator with the Spring Plugin on documents from the test data folder. It
 * checks the Java project written into an in-memory file system, or the issues printed when the
 * run fails. The fixture's run puts a MemoryFileSystem into the Generator's context, sets the
 * input, configuration, output folder and package name, and captures standard output around
 * generator_.run(). It returns the written files together with the printed text. Tests compare
 * whole files, look for substrings, or count how often a message appears. Parameterized suites
 * cover error documents and schema chains built on the fly.
 */
#include "corvane/openapi_generator_server_spring/plugin.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::server_spring {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

// An absolute name, such as the path chainDocument returns, replaces the folder when joined with
// /, so generated files can be passed like checked-in ones.
std::string dataFile(std::string const& name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_SERVER_SPRING_TEST_DIR) / name)
      .string();
}

// Joins with newlines and adds none at the end, so a file expected to end in a newline lists an
// empty string last.
std::string lines(std::vector<std::string> const& each) {
  std::string text;
  for (std::size_t i = 0; i < each.size(); ++i) {
    if (i > 0) text += "\n";
    text += each[i];
  }
  return text;
}

// One run of the Spring target into memory: the files it wrote and what it printed.
struct SpringRun {
  // Owned by the Generator's context once run hands it over; usable while the fixture's generator_
  // lives.
  MemoryFileSystem* fs = nullptr;
  bool failed = false;
  std::string output;

  // Paths keep the out/ prefix and come sorted, as a std::set.
  std::set<std::string> files() const { return fs->files(); }
  // Takes a path relative to the output folder.
  std::string read(std::string const& path) const { return fs->read("out/" + path); }
};

class SpringPluginTest : public ::testing::Test {
 protected:
  SpringRun run(std::string const& document, std::optional<std::string> const& config,
                std::optional<std::string> const& packageName = std::nullopt) {
    // A fresh file system for each run, so the files checked are only those this run wrote.
    auto memory = std::make_unique<MemoryFileSystem>();
    SpringRun result;
    result.fs = memory.get();
    generator_.context().setFS(std::move(memory));
    generator_.setInputPath(dataFile(document));
    if (config) generator_.setConfigFilePath(dataFile(*config));
    // addPlugin takes ownership and returns a base pointer; the cast recovers the Plugin for its
    // own setters and failed().
    auto* const plugin =
        dynamic_cast<Plugin*>(generator_.addPlugin(std::make_unique<Plugin>(generator_.context())));
    plugin->setOutputPath("out");
    // Set only when given; otherwise the package name comes from the configuration or its default.
    if (packageName) plugin->setPackageName(*packageName);
    ::testing::internal::CaptureStdout();
    // When run throws, GetCapturedStdout still ends the capture before the exception goes on, so
    // standard output is not left redirected.
    try {
      generator_.run();
    } catch (...) {
      result.output = ::testing::internal::GetCapturedStdout();
      throw;
    }
    result.output = ::testing::internal::GetCapturedStdout();
    // A run that records errors returns normally with failed set; only exceptions leave run early.
    result.failed = plugin->failed();
    return result;
  }

  Generator generator_;
};

TEST_F(SpringPluginTest, WritesControllerAndServicesOfAGroup) {
  SpringRun const result = run("pet_by_id.yaml", "by_id.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  // In set order: Application.java at the base package, then the group's three main classes, then
  // its test under src/test.
  EXPECT_THAT(result.files(),
              ElementsAre("out/src/main/java/com/corvane/Application.java",
                          "out/src/main/java/com/corvane/pets/PetsController.java",
                          "out/src/main/java/com/corvane/pets/PetsService.java",
                          "out/src/main/java/com/corvane/pets/PetsServiceImpl.java",
                          "out/src/test/java/com/corvane/pets/PetsControllerTest.java"));
  // Compared in full, including the one space that annotationsText puts before @NotNull on the
  // return type.
  EXPECT_EQ(result.read("src/main/java/com/corvane/pets/PetsController.java"),
            lines({"package com.corvane.pets;",
                   "",
                   "import jakarta.validation.constraints.NotNull;",
                   "import org.springframework.web.bind.annotation.GetMapping;",
                   "import org.springframework.web.bind.annotation.PathVariable;",
                   "import org.springframework.web.bind.annotation.RestController;",
                   "",
                   "",
                   "@RestController",
                   "class PetsController {",
                   "    private final PetsService service;",
                   "",
                   "    PetsController(PetsService service) {",
                   "        this.service = service;",
                   "    }",
                   "",
                   "    @GetMapping(\"/pets/{petId}\")",
                   " @NotNull String handleGetPetById(@PathVariable @NotNull String petId) {",
                   "    return this.service.getPetById(petId);",
                   "}",
                   "",
                   "}"}));
  // Lines shared by the interface and its implementation, which are each compared as head plus
  // their own lines.
  std::vector<std::string> const head{
      "package com.corvane.pets;",
      "",
      "import jakarta.validation.constraints.NotNull;",
      "import org.springframework.stereotype.Service;",
      "import org.springframework.web.bind.annotation.PathVariable;",
      "",
      "",
      "@Service"};
  EXPECT_EQ(result.read("src/main/java/com/corvane/pets/PetsService.java"),
            lines(head) + "\n" +
                lines({"public interface PetsService {",
                       "    String getPetById( @NotNull String petId);", "", "}"}));
  EXPECT_EQ(result.read("src/main/java/com/corvane/pets/PetsServiceImpl.java"),
            lines(head) + "\n" +
                lines({"public class PetsServiceImpl implements PetsService {", "    @Override",
                       "public String getPetById( @NotNull String petId) {",
                       "return \"some_string\";}", "", "}"}));
  // The generated test holds one empty method per operation, named test plus the action name.
  EXPECT_EQ(result.read("src/test/java/com/corvane/pets/PetsControllerTest.java"),
            lines({"package com.corvane.pets;", "", "import org.junit.jupiter.api.Test;", "", "",
                   "class PetsControllerTest {", "    @Test void testGetPetById() {",
                   "    // ADD YOUR CODE HERE", "}", "", "}"}));
}

TEST_F(SpringPluginTest, LaysOutPackagesWithSuffixesAndSharedRecords) {
  // The third argument sets the package name. The configuration adds the web and domain suffixes,
  // and Pet, used by both groups, goes to domain/shared/dto.
  SpringRun const result = run("layout.yaml", "layout_config.yaml", "com.example.petstore");
  ASSERT_FALSE(result.failed) << result.output;
  std::string const main = "out/src/main/java/com/example/petstore/";
  std::string const test = "out/src/test/java/com/example/petstore/";
  EXPECT_THAT(
      result.files(),
      ElementsAre(
          main + "Application.java", main + "domain/pets/PetsService.java",
          main + "domain/pets/PetsServiceImpl.java", main + "domain/shared/dto/Pet.java",
          main + "domain/store/StoreService.java", main + "domain/store/StoreServiceImpl.java",
          main + "web/pets/PetsController.java", main + "web/store/StoreController.java",
          test + "web/pets/PetsControllerTest.java", test + "web/store/StoreControllerTest.java"));
  // The web package differs from the domain package: the controller imports its service.
  EXPECT_THAT(result.read("src/main/java/com/example/petstore/web/pets/PetsController.java"),
              AllOf(HasSubstr("import com.example.petstore.domain.pets.PetsService;\n"),
                    HasSubstr("import com.example.petstore.domain.shared.dto.Pet;\n"),
                    HasSubstr("void handleCreatePet(@RequestBody(required=false) @NotNull Pet "
                              "body) {\n    this.service.createPet(body);\n}\n")));
  // The record's no-argument constructor passes a default for each component: a string, an integer
  // and an empty list, in component order.
  EXPECT_EQ(result.read("src/main/java/com/example/petstore/domain/shared/dto/Pet.java"),
            lines({"package com.example.petstore.domain.shared.dto;",
                   "",
                   "import com.fasterxml.jackson.annotation.JsonProperty;",
                   "import jakarta.validation.constraints.NotNull;",
                   "import jakarta.validation.constraints.Size;",
                   "import java.util.List;",
                   "",
                   "",
                   "public record Pet (",
                   "    @JsonProperty(value=\"first-name\")  @NotNull @Size(min = 1, max = 20) "
                   "String firstName,",
                   "    @JsonProperty(required=true)  @NotNull Integer id,",
                   "      @NotNull List<String> tags",
                   ") {",
                   "    public Pet() {",
                   "    this(\"Hello\"",
                   ", 42",
                   ", List.of()",
                   ");",
                   "}",
                   "}",
                   ""}));
}

TEST_F(SpringPluginTest, LeavesOutWhatTheConfigurationTurnsOff) {
  // The store group holds only a deprecated operation: skipped, the group is gone. No service
  // classes and no tests either; the controller still refers to the service interface.
  SpringRun const result = run("layout.yaml", "layout_skip.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  // No Impl, no test and no store files are written. Pet lies in shared/dto directly under the
  // base package.
  EXPECT_THAT(result.files(), ElementsAre("out/src/main/java/com/corvane/Application.java",
                                          "out/src/main/java/com/corvane/pets/PetsController.java",
                                          "out/src/main/java/com/corvane/pets/PetsService.java",
                                          "out/src/main/java/com/corvane/shared/dto/Pet.java"));
  EXPECT_THAT(result.read("src/main/java/com/corvane/pets/PetsController.java"),
              HasSubstr("    private final PetsService service;\n"));
}

// One document, an optional configuration file, and the messages its output must all contain.
struct ErrorCase {
  char const* document;
  char const* config;  // "" for none
  std::vector<char const*> messages;
};

class SpringPluginErrorTest : public SpringPluginTest,
                              public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SpringPluginErrorTest, PrintsTheIssuesAndWritesNothing) {
  auto const& [document, config, messages] = GetParam();
  // An empty config string means running without a configuration file.
  SpringRun const result =
      run(document, *config == '\0' ? std::nullopt : std::optional<std::string>(config));
  EXPECT_TRUE(result.failed);
  // A failed run writes no file at all, not even Application.java.
  EXPECT_THAT(result.files(), IsEmpty());
  // Each message is checked as a substring, so one output can satisfy several entries.
  for (char const* message : messages) EXPECT_THAT(result.output, HasSubstr(message));
}

// Test names are the case indexes 0, 1 and 2. In the third case, one method-name clash is reported
// once for each class that holds the method: service interface, service class, controller and
// controller test.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpringPluginErrorTest,
    ::testing::Values(
        // Grouped by tag, but no action-name source without a configuration file.
        ErrorCase{"pet_by_id.yaml",
                  "",
                  {"Service interface method for handling get '/pets/{petId}' could not be named",
                   "Controller method for handling get '/pets/{petId}' could not be named",
                   "Controller test method for handling get '/pets/{petId}' could not be named",
                   "The configuration's section \"/commands/generate/server_spring\" needs "
                   "\"action_naming\" to name and group the operations; docs/configuration.md "
                   "describes it under \"/commands/generate/server_spring\".\n"}},
        // A Spring section without grouping leaves every operation ungrouped.
        ErrorCase{"layout.yaml",
                  "by_id_ungrouped.yaml",
                  {"Operation get '/pets' could not be grouped",
                   "Operation post '/pets' could not be grouped",
                   "needs \"controller_grouping\" to name and group the operations;"}},
        ErrorCase{"clash.yaml",
                  "by_id.yaml",
                  {"More than one operation maps to the 'same' method in the service interface "
                   "'PetsService'",
                   "More than one operation maps to the 'same' method in the service class "
                   "'PetsServiceImpl'",
                   "More than one operation maps to the 'handleSame' method in the controller "
                   "'PetsController'",
                   "More than one operation maps to the 'testSame' method in the controller "
                   "'PetsControllerTest'"}}),
    [](auto const& paramInfo) { return std::to_string(paramInfo.index); });

// What is skipped leaves code that compiles: the project is written, and the skips are shown.
TEST_F(SpringPluginTest, MissingSchemasAreSkippedWithWarnings) {
  SpringRun const result = run("missing_schemas.yaml", "url_config.yaml");
  EXPECT_FALSE(result.failed) << result.output;
  EXPECT_THAT(result.files(), Not(IsEmpty()));
  // The messages are matched with their Warning label, as printed.
  for (char const* message : {"Warning Parameter 'q' has no schema defined, skipping",
                              "Warning Request body has no schema defined, skipping",
                              "Warning Response has no schema defined, skipping",
                              "Warning Schema has multiple Size annotations for multiple types, "
                              "skipping",
                              "Warning Request body has no application/json media type, skipping",
                              "Warning Response has no media type 'application/json', skipping"}) {
    EXPECT_THAT(result.output, HasSubstr(message));
  }
}

// Counts matches that may overlap, because each search starts one character after the last match;
// for example, "aa" in "aaa" counts 2.
std::size_t occurrences(std::string const& text, std::string const& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The controller, service interface and service class methods of an operation, and the schema
// visitor, all meet the same body, response and schemas: each finding is shown once.
TEST_F(SpringPluginTest, EachFindingIsShownOnce) {
  SpringRun const result = run("missing_schemas.yaml", "url_config.yaml");
  // The request-body message keeps its (POST /b) suffix, so it counts the warnings for that one
  // operation.
  for (char const* message :
       {"Parameter 'q' has no schema defined, skipping",
        "Request body has no schema defined, skipping", "Response has no schema defined, skipping",
        "Schema has multiple Size annotations for multiple types, skipping",
        "Request body has no application/json media type, skipping (POST /b)",
        "Response has no media type 'application/json', skipping"}) {
    EXPECT_EQ(occurrences(result.output, message), 1) << message << "\n" << result.output;
  }
}

// A content type with parameters or in other letter case is still "application/json": the body is
// an argument typed by its own record, and the response a shared record.
TEST_F(SpringPluginTest, JsonContentTypesWithParametersAreJson) {
  SpringRun const result = run("media_type_parameters.yaml", "by_id.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  // The body's record is named by the operation plus RequestDTO, while the response uses the
  // shared Pet record.
  EXPECT_THAT(result.read("src/main/java/com/corvane/pets/PetsController.java"),
              HasSubstr(" @NotNull Pet handleCreatePet(@RequestBody @NotNull CreatePetRequestDTO "
                        "body) {\n    return this.service.createPet(body);\n}\n"));
  EXPECT_THAT(result.read("src/main/java/com/corvane/pets/CreatePetRequestDTO.java"),
              HasSubstr("public record CreatePetRequestDTO ("));
  // The service implementation returns a new record built by its no-argument constructor.
  EXPECT_THAT(result.read("src/main/java/com/corvane/pets/PetsServiceImpl.java"),
              HasSubstr("public Pet createPet( @NotNull CreatePetRequestDTO body) {\n"
                        "return new Pet();}"));
  // Another subtype that ends in "+json" is not "application/json", and is said once.
  EXPECT_EQ(occurrences(result.output,
                        "Warning Request body has no application/json media type, "
                        "skipping (PUT /pets)"),
            1)
      << result.output;
  // No warning names POST /pets, because its content type counts as JSON.
  EXPECT_THAT(result.output, Not(HasSubstr("POST /pets")));
}

TEST_F(SpringPluginTest, InvalidCodegenNameEndsTheRun) {
  // The inner try checks the message and rethrows, so EXPECT_THROW still sees the runtime_error:
  // the run does not turn it into a failed result.
  EXPECT_THROW(
      {
        try {
          run("codegen_name.yaml", "url_config.yaml");
        } catch (std::runtime_error const& error) {
          EXPECT_STREQ(error.what(), "Invalid variable name");
          throw;
        }
      },
      std::runtime_error);
}

// HEAD, OPTIONS and TRACE have no mapping annotation of their own in Spring, so each is written as
// RequestMapping with a RequestMethod, and both classes are imported.
TEST_F(SpringPluginTest, MethodsWithoutMappingAnnotationsUseRequestMapping) {
  SpringRun const result = run("edge_cases.yaml", "edge_config.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  std::string const controller =
      result.read("src/main/java/com/corvane/thingsId/ThingsIdController.java");
  EXPECT_THAT(controller,
              AllOf(HasSubstr("import org.springframework.web.bind.annotation.RequestMapping;\n"),
                    HasSubstr("import org.springframework.web.bind.annotation.RequestMethod;\n"),
                    HasSubstr("@RequestMapping(value = \"/things/{id}\", method = "
                              "RequestMethod.HEAD)\n"),
                    HasSubstr("@RequestMapping(value = \"/things/{id}\", method = "
                              "RequestMethod.OPTIONS)\n"),
                    HasSubstr("@RequestMapping(value = \"/things/{id}\", method = "
                              "RequestMethod.TRACE)\n"),
                    Not(HasSubstr("OptionsMapping")), Not(HasSubstr("HeadMapping")),
                    Not(HasSubstr("TraceMapping"))));
}

// A YAML scalar has no position of its own, and the reader writes false as a schema with an empty
// "not": the warnings name the class that holds the map and stand where the map is written, and
// name the operation whose types met it.
TEST_F(SpringPluginTest, AdditionalPropertiesAreReportedAtTheirObjectsClass) {
  // Compared whole, with color codes. Each warning starts with a yellow escape and the line:column
  // where the map is written, padded to one width, and ends with a reset.
  SpringRun const result = run("additional_properties.yaml", "by_id.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  std::string const warning = "Warning Schemas with non-object type are not currently supported (";
  std::string const fallback = "). Falling back to Object (GET /things)\n\x1B[0m";
  EXPECT_EQ(result.output,
            "\x1B[33m18:17 " + warning +
                "com.corvane.things.ListThings200ResponseDTO.additionalProperties" + fallback +
                "\x1B[33m26:7  " + warning + "com.corvane.shared.dto.Thing.additionalProperties" +
                fallback + "\x1B[33m32:13 " + warning +
                "com.corvane.things.ListThings200ResponseDTO_2.additionalProperties" + fallback);
  // The classes the warnings name are written, one per object holding a map, with the second
  // inline one numbered _2.
  for (char const* named : {"things/ListThings200ResponseDTO", "shared/dto/Thing",
                            "things/ListThings200ResponseDTO_2"}) {
    EXPECT_TRUE(result.fs->exists("out/src/main/java/com/corvane/" + std::string(named) + ".java"))
        << named;
  }
}

TEST_F(SpringPluginTest, DocumentTextsAndNamesBecomeValidJava) {
  SpringRun const result = run("edge_cases.yaml", "edge_config.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  // Warnings do not stop the run but are shown.
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("Warning Schemas with multiple types are not currently supported "
                              "(com.corvane.thingsId.HeadThingRequestDTO_1)"),
                    HasSubstr("Warning Schemas with non-object type are not currently supported "
                              "(com.corvane.thingsId.HeadThingRequestDTO_1). Falling back to "
                              "Object")));
  // An inline object below the body's record gets the body's name and a number.
  EXPECT_THAT(result.read("src/main/java/com/corvane/thingsId/HeadThingRequestDTO.java"),
              AllOf(HasSubstr("  @NotNull HeadThingRequestDTO_1 nested\n"),
                    HasSubstr("  @NotNull Object either,"), HasSubstr("  Object anything,")));
  // The numbered nested record gets its own file beside the body's record.
  EXPECT_TRUE(
      result.fs->exists("out/src/main/java/com/corvane/thingsId/HeadThingRequestDTO_1.java"));
  std::string const controller =
      result.read("src/main/java/com/corvane/thingsId/ThingsIdController.java");
  // The pattern compiles to the text the document holds; a "body" parameter beside the body
  // argument is numbered.
  EXPECT_THAT(controller,
              HasSubstr("HeadThing200ResponseDTO handleHeadThing(@RequestBody @NotNull "
                        "HeadThingRequestDTO body, @PathVariable @NotNull "
                        "@Pattern(regexp = \"^\\\\d+\\\"\\\\u0041$\") String id, "
                        "@RequestParam(name=\"body\", required=false) @NotNull Integer body2) {\n"
                        "    return this.service.headThing(body, id, body2);"));
  // A response kept under the components is named by its key there.
  EXPECT_THAT(controller, AllOf(HasSubstr("import com.corvane.shared.dto.Thing;\n"),
                                HasSubstr(" @NotNull Thing handleOptionsThing()")));
  // Two untitled inline parameter objects of one operation get numbered records.
  EXPECT_THAT(controller,
              HasSubstr("(@RequestParam(required=false) @NotNull TraceThingParamDTO a, "
                        "@RequestParam(required=false) @NotNull TraceThingParamDTO2 b)"));
  // The second parameter record gets its own file as well.
  EXPECT_TRUE(result.fs->exists("out/src/main/java/com/corvane/thingsId/TraceThingParamDTO2.java"));
  // Keys that cannot stand as Java names get new component names, and JsonProperty keeps the JSON
  // key. +1 and -1 both give _1, so the second becomes _12; class becomes class1 and hashCode
  // becomes hashCode2.
  EXPECT_EQ(result.read("src/main/java/com/corvane/thingsId/HeadThing200ResponseDTO.java"),
            lines({"package com.corvane.thingsId;",
                   "",
                   "import com.fasterxml.jackson.annotation.JsonProperty;",
                   "import jakarta.validation.constraints.NotNull;",
                   "import java.util.List;",
                   "",
                   "",
                   "public record HeadThing200ResponseDTO (",
                   "    @JsonProperty(value=\"+1\")  @NotNull Integer _1,",
                   "    @JsonProperty(value=\"-1\")  @NotNull Integer _12,",
                   "    @JsonProperty(value=\"class\")  @NotNull Boolean class1,",
                   "      @NotNull List<List<String>> grid,",
                   "    @JsonProperty(value=\"hashCode\")  @NotNull String hashCode2,",
                   "      @NotNull List<Object> loose",
                   ") {",
                   "    public HeadThing200ResponseDTO() {",
                   "    this(42",
                   ", 42",
                   ", true",
                   ", List.of()",
                   ", \"Hello\"",
                   ", List.of()",
                   ");",
                   "}",
                   "}",
                   ""}));
}

TEST_F(SpringPluginTest, ARecordOfMoreComponentsThanAConstructorTakesIsLeftWithout) {
  // 255 properties against a limit of 254: the record is still written, without components, and a
  // warning explains why.
  SpringRun const result = run("wide_record.yaml", "edge_config.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  EXPECT_THAT(result.output,
              HasSubstr("Warning NamedType with 255 properties is more than a record can hold "
                        "(254), left without fields (com.corvane.wide.GetWide200ResponseDTO)"));
  EXPECT_THAT(result.read("src/main/java/com/corvane/wide/GetWide200ResponseDTO.java"),
              HasSubstr("public record GetWide200ResponseDTO () {"));
}

TEST_F(SpringPluginTest, NamesOfObjectAndOfTheJavaLibraryAreLeftFree) {
  SpringRun const result = run("object_names.yaml", "edge_config.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  // The length bound is clamped with a warning, and the @Size carries the clamped value.
  EXPECT_THAT(result.output, HasSubstr("Warning maxLength 3000000000 is beyond Integer.MAX_VALUE: "
                                       "@Size uses 2147483647"));
  EXPECT_THAT(result.read("src/main/java/com/corvane/pets/ListPets200ResponseDTO_1.java"),
              HasSubstr("@Size(max = 2147483647)"));
  // A record type whose name starts with "List" is no list.
  EXPECT_THAT(result.read("src/main/java/com/corvane/pets/ListPets200ResponseDTO.java"),
              HasSubstr("    this(new ListPets200ResponseDTO_1()"));
  // "wait" is a final method of Object.
  EXPECT_THAT(result.read("src/main/java/com/corvane/wait/WaitController.java"),
              HasSubstr("this.service.wait1()"));
}

// On a disk that ignores case one of two such files would replace the other, and a context that
// scans the packages would stop at two beans of one name.
TEST_F(SpringPluginTest, GroupsAndSchemasThatDifferOnlyInCaseGetFilesAndClassNamesOfTheirOwn) {
  // The data lies in the toolchain test folder; the relative path is joined under this target's
  // folder.
  SpringRun const result = run("../toolchain/case_twins.yaml", "../toolchain/examples.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  std::set<std::string> pathsIgnoringCase;
  // Inserting every path lower-cased into a set fails on the first path that equals another when
  // case is ignored.
  for (std::string const& file : result.files()) {
    EXPECT_TRUE(pathsIgnoringCase.insert(asciiToLower(file)).second) << file;
  }
  std::string const main = "out/src/main/java/com/corvane/";
  // pets2, petStore2, petstore3 and BCCEmailArchive2 show the numbering, and con_ the
  // reserved-name suffix. IsSupersetOf leaves the other files unchecked.
  EXPECT_THAT(
      result.files(),
      IsSupersetOf(
          {main + "web/pets/PetsController.java", main + "web/pets2/Pets2Controller.java",
           main + "web/petStore2/PetStore2Controller.java",
           main + "web/petstore3/Petstore3Controller.java", main + "domain/pets2/Pets2Service.java",
           main + "domain/pets2/Pets2ServiceImpl.java", main + "web/con_/ConController.java",
           main + "domain/shared/dto/AuxDTO.java", main + "domain/shared/dto/BccEmailArchive.java",
           main + "domain/shared/dto/BCCEmailArchive2.java"}));
  EXPECT_THAT(result.read("src/main/java/com/corvane/web/pets2/Pets2Controller.java"),
              AllOf(HasSubstr("import com.corvane.domain.pets2.Pets2Service;\n"),
                    HasSubstr("import com.corvane.domain.shared.dto.BCCEmailArchive2;\n"),
                    HasSubstr("class Pets2Controller {")));
}

// A DTO whose simple name is the class of the file that uses it, or the service the file names,
// is written by its qualified name there; elsewhere it is imported as usual.
TEST_F(SpringPluginTest, SchemasNamedLikeTheirGroupsClassesAreWrittenQualifiedWhereTheyMeet) {
  SpringRun const result = run("group_class_names.yaml", "by_id.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  std::string const pets = "src/main/java/com/corvane/pets/";
  struct Expected {
    std::string path;
    std::string text;
  };
  // The component schemas PetsService, PetsServiceImpl and PetsController share simple names with
  // the pets group's classes. In PetsService.java the interface's own name forces the DTO
  // PetsService to be qualified, while the DTO PetsController clashes with nothing there and is
  // imported.
  std::vector<Expected> const expected{
      {pets + "PetsService.java", "    com.corvane.shared.dto.PetsService listPets();\n"},
      {pets + "PetsService.java", "import com.corvane.shared.dto.PetsController;\n"},
      {pets + "PetsServiceImpl.java", "return new com.corvane.shared.dto.PetsService();}"},
      {pets + "PetsServiceImpl.java",
       "public com.corvane.shared.dto.PetsServiceImpl createPet( @NotNull PetsController body) {"},
      {pets + "PetsController.java", "    private final PetsService service;\n"},
      {pets + "PetsController.java",
       " @NotNull PetsServiceImpl handleCreatePet(@RequestBody @NotNull "
       "com.corvane.shared.dto.PetsController body) {"},
      {"src/main/java/com/corvane/store/StoreService.java",
       "import com.corvane.shared.dto.PetsService;\n"}};
  for (auto const& [path, text] : expected) {
    SCOPED_TRACE(path);
    EXPECT_THAT(result.read(path), HasSubstr(text));
  }
  // None of the group's own files imports the DTO PetsService, since each of them already uses
  // that simple name for the service.
  for (char const* file : {"PetsService.java", "PetsServiceImpl.java", "PetsController.java"}) {
    EXPECT_THAT(result.read(pets + file),
                Not(HasSubstr("import com.corvane.shared.dto.PetsService;")))
        << file;
  }
}

// A DTO named like an annotation or framework class that a file imports, and that class: whichever
// the file writes first keeps the simple name, the other is written qualified, annotations with
// their arguments. No file imports a class of its own name or two classes of one name.
TEST_F(SpringPluginTest, SchemasNamedLikeImportedClassesAreWrittenQualifiedWhereTheyMeet) {
  SpringRun const result = run("framework_class_names.yaml", "by_id.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  for (std::string const& path : result.files()) {
    SCOPED_TRACE(path);
    std::set<std::string> names{std::filesystem::path(path).stem().string()};
    std::istringstream text(result.fs->read(path));
    for (std::string line; std::getline(text, line);) {
      if (!line.starts_with("import ")) continue;
      EXPECT_TRUE(names.insert(line.substr(line.rfind('.') + 1)).second) << line;
    }
  }
  std::string const main = "src/main/java/com/corvane/";
  // The path parameter as written where DTOs have taken the annotations' simple names: every
  // annotation is qualified, together with its arguments.
  std::string const id =
      "@org.springframework.web.bind.annotation.PathVariable "
      "@jakarta.validation.constraints.NotNull"
      " @jakarta.validation.constraints.Size(min = 1, max = 5)"
      R"( @jakarta.validation.constraints.Pattern(regexp = "^[a-z]+$") String id))";
  struct Expected {
    std::string path;
    std::string text;
  };
  // FirstController writes the DTO PutMapping first for a cookie parameter, so the PutMapping
  // annotation is qualified. In LaterController the annotations come first and keep their simple
  // names, so the DTO RequestHeader is qualified.
  std::vector<Expected> const expected{
      {main + "first/FirstController.java", "(@CookieValue(required=false) PutMapping c1, "},
      {main + "first/FirstController.java",
       "@org.springframework.web.bind.annotation.PutMapping(\"/first/{id}\")\n"
       "void handlePutFirst(" +
           id},
      {main + "first/FirstController.java",
       R"(@org.springframework.web.bind.annotation.RequestMapping(value = "/first/{id}", )"
       "method = org.springframework.web.bind.annotation.RequestMethod.OPTIONS)\n"},
      {main + "second/SecondController.java",
       "@org.springframework.web.bind.annotation.GetMapping(\"/second/{id}\")\n"},
      {main + "later/LaterController.java",
       "@RequestMapping(value = \"/later/{id}\", method = RequestMethod.OPTIONS)\n"
       "void handleOptionsLater(@PathVariable @NotNull @Size(min = 1, max = 5)"},
      {main + "later/LaterController.java",
       "@RequestHeader(required=false) com.corvane.shared.dto.RequestHeader h10, "},
      {main + "later/LaterService.java", " com.corvane.shared.dto.Size h14, "},
      {main + "shared/dto/Size.java",
       "      @NotNull @jakarta.validation.constraints.Size(max = 3) String s\n"},
      {main + "shared/dto/JsonProperty.java",
       "    @com.fasterxml.jackson.annotation.JsonProperty(required=true)  String id\n"},
      {main + "shared/dto/Early.java",
       R"(    @com.fasterxml.jackson.annotation.JsonProperty(value="e-e")  )"
       "@jakarta.validation.constraints.NotNull @jakarta.validation.constraints.Size(min = 2)"},
      {main + "shared/dto/Late.java",
       "      com.corvane.shared.dto.Size c,\n"
       "      com.corvane.shared.dto.JsonProperty d,\n"},
      {main + "shared/dto/Late.java", ", new com.corvane.shared.dto.Pattern()\n"}};
  for (auto const& [path, text] : expected) {
    SCOPED_TRACE(path);
    EXPECT_THAT(result.read(path), HasSubstr(text));
  }
}

// A document whose component schemas S0 ... S<links> each hold a reference to the next in the way
// `link` writes it, the last one a string; its one operation responds with S0.
std::string chainDocument(std::function<std::string(std::string const&)> const& link, int links) {
  // Written as a file because run reads its input from a path. The stream closes when the function
  // returns, before the caller reads the file.
  std::filesystem::path const path = test_support::testFolder() / "chain.json";
  std::ofstream file(path);
  file
      << R"({"openapi": "3.0.3", "info": {"title": "t", "version": "1"}, "paths": {"/a": {)"
      << R"("get": {"operationId": "getA", "responses": {"200": {"description": "ok", )"
      << R"("content": {"application/json": {"schema": {"$ref": "#/components/schemas/S0"}}}}}}}},)"
      << R"( "components": {"schemas": {)";
  // For links 2 this writes S0 and S1, referring to S1 and S2, and then S2 as the string.
  for (int i = 0; i < links; ++i) {
    file << "\"S" << i
         << "\": " << link(R"({"$ref": "#/components/schemas/S)" + std::to_string(i + 1) + "\"}")
         << ", ";
  }
  file << "\"S" << links << R"(": {"type": "string"}}}})";
  return path.string();
}

// Each link is an array whose items are the next schema, adding one List level per link.
std::string itemsLink(std::string const& next) {
  return R"({"type": "array", "items": )" + next + "}";
}

// Each link is an allOf with one entry; allOf entries count toward the nesting depth.
std::string allOfLink(std::string const& next) { return R"({"allOf": [)" + next + "]}"; }

// anyOf is not among the parts whose depth is counted, so this chain adds no nesting.
std::string anyOfLink(std::string const& next) { return R"({"anyOf": [)" + next + "]}"; }

// not is not among the parts whose depth is counted either.
std::string notLink(std::string const& next) { return R"({"not": )" + next + "}"; }

// Joins times copies of text; builds the expected nested type.
std::string repeated(std::string const& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// As deep as the limit, the list type nests in full.
TEST_F(SpringPluginTest, ListTypesNestAsDeepAsTheLimit) {
  // 1000 links give S0 exactly the limit's number of levels, which check lets pass, so the return
  // type is 1000 nested List types around String.
  SpringRun const result = run(chainDocument(itemsLink, 1000), "url_config.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  // AService.java holds the service interface of group a, named from the path /a.
  EXPECT_THAT(result.read("src/main/java/com/corvane/a/AService.java"),
              HasSubstr(repeated("List<", 1000) + "String" + repeated(">", 1000) + " getA("));
}

struct ChainCase {
  char const* name;
  std::string (*link)(std::string const&);
  int links;
};

class SpringChainTest : public SpringPluginTest, public ::testing::WithParamInterface<ChainCase> {};

// One level deeper than the limit, and the run stops before anything is written, naming the
// schema past the limit. Every "allOf" entry is followed for the annotations: a chain of them
// used to take a recursion as deep as the chain.
TEST_P(SpringChainTest, StopsPastTheNestingLimitWritingNothing) {
  // Built per parameter: 1001 array links or 100000 allOf links, both past the limit.
  std::string const document = chainDocument(GetParam().link, GetParam().links);
  try {
    run(document, "url_config.yaml");
    ADD_FAILURE() << "the run did not stop";
  } catch (std::runtime_error const& error) {
    // Either way the error names the document and S1001, the first schema past the limit counted
    // from S0.
    EXPECT_THAT(error.what(),
                HasSubstr(document + ": Schema /components/schemas/S1001 is nested more than "
                                     "1000 levels deep, references counted at (1, "));
  }
  // run threw before returning a SpringRun, so the file system is reached through the context,
  // which still owns it.
  EXPECT_THAT(dynamic_cast<MemoryFileSystem*>(generator_.context().fs())->files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chains, SpringChainTest,
                         ::testing::Values(ChainCase{"Items", &itemsLink, 1001},
                                           ChainCase{"AllOf", &allOfLink, 100'000}),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

class SpringLongChainTest : public SpringPluginTest,
                            public ::testing::WithParamInterface<ChainCase> {};

// Where the types do not nest, a chain is walked to its end however long: the walk keeps its way
// in memory, not on the call stack, which a chain this long would overflow.
TEST_P(SpringLongChainTest, GivesItsResult) {
  // With 150000 links the walk still finishes, and the response type comes out as Object.
  SpringRun const result = run(chainDocument(GetParam().link, GetParam().links), "url_config.yaml");
  ASSERT_FALSE(result.failed) << result.output;
  EXPECT_THAT(result.read("src/main/java/com/corvane/a/AService.java"), HasSubstr("Object getA("));
}

INSTANTIATE_TEST_SUITE_P(Chains, SpringLongChainTest,
                         ::testing::Values(ChainCase{"AnyOf", &anyOfLink, 150'000},
                                           ChainCase{"Not", &notLink, 150'000}),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
