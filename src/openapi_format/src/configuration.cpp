/*
 * Builds the formatter's settings from parsed configuration values. fromJV first applies the
 * presets named in "extends", each of which re-enters fromJV on that preset's own document. It
 * then lays the "openapi" object's own values on top, so a section always overrides its presets.
 * Per-kind orders go through the set*PropertyOrder methods, and a later entry for a kind replaces
 * an earlier one.
 */
#include "corvane/openapi_format/configuration.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/number/number.h"
#include "registry.h"

namespace corvane::openapi_format {

namespace {

using PropertyOrder = Configuration::PropertyOrder;

// "original" or "sorted"; the fixed order is only ever given as a list.
PropertyOrder orderShortcut(jv::JV const* value) {
  // Both callers check isString first, so the value here is always a string.
  std::string_view const text = value->stringValue();
  if (text == "original") return PropertyOrder::original;
  if (text == "sorted") return PropertyOrder::sorted;
  throw jv::JVError(fmt::format("Unsupported order shortcut: {}", text), value);
}

}  // namespace

void Configuration::reset() {
  format = FileFormat::YAML;
  indentSize = 2;
  defaultPropertyOrder = PropertyOrder::original;
  propertyOrders.clear();
}

void Configuration::setIndentSize(unsigned int size) {
  if (size < 2 || size > kMaxIndentSize) throw std::runtime_error("Invalid indent size");
  indentSize = size;
}

void Configuration::setDefaultPropertyOrder(PropertyOrder order) {
  if (order == PropertyOrder::fixed) throw std::runtime_error("Invalid default property order");
  defaultPropertyOrder = order;
}

Configuration::PropertyOrder Configuration::propertyOrder(std::string const& kind) const {
  auto const entry = propertyOrders.find(kind);
  if (entry == propertyOrders.end()) return defaultPropertyOrder;
  // A stored shortcut is returned as is; a stored key list means `fixed`.
  if (auto const* order = std::get_if<PropertyOrder>(&entry->second)) return *order;
  return PropertyOrder::fixed;
}

std::vector<std::string> const& Configuration::fixedPropertyOrder(std::string const& kind) const {
  auto const entry = propertyOrders.find(kind);
  if (entry == propertyOrders.end()) throw std::logic_error("Property order is not set");
  if (auto const* keys = std::get_if<std::vector<std::string>>(&entry->second)) return *keys;
  throw std::logic_error("Property order is not fixed");
}

void Configuration::setFixedPropertyOrder(std::string const& kind,
                                          std::vector<std::string> const& keys) {
  // Replaces any earlier entry for the kind, including one set by a preset.
  propertyOrders.insert_or_assign(kind, keys);
}

void Configuration::setSortedPropertyOrder(std::string const& kind) {
  propertyOrders.insert_or_assign(kind, PropertyOrder::sorted);
}

void Configuration::setOriginalPropertyOrder(std::string const& kind) {
  propertyOrders.insert_or_assign(kind, PropertyOrder::original);
}

void Configuration::fromJV(jv::JV const* section) {
  // Presets go first so the values below override them.
  applyExtends(section);
  jv::JV const* openapi = section->objectProperty("openapi");
  if (jv::JV const* text = openapi->optionalStringProperty("format")) {
    format = formatFromString(text->stringValue());
  }
  if (jv::JV const* indent = openapi->optionalNumericProperty("indent")) applyIndent(indent);
  if (jv::JV const* orders = openapi->optionalObjectProperty("property_order")) {
    applyPropertyOrders(orders);
  }
}

void Configuration::applyExtends(jv::JV const* section) {
  jv::JV const* extends = section->optionalArrayProperty("extends");
  if (extends == nullptr) return;
  // Presets apply in list order, so a later preset overrides an earlier one.
  for (jv::JV const* preset : extends->arrayValue()) {
    if (!preset->isString()) throw jv::JVError("Extends must be a string", preset);
    std::string_view const name = preset->stringValue();
    if (name == "recommended") {
      // The preset's document goes through this same method, so its own "extends" would be applied
      // too.
      fromJV(recommendedConfig()->root());
    } else if (name == "original") {
      // The empty preset: there is nothing to apply.
      if (auto const document = originalConfig(); document && document->root()) {
        fromJV(document->root());
      }
    } else {
      throw jv::JVError(fmt::format("Unknown extends value: {}", name), preset);
    }
  }
}

void Configuration::applyIndent(jv::JV const* indent) {
  number::Number const& number = indent->numberValue();
  long const size = number.toLong();  // a double throws "Cannot cast double to long"
  // 0 (compact) and 1 are accepted here. A negative or huge value (an unsigned one beyond the
  // signed range reads as negative) is refused rather than handed to a writer that would build an
  // indentation string of that length.
  if (size < 0 || size > static_cast<long>(kMaxIndentSize)) {
    throw jv::JVError("Invalid indent size", indent);
  }
  // The range check above keeps the value within uint32.
  indentSize = static_cast<std::uint32_t>(size);
}

void Configuration::applyPropertyOrders(jv::JV const* orders) {
  // Members come in byte order of their keys, as the object holds them.
  for (auto const& [key, value] : orders->objectValue()) {
    // "default" is reserved, so no kind called "default" can be configured through this object.
    if (key == "default") {
      if (!value->isString()) throw jv::JVError("Default order must be a string", value);
      // Only a shortcut is accepted here, never a list, which keeps `fixed` out of the default
      // just as setDefaultPropertyOrder does.
      defaultPropertyOrder = orderShortcut(value);
    } else {
      applyKindOrder(std::string(key), value);
    }
  }
}

void Configuration::applyKindOrder(std::string const& kind, jv::JV const* value) {
  if (value->isString()) {
    // Any string other than "original" or "sorted" has already thrown inside orderShortcut.
    if (orderShortcut(value) == PropertyOrder::sorted) {
      setSortedPropertyOrder(kind);
    } else {
      setOriginalPropertyOrder(kind);
    }
    return;
  }
  if (!value->isArray()) {
    throw jv::JVError("Property order block must be a string or an array", value);
  }
  std::vector<std::string> keys;
  keys.reserve(value->arrayValue().size());
  for (jv::JV const* element : value->arrayValue()) {
    // An error here leaves the kind's earlier entry untouched, because keys are stored only after
    // every element has been read.
    if (!element->isString()) throw jv::JVError("Element is not a string", element);
    keys.emplace_back(element->stringValue());
  }
  setFixedPropertyOrder(kind, keys);
}

FileFormat formatFromString(std::string_view text) {
  // The comparison is exact and case-sensitive, so "JSON" or "Yaml" throws.
  if (text == "json") return FileFormat::JSON;
  if (text == "yaml") return FileFormat::YAML;
  throw std::runtime_error("Unknown file format: " + std::string(text));
}

}  // namespace corvane::openapi_format
