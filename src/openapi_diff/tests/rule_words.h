#pragma once

// Test helpers: rule documents from YAML text, and rule words as digits.

#include <memory>
#include <string>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv_doc.h"
#include "node_diff_config.h"

namespace corvane::openapi_diff::test {

inline std::unique_ptr<jv::JVDoc> yaml(std::string const& text) {
  return jv::readString(text, FileFormat::YAML);
}

// The twelve fields as digits, grouped: "added removed modified / item added removed modified /
// added if true, if false / removed if true, if false / modified if true, if false".
inline std::string fields(NodeDiffConfig const& config) {
  using Field = NodeDiffConfig::Field;
  auto digit = [&](Field field) {
    return static_cast<char>('0' + static_cast<int>(config.get(field)));
  };
  return std::string{digit(Field::added),
                     digit(Field::removed),
                     digit(Field::modified),
                     ' ',
                     digit(Field::itemAdded),
                     digit(Field::itemRemoved),
                     digit(Field::itemModified),
                     ' ',
                     digit(Field::addedIfTrue),
                     digit(Field::addedIfFalse),
                     ' ',
                     digit(Field::removedIfTrue),
                     digit(Field::removedIfFalse),
                     ' ',
                     digit(Field::modifiedIfTrue),
                     digit(Field::modifiedIfFalse)};
}

}  // namespace corvane::openapi_diff::test
