// Names of one kind stay distinct in every form the caller makes of them, and each keeps the form
// it was first given.

#include "corvane/openapi_generator/unique_names.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/foundation/naming_convention.h"

namespace corvane::openapi_generator {
namespace {

// One call to assign: the original name, the form the caller made of it, and the name expected
// back.
struct Assignment {
  char const* original;
  char const* mapped;
  char const* expected;
};

// kebabForm adds toKebabCase as a derived form whose collisions also count. use defaults to
// identifiers, where names that differ only in case stay apart.
struct SequenceCase {
  char const* name;
  bool kebabForm;
  std::vector<Assignment> assignments;
  UniqueNames::Use use = UniqueNames::Use::Identifiers;
};

constexpr UniqueNames::Use kFileNames = UniqueNames::Use::FileNames;

// In SuffixSkipsANameTakenBefore, A_2 is taken first, b gets A, and c's A collides, skips the
// taken A_2 and gets A_3. Six colliding underscores get "_2" appended. For file names case is
// ignored, and device stems count as taken, so even the first CON becomes CON_2 while Com0 and
// console do not.
SequenceCase const kSequenceCases[] = {
    {"DistinctNamesStayAsMapped",
     false,
     {{"getPet", "GetPet", "GetPet"}, {"list", "List", "List"}}},
    {"LaterCollisionsCountUp",
     false,
     {{"DataArray", "DataArray", "DataArray"},
      {"dataArray", "DataArray", "DataArray_2"},
      {"Data-Array", "DataArray", "DataArray_3"}}},
    {"SuffixSkipsANameTakenBefore",
     false,
     {{"a", "A_2", "A_2"}, {"b", "A", "A"}, {"c", "A", "A_3"}}},
    {"EmptyBecomesHexOfTheOriginalBytes",
     false,
     {{"\xe6\x97\xa5\xe6\x9c\xac", "", "xe697a5e69cac"}, {"\xe4\xb8\xad", "", "xe4b8ad"}}},
    {"EmptyOriginalGivesX", false, {{"", "", "x"}, {"", "", "x_2"}}},
    {"EqualByteLengthsStayApart",
     false,
     {{"\xe8\x8e\xb7\xe5\x8f\x96", "______", "______"},
      {"\xe5\x88\xa0\xe9\x99\xa4", "______", "_______2"}}},
    {"DerivedFormsCollideToo",
     true,
     {{"GetPet", "GetPet", "GetPet"}, {"Get_Pet", "Get_Pet", "Get_Pet_2"}}},
    {"EmptyDerivedFormGivesHex", true, {{"\xe6\x97\xa5", "___", "xe697a5"}}},
    {"WithoutTheDerivedFormItsCollisionsDoNotCount",
     false,
     {{"GetPet", "GetPet", "GetPet"}, {"Get_Pet", "Get_Pet", "Get_Pet"}}},
    {"IdentifiersThatDifferOnlyInCaseStayAsMapped",
     false,
     {{"userGetOauth2Application", "UserGetOauth2Application", "UserGetOauth2Application"},
      {"userGetOAuth2Application", "UserGetOAuth2Application", "UserGetOAuth2Application"},
      {"con", "con", "con"}}},
    {"FileNamesThatDifferOnlyInCaseCountUp",
     false,
     {{"userGetOauth2Application", "UserGetOauth2Application", "UserGetOauth2Application"},
      {"userGetOAuth2Application", "UserGetOAuth2Application", "UserGetOAuth2Application_2"},
      {"BCCEmailArchive", "BCCEmailArchive", "BCCEmailArchive"},
      {"BccEmailArchive", "BccEmailArchive", "BccEmailArchive_2"}},
     kFileNames},
    {"FileNameSuffixSkipsANameTakenInAnotherCase",
     false,
     {{"a", "A_2", "A_2"}, {"b", "a", "a"}, {"c", "A", "A_3"}},
     kFileNames},
    {"DeviceFileNamesCountUp",
     false,
     {{"CON", "CON", "CON_2"},
      {"aux", "aux", "aux_2"},
      {"Com1", "Com1", "Com1_2"},
      {"lpt9", "lpt9", "lpt9_2"},
      {"Com0", "Com0", "Com0"},
      {"console", "console", "console"}},
     kFileNames},
    {"DerivedFormThatIsADeviceCountsUp", true, {{"nul", "Nul_", "Nul__2"}}, kFileNames},
};

class UniqueNamesTest : public ::testing::TestWithParam<SequenceCase> {};

// One UniqueNames serves the whole row, because each expected result depends on the names assigned
// before it.
TEST_P(UniqueNamesTest, AssignsInOrder) {
  std::vector<UniqueNames::DerivedForm> forms;
  if (GetParam().kebabForm) forms.emplace_back(&toKebabCase);
  UniqueNames names(std::move(forms), GetParam().use);
  for (Assignment const& row : GetParam().assignments) {
    SCOPED_TRACE(row.original);
    // assign returns the distinct name and reserves it, so later calls in the row collide with it.
    EXPECT_EQ(names.assign(row.original, row.mapped), row.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, UniqueNamesTest, ::testing::ValuesIn(kSequenceCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

struct DeviceCase {
  char const* name;
  bool device;
};

constexpr DeviceCase kDeviceCases[] = {
    {"CON", true},     {"con", true},    {"Con.astro", true}, {"nul.module.ts", true},
    {"PRN", true},     {"aUx.", true},   {"COM1", true},      {"lpt9.java", true},
    {"COM0", false},   {"COM10", false}, {"LPT", false},      {"console", false},
    {"icon", false},   {"con_", false},  {".con", false},     {"", false},
    {"com1_2", false}, {"x.nul", false},
};

TEST(DeviceFileNames, AreTheReservedStemsInAnyCase) {
  for (DeviceCase const& row : kDeviceCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isDeviceFileName(row.name), row.device);
  }
}

}  // namespace
}  // namespace corvane::openapi_generator
