// Feeds arbitrary bytes as the configuration file of every generate target that reads one (the
// first byte picks JSON or YAML). Each run either generates or is refused with an exception.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "generate_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  if (size == 0) return 0;
  bool const json = (data[0] & 1) != 0;
  std::string_view const text(reinterpret_cast<char const*>(data) + 1, size - 1);
  std::string const path = corvane::fuzz::writeScratch(json ? "config.json" : "config.yaml", text);
  for (corvane::fuzz::Target const target : corvane::fuzz::kTargets) {
    corvane::fuzz::generate(target, path);
  }
  return 0;
}
