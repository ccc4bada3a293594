/*
 * Tests the Spring target's Configuration: its defaults, the keys fromJV reads from a JSON
 * section, and the errors it raises for a bad grouping, a wrong value kind or an invalid package
 * name. Sections are parsed from inline JSON text with jv::readString. Each error case runs on a
 * fresh Configuration, so earlier reads do not mix in. A last test checks that the Context reads
 * action_naming through its own fromJV.
 */
#include "configuration.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "context.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_generator/config_error.h"

namespace corvane::openapi_generator::server_spring {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The returned document owns the nodes, so it must outlive any root() handed to fromJV.
std::unique_ptr<jv::JVDoc> json(std::string const& text) {
  return jv::readString(text, FileFormat::JSON);
}

TEST(SpringConfiguration, DefaultsAndKeys) {
  Configuration configuration;
  EXPECT_EQ(configuration.packageName(), "com.corvane");
  EXPECT_EQ(configuration.packageVersion(), "0.1.0");
  EXPECT_TRUE(configuration.generateServiceClasses());
  EXPECT_TRUE(configuration.generateControllerTests());
  EXPECT_THAT(configuration.controllerGroupCriteria(), IsEmpty());

  // The "unknown" key shows that a key fromJV does not know is passed over without an error.
  auto const doc = json(R"({"package_name": "org.acme", "web_package_name_suffix": "web.v1",
      "skip_deprecated": true, "skip_disabled": true, "domain_package_name_suffix": "core",
      "service_classes": false, "controller_tests": false,
      "controller_grouping": ["extension", "tag"], "unknown": 1})");
  configuration.fromJV(doc->root());
  EXPECT_EQ(configuration.packageName(), "org.acme");
  EXPECT_EQ(configuration.webPackageNameSuffix(), "web.v1");
  EXPECT_EQ(configuration.domainPackageNameSuffix(), "core");
  EXPECT_TRUE(configuration.skipDeprecatedOperations());
  EXPECT_TRUE(configuration.skipDisabledOperations());
  EXPECT_FALSE(configuration.generateServiceClasses());
  EXPECT_FALSE(configuration.generateControllerTests());
  EXPECT_THAT(configuration.controllerGroupCriteria(),
              ElementsAre(GroupingCriterium::Extension, GroupingCriterium::Tag));

  // A second fromJV replaces the grouping list rather than adding to it. A single string is read
  // as a one-element list, and an empty array clears the list.
  configuration.fromJV(json(R"({"controller_grouping": "url"})")->root());
  EXPECT_THAT(configuration.controllerGroupCriteria(), ElementsAre(GroupingCriterium::Url));
  configuration.fromJV(json(R"({"controller_grouping": []})")->root());
  EXPECT_THAT(configuration.controllerGroupCriteria(), IsEmpty());
  // With the list emptied, index 0 is out of range.
  EXPECT_THROW(configuration.controllerGroupCriteriumAt(0), std::out_of_range);
}

TEST(SpringConfiguration, GroupingErrorsNameTheBadValue) {
  struct Case {
    char const* section;
    char const* message;
    char const* pointer;  // of the value the error is about
  };
  // error.node must be set and its pointer must lead to the offending value: the second "tag" or
  // the number 1 is /controller_grouping/1, while a wrong whole value is /controller_grouping
  // itself.
  for (auto const& [section, message, pointer] : std::vector<Case>{
           {R"({"controller_grouping": ["tag", "tag"]})", "Element already exists",
            "/controller_grouping/1"},
           {R"({"controller_grouping": ["tag", 1]})", "Unexpected index", "/controller_grouping/1"},
           {R"({"controller_grouping": "module"})", "Unknown grouping criterium: module",
            "/controller_grouping"},
           {R"({"controller_grouping": true})", "controller_grouping must be a string or an array",
            "/controller_grouping"}}) {
    auto const doc = json(section);
    Configuration configuration;
    try {
      configuration.fromJV(doc->root());
      // Reached only if fromJV returned without throwing.
      ADD_FAILURE() << section;
    } catch (ConfigError const& error) {
      EXPECT_STREQ(error.what(), message) << section;
      ASSERT_NE(error.node, nullptr);
      EXPECT_EQ(error.node->pointer(), pointer) << section;
    }
  }
}

TEST(SpringConfiguration, KindAndNameErrors) {
  struct Case {
    char const* section;
    char const* message;
  };
  // Caught as std::exception, so only the message is checked. An uppercase segment and an empty
  // segment both make a package name invalid, and a section that is a string rather than an object
  // fails with "Unexpected index".
  for (auto const& [section, message] : std::vector<Case>{
           {R"({"service_classes": "yes"})", "A boolean value is expected for 'service_classes'."},
           {R"({"package_name": 1})", "A string value is expected for 'package_name'."},
           {R"({"web_package_name_suffix": "Web"})", "Invalid package name: 'Web'"},
           {R"({"package_name": "com..x"})", "Invalid package name: 'com..x'"},
           {R"("a section that is no object")", "Unexpected index"}}) {
    auto const doc = json(section);
    Configuration configuration;
    try {
      configuration.fromJV(doc->root());
      ADD_FAILURE() << section;
    } catch (std::exception const& error) {
      EXPECT_STREQ(error.what(), message) << section;
    }
  }
  Configuration configuration;
  // Adding the same criterium twice also throws when called directly, without a document.
  configuration.addControllerGroupCriterium(GroupingCriterium::Tag);
  EXPECT_THROW(configuration.addControllerGroupCriterium(GroupingCriterium::Tag),
               std::runtime_error);
}

TEST(SpringConfiguration, ActionNamingIsReadByTheContext) {
  Context context;
  auto const doc = json(R"({"action_naming": ["extension", "id"], "controller_grouping": "tag"})");
  context.fromJV(doc->root());
  // The sources keep the order the document lists them in.
  EXPECT_THAT(context.actionNamer().sources(),
              ElementsAre(ActionNameSource::Extension, ActionNameSource::Id));
  // A repeated source is rejected as a ConfigError, read here by a fresh Context.
  auto const bad = json(R"({"action_naming": ["id", "id"]})");
  Context other;
  EXPECT_THROW(other.fromJV(bad->root()), ConfigError);
}

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
