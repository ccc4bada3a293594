#pragma once

// The settings of the Express target: which of the fixed project files are written, the package
// name and version for package.json, and whether (and where) the input document is copied.

#include <string>

#include "corvane/openapi_generator/schema_copy.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_generator::server_express {

class Configuration {
 public:
  // false: no copy; true: a copy named as the input file; a text: a copy at that path, relative to
  // the output folder.
  using SchemaCopy = openapi_generator::SchemaCopy;

  std::string const& packageName() const { return packageName_; }
  std::string const& packageVersion() const { return packageVersion_; }
  bool generatePackage() const { return generatePackage_; }
  bool generateAppObject() const { return generateAppObject_; }
  bool generateServerObject() const { return generateServerObject_; }
  SchemaCopy const& copyOpenAPISchema() const { return copyOpenAPISchema_; }

  void setPackageName(std::string const& name) { packageName_ = name; }
  void setPackageVersion(std::string const& version) { packageVersion_ = version; }
  void setGeneratePackage(bool generate) { generatePackage_ = generate; }
  void setGenerateAppObject(bool generate) { generateAppObject_ = generate; }
  void setGenerateServerObject(bool generate) { generateServerObject_ = generate; }
  void setCopyOpenAPISchema(bool copy) { copyOpenAPISchema_ = copy; }
  void setCopyOpenAPISchema(std::string const& path) { copyOpenAPISchema_ = path; }

  // Reads the keys the section has; absent keys keep their values, unknown keys are ignored.
  // Throws ConfigError at the value for a flag that is not a boolean and for an "openapi_schema"
  // that is neither a boolean nor a relative file path inside the output folder.
  void fromJV(jv::JV const* section);

 private:
  std::string packageName_ = "@brenholt/server-express";
  std::string packageVersion_ = "0.1.0";
  bool generatePackage_ = true;
  bool generateAppObject_ = true;
  bool generateServerObject_ = true;
  SchemaCopy copyOpenAPISchema_ = false;
};

}  // namespace corvane::openapi_generator::server_express
