#pragma once

// The fallback bounds of the sample-value generator: what a schema that gives no bound of its own
// is generated with. Each minimum stays at most its maximum; a setter that would break that throws
// std::invalid_argument "Min must be less than or equal to max" and changes nothing.

#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::jv_generator {

class Configuration {
 public:
  Configuration() = default;

  number::Number const& minimum() const { return minimum_; }
  number::Number const& maximum() const { return maximum_; }
  unsigned long minLength() const { return minLength_; }
  unsigned long maxLength() const { return maxLength_; }
  unsigned long minItems() const { return minItems_; }
  unsigned long maxItems() const { return maxItems_; }
  unsigned long minProperties() const { return minProperties_; }
  unsigned long maxProperties() const { return maxProperties_; }

  void setMinimum(number::Number const& minimum);
  void setMaximum(number::Number const& maximum);
  void setNumericRange(number::Number const& minimum, number::Number const& maximum);
  void setMinLength(unsigned long minLength);
  void setMaxLength(unsigned long maxLength);
  void setLengthRange(unsigned long minLength, unsigned long maxLength);
  void setMinItems(unsigned long minItems);
  void setMaxItems(unsigned long maxItems);
  void setItemCountRange(unsigned long minItems, unsigned long maxItems);
  void setMinProperties(unsigned long minProperties);
  void setMaxProperties(unsigned long maxProperties);
  void setPropertyCountRange(unsigned long minProperties, unsigned long maxProperties);

  // Replaces the whole configuration from a configuration object with the optional numeric keys
  // "minimum", "maximum", "minLength", "maxLength", "minItems", "maxItems", "minProperties" and
  // "maxProperties"; an absent key takes its default, not the current value. The pairs are checked
  // and assigned in that order: a pair out of order throws std::invalid_argument "Min must be less
  // than or equal to max" with the pairs before it assigned. A key that is no number throws
  // jv::JVError located at that value; a count with a fraction std::runtime_error "Cannot cast
  // double to long".
  void fromJV(jv::JV const* node);

 private:
  number::Number minimum_{0L};
  number::Number maximum_{10L};
  unsigned long minLength_ = 0;
  unsigned long maxLength_ = 10;
  unsigned long minItems_ = 0;
  unsigned long maxItems_ = 10;
  unsigned long minProperties_ = 0;
  unsigned long maxProperties_ = 10;
};

}  // namespace corvane::jv_generator
