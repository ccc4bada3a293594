/*
 * Hands out names that clash with no earlier name, neither in the name itself nor in any of its
 * derived forms. Each form position has its own set of taken keys, which assign both checks and
 * fills. For file names, keys are compared in lower case and device names count as taken. A name
 * whose mapping leaves any form empty falls back to a hex spelling of the original.
 */
#include "corvane/openapi_generator/unique_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "corvane/foundation/strings.h"

namespace corvane::openapi_generator {

// One taken-set per form position: index 0 for the name itself and index i+1 for derivedForms_[i],
// matching the order formsOf produces.
UniqueNames::UniqueNames(std::vector<DerivedForm> derivedForms, Use use)
    : derivedForms_(std::move(derivedForms)), use_(use), taken_(derivedForms_.size() + 1) {}

// The suffix always goes on the base, not on the previous try: with "pet" taken, tries run
// "pet_2", "pet_3" and so on, each checking every form again.
std::string UniqueNames::assign(std::string_view original, std::string const& mapped) {
  std::vector<std::string> forms = formsOf(mapped);
  bool const hasEmptyForm =
      std::any_of(forms.begin(), forms.end(), [](std::string const& form) { return form.empty(); });
  // For example, an original "-" whose mapped name yields an empty form becomes "x2d".
  std::string const base = hasEmptyForm ? hexName(original) : mapped;
  if (hasEmptyForm) forms = formsOf(base);
  std::string name = base;
  for (int suffix = 2; isTaken(forms); ++suffix) {
    name = base + "_" + std::to_string(suffix);
    forms = formsOf(name);
  }
  // Every form is reserved, so a later name whose derived form equals one of these collides even
  // when the plain names differ.
  for (std::size_t index = 0; index < forms.size(); ++index) {
    taken_[index].insert(keyOf(forms[index]));
  }
  return name;
}

std::vector<std::string> UniqueNames::formsOf(std::string const& name) const {
  std::vector<std::string> forms{name};
  forms.reserve(derivedForms_.size() + 1);
  for (DerivedForm const& form : derivedForms_) forms.push_back(form(name));
  return forms;
}

std::string UniqueNames::keyOf(std::string const& form) const {
  // For file names "Pet.ts" and "pet.ts" give the same key and so count as one name.
  return use_ == Use::FileNames ? asciiToLower(form) : form;
}

bool UniqueNames::isTaken(std::vector<std::string> const& forms) const {
  for (std::size_t index = 0; index < forms.size(); ++index) {
    // Device names are refused in any form, not just the plain name.
    if (use_ == Use::FileNames && isDeviceFileName(forms[index])) return true;
    if (taken_[index].contains(keyOf(forms[index]))) return true;
  }
  return false;
}

// Writes "x" and then two lowercase hex digits per byte, high nibble first: "A" (0x41) gives
// "x41", and empty text gives just "x".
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

bool isDeviceFileName(std::string_view name) {
  constexpr std::array<std::string_view, 4> kDevices{"aux", "con", "nul", "prn"};
  constexpr std::array<std::string_view, 2> kNumberedDevices{"com", "lpt"};
  // The stem runs up to the first dot and is lowercased: "NUL.txt" gives "nul" and is a device,
  // and so is "Com3.log". "com0" and "com10" are not, because of the 1 to 9 digit and
  // four-character checks.
  std::string const stem = asciiToLower(std::string(name.substr(0, name.find('.'))));
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  return stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
         std::find(kNumberedDevices.begin(), kNumberedDevices.end(), stem.substr(0, 3)) !=
             kNumberedDevices.end();
}

}  // namespace corvane::openapi_generator
