#include "type_info_map.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/code_morph_java/annotation.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;

namespace constraints = code_morph::java::jakarta::constraints;

// Schemas stand only as keys here; the map never reads them.
openapi::Schema const* schemaAt(std::uintptr_t address) {
  return reinterpret_cast<openapi::Schema const*>(address);
}

// The type text with every class by its simple name.
std::string javaTypeText(TypeInfo const& info) {
  return server_spring::javaTypeText(
      info, [](std::string const& qname) { return code_morph::java::classNameFromQName(qname); });
}

// The annotations' texts, each preceded by one space.
std::string joinedTexts(ValidationAnnotations const& annotations) {
  std::string text;
  for (auto const& annotation : annotations) text += " " + annotation.text;
  return text;
}

// The classes the type text names, in writing order, repeats included.
std::vector<std::string> typeClasses(TypeInfo const& info) {
  std::vector<std::string> classes;
  server_spring::javaTypeText(info, [&classes](std::string const& qname) {
    classes.push_back(qname);
    return qname;
  });
  return classes;
}

TEST(SpringTypeInfoMap, ArraysWaitForTheirElementsAndKeepNestedTypes) {
  TypeInfoMap map;
  auto const* strings = schemaAt(0x10);
  auto const* list = schemaAt(0x20);
  auto const* grid = schemaAt(0x30);
  // Outer array first, then the inner one, then the element: they resolve inside out.
  map.addArray(grid, list, "Grid", {constraints::NOT_NULL});
  map.addArray(list, strings, "List", {});
  EXPECT_EQ(map.pendingCount(), 2u);
  map.add(strings, "String", nullptr, {{"@Size(max = 5)", constraints::SIZE.import}});
  EXPECT_EQ(map.pendingCount(), 0u);
  TypeInfo const* const listInfo = map.find(list);
  ASSERT_NE(listInfo, nullptr);
  EXPECT_EQ(listInfo->typeArgument, "String");
  EXPECT_EQ(joinedTexts(listInfo->itemAnnotations), " @Size(max = 5)");
  EXPECT_EQ(javaTypeText(*listInfo), "List<String>");
  TypeInfo const* const gridInfo = map.find(grid);
  ASSERT_NE(gridInfo, nullptr);
  EXPECT_EQ(gridInfo->typeArgument, "java.util.List");
  EXPECT_EQ(javaTypeText(*gridInfo), "List<List<String>>");
  EXPECT_EQ(joinedTexts(gridInfo->annotations), " @NotNull");
  // What a file needs to write the type; repeats are harmless, the file keeps each import once.
  EXPECT_THAT(typeClasses(*gridInfo),
              AllOf(Contains("java.util.List"), Each(AnyOf("java.util.List", "String"))));
}

TEST(SpringTypeInfoMap, ArraysOfTypedOrMissingItems) {
  TypeInfoMap map;
  auto const* pet = schemaAt(0x10);
  map.add(pet, "com.x.dto.Pet", nullptr, {});
  map.addArray(schemaAt(0x20), pet, "Pets", {});
  EXPECT_EQ(javaTypeText(*map.find(schemaAt(0x20))), "List<Pet>");
  map.addArray(schemaAt(0x30), nullptr, "Loose", {});
  EXPECT_EQ(javaTypeText(*map.find(schemaAt(0x30))), "List<Object>");
  EXPECT_EQ(map.find(schemaAt(0x40)), nullptr);
}

TEST(SpringTypeInfoMap, ReportsArraysThatNeverResolve) {
  TypeInfoMap map;
  map.addArray(schemaAt(0x20), schemaAt(0x10), "com.x.A", {});
  map.addArray(schemaAt(0x20), schemaAt(0x10), "com.x.A", {});
  ::testing::internal::CaptureStdout();
  map.checkUnresolved();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Some of array schemas were not resolved (2).\n  - com.x.A\n  - com.x.A\n");
  map.add(schemaAt(0x10), "Integer", nullptr, {});
  ::testing::internal::CaptureStdout();
  map.checkUnresolved();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(javaTypeText(*map.find(schemaAt(0x20))), "List<Integer>");
}

// An array typed on arrival, its items typed already, does not type at once the arrays that wait
// for it: they wait for the next entry recorded.
TEST(SpringTypeInfoMap, ArraysWaitingForAnArrayTypedOnArrivalResolveAtTheNextEntry) {
  TypeInfoMap map;
  auto const* strings = schemaAt(0x10);
  auto const* list = schemaAt(0x20);
  auto const* grid = schemaAt(0x30);
  map.addArray(grid, list, "Grid", {});
  map.add(strings, "String", nullptr, {});
  map.addArray(list, strings, "List", {});
  EXPECT_EQ(map.pendingCount(), 1u);
  EXPECT_EQ(map.find(grid), nullptr);
  map.add(schemaAt(0x40), "Integer", nullptr, {});
  EXPECT_EQ(map.pendingCount(), 0u);
  ASSERT_NE(map.find(grid), nullptr);
  EXPECT_EQ(javaTypeText(*map.find(grid)), "List<List<String>>");
}

// Each array of a long chain waits for the next; one entry at the end types them all.
TEST(SpringTypeInfoMap, AChainOfArraysResolvesFromItsEnd) {
  TypeInfoMap map;
  constexpr std::uintptr_t kLinks = 2000;
  for (std::uintptr_t link = 1; link <= kLinks; ++link) {
    map.addArray(schemaAt(link * 16), schemaAt((link + 1) * 16), "A", {});
  }
  map.add(schemaAt((kLinks + 1) * 16), "String", nullptr, {});
  EXPECT_EQ(map.pendingCount(), 0u);
  std::string expected;
  for (std::uintptr_t link = 0; link < kLinks; ++link) expected += "List<";
  expected += "String" + std::string(kLinks, '>');
  EXPECT_EQ(javaTypeText(*map.find(schemaAt(16))), expected);
  EXPECT_EQ(typeClasses(*map.find(schemaAt(16))).size(), kLinks + 1);
}

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
