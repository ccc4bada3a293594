// Feeds arbitrary bytes as the "--i18n de=FILE" translation file of the documentation site (the
// first byte picks JSON or YAML), generated with the locales en and de so that the texts are used.
// Each run either generates or is refused with an exception.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "generate_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  if (size == 0) return 0;
  static std::string const config = corvane::fuzz::writeScratch(
      "locales.yaml", "commands:\n  generate:\n    doc_html:\n      i18n: {locales: [en, de]}\n");
  bool const json = (data[0] & 1) != 0;
  std::string_view const text(reinterpret_cast<char const*>(data) + 1, size - 1);
  std::string const path = corvane::fuzz::writeScratch(json ? "de.json" : "de.yaml", text);
  corvane::fuzz::generate(corvane::fuzz::Target::DocHtml, config, path);
  return 0;
}
