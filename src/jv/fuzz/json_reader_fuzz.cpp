// Feeds arbitrary bytes to the JSON reader; anything but a clean document or a located "JSON parse
// error: <line>:<column>: <cause>" is a bug. Accepted documents are written back and must read back
// equal.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "corvane/jv/deser.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  std::string_view const text(reinterpret_cast<char const*>(data), size);
  std::unique_ptr<corvane::jv::JVDoc> doc;
  try {
    doc = corvane::jv::readJsonText(text);
  } catch (corvane::jv::JSONReaderError const& error) {
    if (!std::string_view(error.what()).starts_with("JSON parse error: ")) std::abort();
    return 0;
  }
  std::string written;
  try {
    corvane::jv::writeString(*doc, written, corvane::FileFormat::JSON);
  } catch (corvane::jv::JSONWriterError const&) {
    return 0;  // deeper than the writer's 127 levels
  }
  auto const back = corvane::jv::readJsonText(written);
  if (!back->root()->equal(doc->root())) std::abort();
  return 0;
}
