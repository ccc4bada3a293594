// Content types compared as media types: parameters, blanks and letter case do not change the
// media type a content map holds.

#include "corvane/openapi/media_type_name.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/openapi/media_type.h"

namespace corvane::openapi {
namespace {

// One mediaTypeEssence case. name labels the instantiated test, essence is the expected lowercased
// type and subtype, and json says whether isJsonMediaType accepts the content type.
struct EssenceCase {
  char const* name;
  std::string_view contentType;
  std::string_view essence;
  bool json;
};

// A +json structured suffix counts as JSON, but application/jsonl does not, so the subtype is
// matched whole and not as a prefix. Empty input gives an empty essence and is not JSON.
constexpr EssenceCase kEssenceCases[] = {
    {"Plain", "application/json", "application/json", true},
    {"ParametersDropped", "application/json; charset=utf-8", "application/json", true},
    {"BlanksAroundTypeAndParameters", " \tapplication/json ;charset=utf-8", "application/json",
     true},
    {"UpperCase", "Application/JSON; Charset=UTF-8", "application/json", true},
    {"StructuredSuffixIsJson", "application/problem+json; charset=utf-8",
     "application/problem+json", true},
    {"LongerSubtypeIsAnother", "application/jsonl", "application/jsonl", false},
    {"OtherType", "text/plain; charset=utf-8", "text/plain", false},
    {"Empty", "", "", false},
};

class MediaTypeEssenceTest : public ::testing::TestWithParam<EssenceCase> {};

TEST_P(MediaTypeEssenceTest, IsTypeAndSubtypeInLowerCase) {
  EXPECT_EQ(mediaTypeEssence(GetParam().contentType), GetParam().essence);
  EXPECT_EQ(isJsonMediaType(GetParam().contentType), GetParam().json);
}

// Each case name becomes the test name, so names must be unique and valid as test identifiers.
INSTANTIATE_TEST_SUITE_P(ContentTypes, MediaTypeEssenceTest, ::testing::ValuesIn(kEssenceCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// One findMediaTypeEntry case. The content types become keys of a ContentMap, and found is the key
// expected when looking up application/json, or nullopt when nothing matches.
struct FindCase {
  char const* name;
  std::vector<char const*> contentTypes;
  std::optional<std::string> found;  // the content type of the entry found
};

// An exact key wins even when twins sort before it. With no exact key, the first twin in key order
// wins: after "application/json;" the blank sorts before 'c', so the utf-8 key precedes the utf-16
// one.
FindCase const kFindCases[] = {
    {"ParametersIgnored", {"application/json; charset=utf-8"}, "application/json; charset=utf-8"},
    {"LetterCaseIgnored", {"Application/JSON", "text/plain"}, "Application/JSON"},
    {"ExactKeyBeforeTwinsThatSortFirst",
     {"Application/JSON", "application/json; charset=utf-8", "application/json"},
     "application/json"},
    {"FirstTwinInKeyOrder",
     {"application/json;charset=utf-16", "application/json; charset=utf-8"},
     "application/json; charset=utf-8"},
    {"StructuredSuffixIsAnotherType",
     {"application/problem+json", "application/xml"},
     std::nullopt},
    {"LongerSubtypeIsAnotherType", {"application/jsonl"}, std::nullopt},
    {"NoContent", {}, std::nullopt},
};

class FindMediaTypeTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindMediaTypeTest, FindsTheEntryOfTheEssence) {
  ContentMap content;
  for (char const* contentType : GetParam().contentTypes) {
    content.emplace(contentType, std::make_unique<MediaType>(nullptr));
  }
  // The lookup answers the map entry itself, so the test can check which key matched and not just
  // the MediaType.
  ContentMap::value_type const* const entry = findMediaTypeEntry(content, "application/json");
  if (!GetParam().found) {
    EXPECT_EQ(entry, nullptr);
    return;
  }
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->first, *GetParam().found);
}

// Case names again become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(ContentMaps, FindMediaTypeTest, ::testing::ValuesIn(kFindCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi
