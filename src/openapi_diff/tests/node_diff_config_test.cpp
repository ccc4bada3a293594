/*
 * Checks NodeDiffConfig's packed options through forType. answers lists, for each looked-up change
 * type and each flag state, the option number as a digit, so a setter's effect reads as groups of
 * three digits. Other cases check that the item fields serve key and element changes alike, that
 * the packed word uses no more than 36 bits, that each option maps to its severity, and that
 * looking up a self type aborts.
 */
#include "node_diff_config.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace corvane::openapi_diff {
namespace {

using Option = NodeDiffConfig::Option;
using Field = NodeDiffConfig::Field;

// The order here fixes the order of the groups in every expected answers string.
constexpr ChangeType kLookedUpTypes[] = {
    ChangeType::property_added,  ChangeType::property_removed,  ChangeType::property_modified,
    ChangeType::key_added,       ChangeType::key_removed,       ChangeType::key_modified,
    ChangeType::element_added,   ChangeType::element_removed,   ChangeType::element_modified,
    ChangeType::extension_added, ChangeType::extension_removed, ChangeType::extension_modified};

// The options for every looked-up type under every flag, as digits: one group of three (no
// flag, true, false) per type in kLookedUpTypes order.
std::string answers(NodeDiffConfig const& config) {
  std::string result;
  for (ChangeType type : kLookedUpTypes) {
    for (std::optional<bool> flag :
         {std::optional<bool>(), std::optional<bool>(true), std::optional<bool>(false)})
      result += static_cast<char>('0' + static_cast<int>(config.forType(type, flag)));
    result += ' ';
  }
  return result;
}

TEST(NodeDiffConfig, DefaultWordJudgesEverythingNone) {
  EXPECT_EQ(answers(NodeDiffConfig()), "000 000 000 000 000 000 000 000 000 000 000 000 ");
  EXPECT_EQ(NodeDiffConfig().bits(), 0U);
}

TEST(NodeDiffConfig, OneOptionSetterCoversTheFlagsOfItsKindOnly) {
  NodeDiffConfig config;
  // Only property_modified and extension_modified change; key and element modifications are left
  // alone.
  config.setForModified(Option::breaking);
  //                         padd pdel pmod kadd kdel kmod eadd edel emod xadd xdel xmod
  EXPECT_EQ(answers(config), "000 000 333 000 000 000 000 000 000 000 000 333 ");
}

TEST(NodeDiffConfig, ConditionalSetterChoosesByTheValue) {
  struct Row {
    char const* name;
    bool value;
    char const* expected;
  };
  Row const rows[] = {
      {"IfTrue", true, "000 000 232 000 000 000 000 000 000 000 000 222 "},
      {"IfFalse", false, "000 000 223 000 000 000 000 000 000 000 000 222 "},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    NodeDiffConfig config;
    // The value picks which flag gets the first option; the other flag and no flag get the second,
    // and extensions get the second throughout. Traced for IfTrue: flag true gives 3, the rest 2.
    config.setForModified(row.value, Option::breaking, Option::non_breaking);
    EXPECT_EQ(answers(config), row.expected);
  }
}

TEST(NodeDiffConfig, SettersLeaveOtherKindsAlone) {
  NodeDiffConfig config;
  config.setForModified(true, Option::breaking, Option::non_functional);
  config.setForAdded(Option::nested);
  config.setForRemoved(false, Option::non_breaking, Option::breaking);
  // Traced: nested fills padd and xadd with 4. Removed with value false gives pdel 3 3 2, since
  // flag false takes non_breaking, and xdel 3 3 3. Modified with value true gives pmod 1 3 1 and
  // xmod 1 1 1.
  EXPECT_EQ(answers(config), "444 332 131 000 000 000 000 000 000 444 333 111 ");
  config.setForRemoved(Option::none);
  // Resetting removed clears pdel and xdel to 000 and leaves every other group as it was.
  EXPECT_EQ(answers(config), "444 000 131 000 000 000 000 000 000 444 000 111 ");
}

TEST(NodeDiffConfig, ItemFieldsServeKeyAndElementChangesAlike) {
  NodeDiffConfig config;
  config.set(Field::itemAdded, Option::breaking);
  config.set(Field::itemRemoved, Option::breaking);
  config.set(Field::itemModified, Option::breaking);
  // The three item fields set the key and element groups for every flag, and leave the property
  // and extension groups untouched.
  EXPECT_EQ(answers(config), "000 000 000 333 333 333 333 333 333 000 000 000 ");
  // Twelve 3-bit fields: the upper 28 bits stay clear.
  config.setForAdded(Option::nested);
  config.setForRemoved(Option::nested);
  config.setForModified(Option::nested);
  EXPECT_EQ(config.bits() >> 36, 0U);
}

TEST(NodeDiffConfig, OptionsMapToTheSeverityOfTheSameNumber) {
  EXPECT_EQ(nodeDiffConfigOptionToSeverity(Option::none), ChangeSeverity::none);
  EXPECT_EQ(nodeDiffConfigOptionToSeverity(Option::non_functional), ChangeSeverity::non_functional);
  EXPECT_EQ(nodeDiffConfigOptionToSeverity(Option::non_breaking), ChangeSeverity::non_breaking);
  EXPECT_EQ(nodeDiffConfigOptionToSeverity(Option::breaking), ChangeSeverity::breaking);
}

TEST(NodeDiffConfigDeathTest, SelfTypesAreNotLookedUp) {
  // The death message is matched against the source path shown in the failed check.
  EXPECT_DEATH(NodeDiffConfig().forType(ChangeType::added, std::nullopt),
               "src/openapi_diff/src/node_diff_config");
}

}  // namespace
}  // namespace corvane::openapi_diff
