/*
 * Builds the table of credited libraries once, on the first call, and hands every caller that same
 * constant vector; the entries' order here is the order in which they are printed and searched by
 * name.
 */
#include "corvane/cli/3rdparty_deps.h"

#include "corvane/cli/license_texts.h"

namespace corvane::cli {

// The function-local static is initialised once (thread-safely since C++11), so the returned
// reference and the entries' texts stay valid for the rest of the process.
std::vector<Dependency> const& get3rdPartyDependencies() {
  // Only the HunSpell entry sets licenseText2, because its licence is stored in two parts; every
  // other entry leaves it null, meaning its licence is whole.
  static std::vector<Dependency> const dependencies{
      {"{fmt}", "https://github.com/fmtlib/fmt", "C++ formatting library.", licenseFmt, nullptr},
      {"GoogleTest", "https://github.com/google/googletest",
       "C++ testing and mocking library. Uses for all core modules.", licenseGoogleTest, nullptr},
      {"HunSpell", "https://github.com/hunspell/hunspell", "C++ spell checking library",
       licenseHunSpell1, licenseHunSpell2},
      {"MD4C", "https://github.com/mity/md4c",
       "C library for parsing and building Markdown documents.", licenseMD4C, nullptr},
      {"nlohmann-json", "https://github.com/nlohmann/json",
       "JSON for Modern C++. Corvane uses it as template data.", licenseNlohmannJson, nullptr},
      {"PCRE2", "https://github.com/PCRE2Project/pcre2",
       "Perl-compatible regular expressions. Corvane uses it for every regular expression.",
       licensePCRE2, nullptr},
      {"uriparser", "https://github.com/uriparser/uriparser",
       "Strictly RFC 3986 compliant URI parsing library. Corvane uses it for validating and "
       "resolving URIs.",
       licenseUriParser, nullptr},
      {"utfcpp", "https://github.com/nemtrif/utfcpp",
       "Fast C++ library for iterating over UTF strings.", licenseUtfCpp, nullptr},
      {"libyaml", "https://github.com/yaml/libyaml", "A C library for parsing and emitting YAML.",
       licenseLibYaml, nullptr},
      {"mimalloc", "https://github.com/microsoft/mimalloc",
       "A compact general purpose allocator. Corvane uses it for all memory allocation.",
       licenseMimalloc, nullptr},
  };
  return dependencies;
}

}  // namespace corvane::cli
