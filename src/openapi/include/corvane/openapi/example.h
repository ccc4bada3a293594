#pragma once

// The Example object. "value" and "externalValue" are not made exclusive here.

#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/model_value.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Example : public Node {
 public:
  explicit Example(Node* parent);
  ~Example() override;

  std::optional<std::string> const& summary() const { return summary_; }
  std::optional<std::string> const& description() const { return description_; }
  jv::JV const* value() const { return value_.get(); }
  std::optional<std::string> const& externalValue() const { return externalValue_; }

  void setSummary(std::string const& summary) { summary_ = summary; }
  void removeSummary() { summary_.reset(); }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  // Stores a deep copy; null removes the value.
  void setValue(jv::JV const* value);
  // Stores `value` itself, which must outlive this example: the reader's way with source values.
  void borrowValue(jv::JV const* value) { value_ = borrowed(value); }
  void removeValue();
  void setExternalValue(std::string const& url) { externalValue_ = url; }
  void removeExternalValue() { externalValue_.reset(); }

 private:
  std::optional<std::string> summary_;
  std::optional<std::string> description_;
  ModelValue value_;
  std::optional<std::string> externalValue_;
};

}  // namespace corvane::openapi
