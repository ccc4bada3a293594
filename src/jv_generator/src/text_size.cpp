#include "text_size.h"

#include <limits>

#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/number/number.h"

namespace corvane::jv_generator {

namespace {

// Integers, the most common numbers of a sample, are measured without being written; a whole
// floating-point number (0.5 times 2) is written as one.
std::size_t numberSize(number::Number const& number) {
  constexpr long kLowest = std::numeric_limits<long>::min();
  if (!number.isInteger() || number.isFloat() || number.compare(kLowest) <= 0 ||
      number.compare(std::numeric_limits<long>::max()) > 0) {
    return number.shortestString().size();
  }
  long value = number.toLong();
  std::size_t digits = value < 0 ? 2 : 1;
  for (value /= 10; value != 0; value /= 10) ++digits;
  return digits;
}

}  // namespace

std::size_t compactTextSize(jv::JV const* value) {
  switch (value->type()) {
    case jv::JV::Type::Null:
      return 4;
    case jv::JV::Type::Boolean:
      return value->booleanValue() ? 4 : 5;
    case jv::JV::Type::Number:
      return numberSize(value->numberValue());
    case jv::JV::Type::String:
      return jv::escapedSize(value->stringValue()) + 2;
    case jv::JV::Type::Array: {
      // The brackets, and a comma between items.
      std::size_t size = value->arrayValue().empty() ? 2 : 1;
      for (jv::JV const* item : value->arrayValue()) size += compactTextSize(item) + 1;
      return size;
    }
    case jv::JV::Type::Object: {
      // The braces, and for each member its quoted key, a colon and a comma.
      std::size_t size = value->objectValue().empty() ? 2 : 1;
      for (auto const& [key, member] : value->objectValue()) {
        size += jv::escapedSize(key) + 4 + compactTextSize(member);
      }
      return size;
    }
  }
  return 0;
}

}  // namespace corvane::jv_generator
