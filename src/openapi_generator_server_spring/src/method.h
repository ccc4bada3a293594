#pragma once

// One Java method written for an operation. The base turns the operation into argument and result
// descriptions (types and annotations as the class's file writes them, which imports what they
// need); each kind fills its template's data with them, and the class part that owns the method
// places the rendered text.

#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "corvane/openapi/operation_iterator.h"
#include "corvane/template/template.h"

namespace corvane::code_morph::java {
class SourceFile;
}  // namespace corvane::code_morph::java

namespace corvane::code_morph::java::spring {
struct ControllerMethodArg;
}  // namespace corvane::code_morph::java::spring

namespace corvane::openapi {
class Parameter;
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class Context;

// "POST /pets": how warnings name the operation they are about.
std::string operationLabel(openapi::OperationInfo const& info);

class Method {
 public:
  struct ArgData {
    std::string name;
    std::string type;
    std::string annotation;
  };
  struct ResultData {
    std::string type;
    std::string annotation;
  };

  Method(Context* context, code_morph::java::SourceFile* sourceFile,
         openapi::OperationInfo operationInfo);
  virtual ~Method();
  Method(Method&&) = default;

  // Fills the data and gives the method's Java name through `methodName`; the base does nothing.
  virtual void collectData(std::string& methodName);
  virtual std::string generateCode();

  openapi::OperationInfo const& operationInfo() const { return operationInfo_; }
  nlohmann::json const& data() const { return data_; }

 protected:
  std::optional<ArgData> collectParameterData(openapi::Parameter const* parameter,
                                              bool forController);
  std::optional<ArgData> collectRequestBodyData(bool forController);
  std::optional<ResultData> collectResponseData(bool forController);
  // Appends the schema's validation annotations, as the file writes them, to `text`.
  void addValidationAnnotations(openapi::Schema const* schema, std::string& text);
  // Sets "args" to the body argument and the effective parameters' arguments, in that order, with
  // their names made unique within the method.
  void collectArgs(bool forController);

  Context* context_;
  code_morph::java::SourceFile* sourceFile_;
  openapi::OperationInfo operationInfo_;
  tpl::Template template_;
  nlohmann::json data_;

 private:
  // `name` as a Java variable name no earlier argument of the method has.
  std::string argumentName(std::string const& name);
  void appendArg(ArgData const& arg);
  std::string importType(openapi::Schema const* schema);
  // The argument that `binding` binds, of the schema's type; the binding annotation is written
  // for controllers only.
  ArgData describeArg(code_morph::java::spring::ControllerMethodArg const& binding,
                      openapi::Schema const* schema, bool forController);

  std::set<std::string> argNames_;
};

}  // namespace corvane::openapi_generator::server_spring
