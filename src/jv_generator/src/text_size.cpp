#include "text_size.h"

#include "corvane/jv/jv.h"

namespace corvane::jv_generator {

std::size_t compactTextSize(jv::JV const* value) {
  switch (value->type()) {
    case jv::JV::Type::Null:
      return 4;
    case jv::JV::Type::Boolean:
      return value->booleanValue() ? 4 : 5;
    case jv::JV::Type::Number:
      return value->numberValue().shortestString().size();
    case jv::JV::Type::String:
      return value->stringValue().size() + 2;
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
        size += key.size() + 4 + compactTextSize(member);
      }
      return size;
    }
  }
  return 0;
}

}  // namespace corvane::jv_generator
