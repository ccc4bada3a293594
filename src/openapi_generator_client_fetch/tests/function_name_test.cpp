/*
 * Table-driven tests for the two name builders behind generated client functions: toFunctionName,
 * which turns an operationId into a TypeScript identifier, and methodAndPathName, which builds a
 * base name from an operation's HTTP method and path. Each table row carries its own name, and the
 * instantiations use it as the gtest suffix, so a failure reports the rule it checks. The rows pin
 * down the mapping. Bytes other than letters, digits, underscore and dollar each become one
 * underscore, a leading digit gets an underscore prefix, and reserved, global or imported names
 * get an underscore suffix. The reserved-name check applies to the mapped result.
 * methodAndPathName only joins segments and drops braces, leaving the other characters to
 * toFunctionName.
 */
#include "function_name.h"

#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/operation_iterator.h"

namespace corvane::openapi_generator::client_fetch {
namespace {

// name becomes the gtest parameter suffix, so it must hold only letters, digits and underscores.
struct NameCase {
  char const* name;
  char const* operationId;
  char const* expected;
};

// "COMMON-HEADERS" maps to "COMMON_HEADERS", a reserved name, and so also gets the suffix.
// "Delete" and "async" stay as they are, because matching is case-sensitive and contextual
// keywords are not reserved. The two bytes after "caf" give two underscores.
constexpr NameCase kNameCases[] = {
    {"IdentifierStaysAsItIs", "listPets", "listPets"},
    {"UnderscoresAndDigitsStay", "get_pet_2", "get_pet_2"},
    {"SlashAndDashBecomeUnderscores", "repos/get-content", "repos_get_content"},
    {"PunctuationBecomesUnderscores", "items/list!", "items_list_"},
    {"LeadingDigitIsPrefixed", "2fa", "_2fa"},
    {"DollarIsAnIdentifierCharacter", "$get", "$get"},
    {"DollarStaysWhenOthersAreMapped", "$a-b", "$a_b"},
    {"EveryNonAsciiByteBecomesOneUnderscore", "caf\xc3\xa9", "caf__"},
    {"EmptyBecomesUnderscore", "", "_"},
    {"ReservedWordIsSuffixed", "delete", "delete_"},
    {"StrictModeWordIsSuffixed", "yield", "yield_"},
    {"ImportedHelperIsSuffixed", "makeUrl", "makeUrl_"},
    {"StringConversionIsSuffixed", "String", "String_"},
    {"JsonGlobalIsSuffixed", "JSON", "JSON_"},
    {"EncodingGlobalIsSuffixed", "encodeURIComponent", "encodeURIComponent_"},
    {"UndefinedIsSuffixed", "undefined", "undefined_"},
    // What TypeScript's module prologues and helpers for older targets refer to.
    {"ObjectOfTheModulePrologueIsSuffixed", "Object", "Object_"},
    {"ExportsIsSuffixed", "exports", "exports_"},
    {"RequireIsSuffixed", "require", "require_"},
    {"ModuleIsSuffixed", "module", "module_"},
    {"ModuleFlagIsSuffixed", "__esModule", "__esModule_"},
    {"PromiseOfTheAsyncHelperIsSuffixed", "Promise", "Promise_"},
    {"SymbolIsSuffixed", "Symbol", "Symbol_"},
    {"TypeErrorIsSuffixed", "TypeError", "TypeError_"},
    {"IteratorIsSuffixed", "Iterator", "Iterator_"},
    {"AsyncHelperIsSuffixed", "__awaiter", "__awaiter_"},
    {"GeneratorHelperIsSuffixed", "__generator", "__generator_"},
    {"SpreadHelperIsSuffixed", "__assign", "__assign_"},
    {"OtherGlobalsStay", "Array", "Array"},
    {"MappedToAReservedNameIsSuffixed", "COMMON-HEADERS", "COMMON_HEADERS_"},
    {"ReservedWordsAreCaseSensitive", "Delete", "Delete"},
    {"ContextualKeywordStays", "async", "async"},
};

class FunctionNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FunctionNameTest, MapsTheOperationId) {
  // Compared exactly, so a changed suffix or prefix rule shows up here.
  EXPECT_EQ(toFunctionName(GetParam().operationId), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(OperationIds, FunctionNameTest, ::testing::ValuesIn(kNameCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

struct PathCase {
  char const* name;
  HttpMethod method;
  char const* path;
  char const* expected;
};

// The method is lower-cased and comes first. For DELETE "//a//{b}/", the empty segments drop out
// and "{b}" loses its braces, giving "delete_a_b". "/" has no segments, so POST gives just "post".
constexpr PathCase kPathCases[] = {
    {"SegmentsJoinedWithBracesDropped", HttpMethod::GET, "/repositories/{workspace}",
     "get_repositories_workspace"},
    {"RootIsTheMethodAlone", HttpMethod::POST, "/", "post"},
    {"EmptySegmentsAreSkipped", HttpMethod::DELETE, "//a//{b}/", "delete_a_b"},
    {"OtherCharactersAreLeftToTheMapping", HttpMethod::PATCH, "/a-b/{c}.json", "patch_a-b_c.json"},
};

class MethodAndPathNameTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(MethodAndPathNameTest, JoinsMethodAndSegments) {
  // Only method and path are set, so these cases depend on nothing else in the operation info.
  openapi::OperationInfo info;
  info.method = GetParam().method;
  info.path = GetParam().path;
  EXPECT_EQ(methodAndPathName(info), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, MethodAndPathNameTest, ::testing::ValuesIn(kPathCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::client_fetch
