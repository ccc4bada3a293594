/*
 * Checks URL resolution and normalisation, references resolved against a context's stacked bases,
 * and URLs whose fragment is a JSON pointer. The resolveUrl cases form one parameterised test
 * named after each case.
 */
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv/pointer.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/utils.h"

namespace corvane::jv::schema {
namespace {

struct ResolveCase {
  char const* name;
  char const* reference;
  char const* base;
  char const* expected;
};

// Results are normalised: scheme and host lowercased, default ports and empty fragments dropped,
// dot segments removed and unreserved escapes decoded, while the path keeps its case. A URN base
// has no path to merge, so a fragment is appended to it whole.
ResolveCase const kResolveCases[] = {
    {"SchemeAndHostLowerCased", "HTTP://Example.COM/Path", "https://x.org/",
     "http://example.com/Path"},
    {"DefaultPortsDropped", "https://example.com:443/a", "https://x.org/", "https://example.com/a"},
    {"HttpDefaultPortDropped", "http://example.com:80", "https://x.org/", "http://example.com/"},
    {"OtherPortKept", "http://example.com:8080/a", "https://x.org/", "http://example.com:8080/a"},
    {"EmptyPathWrittenAsSlash", "https://example.com?q=1", "https://x.org/",
     "https://example.com/?q=1"},
    {"DotSegmentsRemoved", "../c/./d.json", "http://x.org/a/b/e.json", "http://x.org/a/c/d.json"},
    {"RelativeNameReplacesTheLastSegment", "n.json", "http://x.org/a/b.json",
     "http://x.org/a/n.json"},
    {"EmptyFragmentRemoved", "#", "http://x.org/a.json", "http://x.org/a.json"},
    {"FragmentReplaced", "#/definitions/a", "http://x.org/a.json#/b",
     "http://x.org/a.json#/definitions/a"},
    {"UrnIsAnOpaqueBase", "#foo", "urn:uuid:deadbeef-1234-ffff-ffff-4321feebdaed",
     "urn:uuid:deadbeef-1234-ffff-ffff-4321feebdaed#foo"},
    {"TagIsAbsolute", "tag:example.com,2024:schemas/a", "https://x.org/",
     "tag:example.com,2024:schemas/a"},
    {"FileUrl", "../x.json", "file:///folder/sub/file.json", "file:///folder/x.json"},
    {"SpaceEscaped", "a b.json", "http://x.org/", "http://x.org/a%20b.json"},
    {"UnreservedEscapeDecoded", "%7Euser", "http://x.org/", "http://x.org/~user"},
};

class ResolveUrl : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveUrl, NormalisesTheResult) {
  EXPECT_EQ(resolveUrl(GetParam().reference, GetParam().base), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Urls, ResolveUrl, ::testing::ValuesIn(kResolveCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Encoded and raw spaces resolve alike, while %25 and %22 stay encoded, unlike the unreserved %7E
// decoded above.
TEST(ResolveReference, EscapedAndPlainTextsResolveAlike) {
  std::string const base = "http://x.org/a.json";
  EXPECT_EQ(resolveReference("#/definitions/a%20b", base),
            resolveReference("#/definitions/a b", base));
  EXPECT_EQ(resolveReference("#/definitions/percent%25field", base),
            "http://x.org/a.json#/definitions/percent%25field");
  EXPECT_EQ(resolveReference("#/definitions/foo%22bar", base),
            "http://x.org/a.json#/definitions/foo%22bar");
}

// The unclosed '[' makes the text no URI, and the error quotes it.
TEST(ResolveReference, TextThatIsNoUriNamesIt) {
  try {
    resolveUrl("http://[example", "https://x.org/");
    FAIL();
  } catch (jv::JVError const& error) {
    EXPECT_STREQ(error.what(), "Invalid URI reference: http://[example");
  }
}

// The inner base resolves against the outer one. With true, a fragment-only reference uses the
// innermost base but a relative path resolves against the base beneath it; with false both use the
// innermost.
TEST(ResolveReference, OwnBaseOnlyAppliesToFragments) {
  SchemaContext context;
  context.pushBaseUrl("http://x.org/outer/");
  context.pushBaseUrl("inner/own.json");
  EXPECT_EQ(resolveReference("#", &context, true), "http://x.org/outer/inner/own.json");
  EXPECT_EQ(resolveReference("n.json", &context, true), "http://x.org/outer/n.json");
  EXPECT_EQ(resolveReference("n.json", &context, false), "http://x.org/outer/inner/n.json");
}

// A pointer replaces a pointer fragment or adds one but leaves a plain-name anchor; an empty
// pointer or empty string removes the fragment. Segments escape '/' as ~1 and space as %20.
TEST(CombineUrl, SetsThePointerAsFragment) {
  jv::JVPointer path;
  path.append("definitions").append("a/b c");
  EXPECT_EQ(combineUrl("http://x.org/a.json", path), "http://x.org/a.json#/definitions/a~1b%20c");
  EXPECT_EQ(combineUrl("http://x.org/a.json#/old", path),
            "http://x.org/a.json#/definitions/a~1b%20c");
  EXPECT_EQ(combineUrl("http://x.org/a.json#anchor", path), "http://x.org/a.json#anchor");
  EXPECT_EQ(combineUrl("http://x.org/a.json#/old", jv::JVPointer()), "http://x.org/a.json");
  EXPECT_EQ(combineUrl("http://x.org/a.json", std::string("#name")), "http://x.org/a.json#name");
  EXPECT_EQ(combineUrl("http://x.org/a.json#x", std::string("")), "http://x.org/a.json");
}

// A pointer fragment gets one more segment and a URL without fragment starts one; a plain-name
// fragment cannot be extended and throws.
TEST(AppendFragmentSegment, ExtendsAPointerFragmentOnly) {
  EXPECT_EQ(appendFragmentSegment("http://x.org/a.json#/a", "b"), "http://x.org/a.json#/a/b");
  EXPECT_EQ(appendFragmentSegment("http://x.org/a.json", "b"), "http://x.org/a.json#/b");
  EXPECT_THROW(appendFragmentSegment("http://x.org/a.json#anchor", "b"), jv::JVPointerError);
}

}  // namespace
}  // namespace corvane::jv::schema
