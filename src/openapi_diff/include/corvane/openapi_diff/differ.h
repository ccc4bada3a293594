#pragma once

// The entry point of the diff engine: owns the rule table, the report and its formatter, compares
// two read documents and either prints the report or raises the destination's version.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class OpenAPIReadResult;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class Differ {
 public:
  explicit Differ(std::ostream& out);
  ~Differ();
  Differ(Differ const&) = delete;
  Differ& operator=(Differ const&) = delete;

  // Loads a rule object; null changes nothing, so the table stays as it was (empty at first).
  void setConfig(jv::JV const* rules);
  // Loads the built-in recommended rules.
  void setDefaultConfig();
  void setUpdateVersion(bool updateVersion);
  // Both throw for unknown names and then keep what they held. Pass the same report name to both.
  void setReport(std::string const& report);
  void setFormatter(std::string const& report, std::string const& formatter);

  // Low 32 bits: the report's largest severity; high 32 bits: the version change applied (always
  // none when updating is off). Changes add up over calls: the report is never cleared.
  std::uint64_t process(openapi::OpenAPIReadResult const* source,
                        openapi::OpenAPIReadResult const* dest);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::openapi_diff
