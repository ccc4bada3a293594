#pragma once

// The settings of the document formatter: the output format, the indentation, and for each kind of
// OpenAPI object (the names the pointer classifier gives) the order in which its keys are written.
// Filled from the "commands/format" section of a configuration file, which may extend the built-in
// "recommended" and "original" presets. Errors leave whatever was applied before them in place.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "corvane/jv/file_format.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_format {

class Configuration {
 public:
  enum class PropertyOrder : std::int32_t {
    original = 0,  // as the source document had them
    sorted = 1,    // in byte order
    fixed = 2,     // a configured list first, then the rest in byte order
  };
  using KindOrder = std::variant<PropertyOrder, std::vector<std::string>>;

  // Indentations beyond this are refused: a writer would build an indentation string that long.
  static constexpr std::uint32_t kMaxIndentSize = 16;

  // Empty: each input keeps its own format.
  std::optional<FileFormat> format;
  // 0 asks the writers for compact output.
  std::uint32_t indentSize = 2;
  // For classified kinds without an entry; only ever `original` or `sorted`.
  PropertyOrder defaultPropertyOrder = PropertyOrder::original;
  // Kind name to `original`, `sorted` or a fixed key list.
  std::map<std::string, KindOrder> propertyOrders;

  // YAML output, indent 2, source key order, no kind entries. Loads no preset.
  void reset();

  // Throws std::runtime_error "Invalid indent size" outside 2 to 16.
  void setIndentSize(unsigned int size);
  // Throws std::runtime_error "Invalid default property order" for `fixed`.
  void setDefaultPropertyOrder(PropertyOrder order);

  // The kind's entry (`fixed` for a key list), else `defaultPropertyOrder`.
  PropertyOrder propertyOrder(std::string const& kind) const;
  // Throws std::logic_error "Property order is not set" or "Property order is not fixed".
  std::vector<std::string> const& fixedPropertyOrder(std::string const& kind) const;
  void setFixedPropertyOrder(std::string const& kind, std::vector<std::string> const& keys);
  void setSortedPropertyOrder(std::string const& kind);
  void setOriginalPropertyOrder(std::string const& kind);

  // Applies a configuration section (a non-null object) on top of the current state: the presets
  // its "extends" names, then its "openapi" object's "format", "indent" and "property_order". Bad
  // values throw jv::JVError located at the value, or std::runtime_error; nothing is rolled back.
  void fromJV(jv::JV const* section);

 private:
  void applyExtends(jv::JV const* section);
  void applyIndent(jv::JV const* indent);
  void applyPropertyOrders(jv::JV const* orders);
  void applyKindOrder(std::string const& kind, jv::JV const* value);
};

// "json" or "yaml", exactly; anything else throws std::runtime_error "Unknown file format: <text>".
FileFormat formatFromString(std::string_view text);

}  // namespace corvane::openapi_format
