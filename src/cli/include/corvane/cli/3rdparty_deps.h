#pragma once

// The outside libraries the program is built with and credits, in the order of printing and of the
// search by name.

#include <vector>

namespace corvane::cli {

struct Dependency {
  char const* name;          // as printed, and as "license --library" matches it
  char const* url;           // the library's public project page
  char const* description;   // one line about the library and its use
  char const* licenseText;   // stored form: see license_texts.h
  char const* licenseText2;  // the continuation of a licence split in two, else null
};

std::vector<Dependency> const& get3rdPartyDependencies();

}  // namespace corvane::cli
