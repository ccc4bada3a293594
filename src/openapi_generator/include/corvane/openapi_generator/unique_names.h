#pragma once

// Distinct names for the things of one kind that a generator turns into identifiers, file names
// and anchors (operations, tags, schemas, client functions). The caller maps each thing's name
// from the document to an identifier form; that mapping may make two names equal ("DataArray" and
// "dataArray" both give DataArray) or leave nothing of a name ("日本" has no ASCII letter).
// Each name is assigned once, in the order the caller asks, so an earlier name keeps its form and
// a later one that would collide with it gets a suffix.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace corvane::openapi_generator {

class UniqueNames {
 public:
  // A form made from an assigned name that must be distinct and not empty as well, such as the
  // kebab-case name of a page file.
  using DerivedForm = std::function<std::string(std::string const&)>;

  // What the names become. Identifiers need only differ. File names (and what must stay apart as
  // they do) must also differ ignoring ASCII letter case, as the default disks of two common
  // desktop systems compare them, and may not be a device name (isDeviceFileName), which such a
  // system would open instead of a file.
  enum class Use { Identifiers, FileNames };

  UniqueNames() = default;
  explicit UniqueNames(std::vector<DerivedForm> derivedForms, Use use = Use::Identifiers);

  // The name for `mapped`, the identifier form of `original` (the name as the document writes
  // it). When `mapped` or one of its derived forms is empty, the name is "x" followed by the
  // lower-case hexadecimal of the original's bytes. When that name or one of its derived forms
  // was already assigned (for file names: ignoring case, or when it is a device name), the name
  // gets "_2", "_3", ... whichever is the first that is free in every form.
  std::string assign(std::string_view original, std::string const& mapped);

 private:
  // The name, then each derived form, in the order of derivedForms_.
  std::vector<std::string> formsOf(std::string const& name) const;
  // What a form is compared by.
  std::string keyOf(std::string const& form) const;
  bool isTaken(std::vector<std::string> const& forms) const;

  std::vector<DerivedForm> derivedForms_;
  Use use_ = Use::Identifiers;
  // The keys of the assigned names, then those of each derived form.
  std::vector<std::unordered_set<std::string>> taken_{1};
};

// "x" followed by the lower-case hexadecimal of the text's bytes ("日" gives "xe697a5"); a name
// for a text that leaves nothing after a mapping to identifier characters.
std::string hexName(std::string_view text);

// A file or folder name that a common desktop system reserves for a device: CON, PRN, AUX, NUL,
// COM1 to COM9 or LPT1 to LPT9 in any letter case, alone or before a "." ("nul.ts", "Com1.a.b").
// Such a file can be neither written nor checked out there.
bool isDeviceFileName(std::string_view name);

}  // namespace corvane::openapi_generator
