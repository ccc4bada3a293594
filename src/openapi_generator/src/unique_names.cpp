#include "corvane/openapi_generator/unique_names.h"

#include <utility>

namespace corvane::openapi_generator {

UniqueNames::UniqueNames(std::vector<DerivedForm> derivedForms)
    : derivedForms_(std::move(derivedForms)), taken_(derivedForms_.size() + 1) {}

std::string UniqueNames::assign(std::string_view original, std::string const& mapped) {
  std::string const base = hasEmptyForm(mapped) ? hexName(original) : mapped;
  std::string name = base;
  for (int suffix = 2; isTaken(name); ++suffix) name = base + "_" + std::to_string(suffix);
  take(name);
  return name;
}

bool UniqueNames::hasEmptyForm(std::string const& name) const {
  if (name.empty()) return true;
  for (DerivedForm const& form : derivedForms_) {
    if (form(name).empty()) return true;
  }
  return false;
}

bool UniqueNames::isTaken(std::string const& name) const {
  if (taken_[0].contains(name)) return true;
  for (std::size_t index = 0; index < derivedForms_.size(); ++index) {
    if (taken_[index + 1].contains(derivedForms_[index](name))) return true;
  }
  return false;
}

void UniqueNames::take(std::string const& name) {
  taken_[0].insert(name);
  for (std::size_t index = 0; index < derivedForms_.size(); ++index) {
    taken_[index + 1].insert(derivedForms_[index](name));
  }
}

std::string hexName(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string name = "x";
  name.reserve(1 + 2 * text.size());
  for (char const c : text) {
    auto const byte = static_cast<unsigned char>(c);
    name += kDigits[byte >> 4];
    name += kDigits[byte & 0x0f];
  }
  return name;
}

}  // namespace corvane::openapi_generator
