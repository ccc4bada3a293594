#pragma once

// A named table of rule ids with a severity and optional options each, which a configuration can
// extend. Built-in sets derive from it with a static `Id` and fill the table in their constructor.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/openapi_lint/types.h"

namespace corvane::openapi_lint {

class Ruleset {
 public:
  using Entry = std::pair<Severity, std::unique_ptr<jv::JV>>;
  using Rules = std::map<std::string, Entry>;

  explicit Ruleset(std::string name);
  virtual ~Ruleset();
  Ruleset(Ruleset const&) = delete;
  Ruleset& operator=(Ruleset const&) = delete;

  // A second entry for the same id replaces the first, options included.
  void addRule(std::string const& id, Severity severity, std::unique_ptr<jv::JV> options);
  void addRule(std::string const& id, Severity severity);

  std::string const& name() const { return name_; }
  // In id byte order.
  Rules const& rules() const { return rules_; }

 private:
  std::string name_;
  Rules rules_;
};

}  // namespace corvane::openapi_lint
