#pragma once

// The configuration file that commands read when given "--config": one JSON or YAML document that
// declares "version" "1.0", holds one object per command under "/commands/<name>" and may list
// custom schema formats under "/openapi/custom_formats". Reading errors of the value layer pass
// through unchanged; what this class checks itself fails with ConfigFileError.

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "corvane/jv/file_format.h"
#include "corvane/jv/pos.h"

namespace corvane::jv {
class JV;
class JVDoc;
}  // namespace corvane::jv

namespace corvane::cli {

class ConfigFileError : public std::runtime_error {
 public:
  ConfigFileError(std::string const& message, Pos const& position);
  explicit ConfigFileError(std::string const& message);
  ~ConfigFileError() override;

  // Where the offending value stands; (-1, -1) when unknown.
  Pos pos;
};

class ConfigFile {
 public:
  ConfigFile();
  ~ConfigFile();
  ConfigFile(ConfigFile const&) = delete;
  ConfigFile& operator=(ConfigFile const&) = delete;

  // Reads the file (JSON or YAML by its extension), keeps it and checks its version. When reading
  // fails the document held before stays; a version error comes after the new one replaced it.
  void load(std::string const& path);
  void load(std::istream& input, FileFormat format);
  // "/version" must be the string "1.0".
  void checkVersion() const;
  // The object at "/commands/<name>", or null when there is none (or nothing is loaded).
  jv::JV const* commandConfig(std::string const& name) const;
  // The array at "/openapi/custom_formats", or null when there is none (or nothing is loaded).
  jv::JV const* formatRegistryConfig() const;

  // An error about a value of the loaded file, worded so that the user finds the value: "Error
  // reading configuration file PATH (line N) at POINTER: MESSAGE". A YAML scalar has no position
  // of its own, so its line is that of the nearest mapping or sequence holding it. What is not
  // known (the path of a stream, the place of a value from elsewhere) is left out.
  ConfigFileError errorAt(std::string const& message, jv::JV const* value) const;
  // One of this class's own errors, worded the same way from its position.
  ConfigFileError located(ConfigFileError const& error) const;

 private:
  std::unique_ptr<jv::JVDoc> doc;
  // The path the document was loaded from; empty for a stream.
  std::string path_;
};

}  // namespace corvane::cli
