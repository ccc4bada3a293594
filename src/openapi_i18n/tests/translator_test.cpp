// Loading translation files into the store and looking texts up by locale and key.

#include "corvane/openapi_i18n/translator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::openapi_i18n {
namespace {

using ::testing::Optional;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

std::unique_ptr<jv::JVDoc> json(std::string const& text) {
  return jv::readString(text, FileFormat::JSON);
}

// Two texts under one locale: size counts stored texts, and an unknown locale and an unknown key
// under a known locale both give nullopt rather than throwing.
TEST(Translator, LooksTextsUpPerLocale) {
  Translator translator;
  auto const german = json(R"({"/info/title": "Titel", "/info/description": "Beschreibung"})");
  translator.addTranslations("de", german->root());

  EXPECT_EQ(translator.size(), 2U);
  EXPECT_TRUE(translator.hasLocale("de"));
  EXPECT_FALSE(translator.hasLocale("fr"));
  EXPECT_THAT(translator.translate("de", "/info/title"), Optional(std::string("Titel")));
  EXPECT_TRUE(translator.hasTranslation("de", "/info/description"));
  EXPECT_EQ(translator.translate("fr", "/info/title"), std::nullopt);
  EXPECT_FALSE(translator.hasTranslation("fr", "/info/title"));
  EXPECT_EQ(translator.translate("de", "/info/summary"), std::nullopt);
}

// The documents here are temporaries destroyed when each addTranslations call returns, so the
// later lookups only pass if the translator keeps its own texts.
TEST(Translator, SecondLoadOfALocaleMergesIntoIt) {
  Translator translator;
  translator.addTranslations(
      "de", json(R"({"/info/title": "Titel", "/info/description": "Beschreibung"})")->root());
  translator.addTranslations("de", json(R"({"/info/title": "Neuer Titel"})")->root());

  // The second "de" load overwrote "/info/title" and kept "/info/description", so the count stays
  // 2; adding "fr" with two keys then gives 2 + 2 = 4.
  EXPECT_EQ(translator.size(), 2U);
  EXPECT_THAT(translator.translate("de", "/info/title"), Optional(std::string("Neuer Titel")));
  EXPECT_THAT(translator.translate("de", "/info/description"),
              Optional(std::string("Beschreibung")));

  translator.addTranslations(
      "fr", json(R"({"/info/title": "Titre", "/info/description": "Description"})")->root());
  EXPECT_EQ(translator.size(), 4U);
  EXPECT_THAT(translator.translate("de", "/info/title"), Optional(std::string("Neuer Titel")));
}

// An empty object still registers the locale, with zero texts, and even the empty key finds
// nothing.
TEST(Translator, EmptyObjectRegistersTheLocaleWithoutTexts) {
  Translator translator;
  translator.addTranslations("de", json("{}")->root());
  EXPECT_TRUE(translator.hasLocale("de"));
  EXPECT_EQ(translator.size(), 0U);
  EXPECT_EQ(translator.translate("de", ""), std::nullopt);
}

TEST(Translator, TextsAreKeptAsWrittenAndHandedOutAsCopies) {
  Translator translator;
  // Single-quoted YAML keeps the backslash and "n" as two characters, which the C++ literal "\\n"
  // matches; "~1" and "{name}" are stored unchanged, not unescaped or filled in.
  auto const texts = jv::readString("/a: ''\n/b: '  {name} ~1 \\n '\n", FileFormat::YAML);
  translator.addTranslations("en", texts->root());

  EXPECT_THAT(translator.translate("en", "/a"), Optional(std::string()));
  EXPECT_THAT(translator.translate("en", "/b"), Optional(std::string("  {name} ~1 \\n ")));
  // Changing the returned string must not reach the stored text, as the next lookup checks.
  std::string copy = *translator.translate("en", "/b");
  copy = "changed";
  EXPECT_THAT(translator.translate("en", "/b"), Optional(std::string("  {name} ~1 \\n ")));
}

TEST(Translator, DataThatIsNotAnObjectIsRefusedAndChangesNothing) {
  // Array, string, number and null roots each throw, and each case gets a fresh translator so one
  // case's leftovers cannot hide another's.
  for (char const* text : {R"(["/info/title"])", R"("Titel")", "12", "null"}) {
    SCOPED_TRACE(text);
    Translator translator;
    auto const data = json(text);
    EXPECT_THAT([&] { translator.addTranslations("de", data->root()); },
                ThrowsMessage<std::runtime_error>(StrEq("Invalid locale data")));
    EXPECT_FALSE(translator.hasLocale("de"));
    EXPECT_EQ(translator.size(), 0U);
  }
}

// An empty YAML file holds no value at all.
TEST(Translator, MissingDataIsRefusedLikeAnyOtherNonObject) {
  // A null root is refused with the same message as a non-object one.
  Translator translator;
  EXPECT_THAT([&] { translator.addTranslations("de", nullptr); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid locale data")));
  EXPECT_FALSE(translator.hasLocale("de"));
}

TEST(Translator, MemberThatIsNotAStringStopsTheLoadAtThatKey) {
  for (char const* value : {"1", "null", "true", R"({"x": "y"})", R"(["y"])"}) {
    SCOPED_TRACE(value);
    Translator translator;
    // Document order is c, a, b, but the load goes by key order a, b, c, so "b" fails after "a"
    // and before "c".
    auto const data = json(std::string(R"({"c": "y", "a": "x", "b": )") + value + "}");
    EXPECT_THAT([&] { translator.addTranslations("de", data->root()); },
                ThrowsMessage<std::runtime_error>(StrEq("Invalid literal for key: b")));
    // Members go in key order: "a" was stored before "b" failed, "c" never was.
    EXPECT_THAT(translator.translate("de", "a"), Optional(std::string("x")));
    EXPECT_EQ(translator.translate("de", "c"), std::nullopt);
    // "a" is already retrievable, yet the locale is not registered: registration happens only
    // after a complete load.
    EXPECT_FALSE(translator.hasLocale("de"));
  }
}

TEST(Translator, KeysAndLocalesAreComparedByteForByte) {
  // Lookups do no case folding or trimming of locale or key.
  Translator translator;
  translator.addTranslations("de", json(R"({"/info/title": "Titel"})")->root());
  EXPECT_EQ(translator.translate("DE", "/info/title"), std::nullopt);
  EXPECT_EQ(translator.translate("de", "/info/title "), std::nullopt);
  EXPECT_EQ(translator.translate("de", "/Info/title"), std::nullopt);
}

// The constant is the 32-bit golden ratio widened to 64 bits, not the 64-bit one.
TEST(CustomHasher, MixesTheLocaleHashIntoTheKeyHash) {
  // std::hash output differs between platforms, so the expected value is recomputed here rather
  // than written as a literal.
  std::uint64_t const locale = std::hash<std::string>{}("de");
  std::uint64_t const key = std::hash<std::string>{}("/info/title");
  // Unsigned 64-bit arithmetic: the sum wraps around on overflow before the XOR.
  std::uint64_t const expected = locale ^ (key + 0x9e3779b9ULL + (locale << 6) + (locale >> 2));
  // The locale is the pair's first element and is the hash mixed in twice, so swapping locale and
  // key would change the result.
  EXPECT_EQ(CustomHasher{}(std::make_pair(std::string("de"), std::string("/info/title"))),
            expected);
}

}  // namespace
}  // namespace corvane::openapi_i18n
