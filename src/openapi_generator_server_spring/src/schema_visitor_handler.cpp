/*
 * Types the schemas the node visitor reaches for one operation group, following where the visitor
 * is through its handle calls. Each operation, parameter, request body or response call resets the
 * place, and a parameter or media type call also sets the base name that its schemas take. The
 * name handlers read currentOperation_, so the operation's call must come before those of its
 * parts. A schema is typed only under a parameter or under the JSON media type of a body or
 * response. Scalars become java.lang types, arrays become lists in the TypeInfoMap (possibly
 * waiting for their items), and objects become NamedType parts with a file of their own.
 */
#include "schema_visitor_handler.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "corvane/code_morph_java/naming.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/media_type_name.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "method.h"
#include "named_type.h"
#include "plugin_impl.h"
#include "validation_annotations.h"

namespace corvane::openapi_generator::server_spring {

namespace {

// Whatever parameters a content type adds to it ("; charset=utf-8").
constexpr char const* kJson = "application/json";

// Only the media type that the methods take as the JSON one is typed, even where a second content
// type is JSON as well ("application/json" beside "application/json; charset=utf-8").
bool isTheJsonMediaType(openapi::ContentMap const& content, openapi::MediaType const* mediaType) {
  // Compares pointers: the match is by identity with the one media type findMediaType picks, not
  // by the content type's text.
  return openapi::findMediaType(content, kJson) == mediaType;
}

// A null type does not count as a second type: ["string","null"] has size 2 against an allowance
// of 2 and is single, while ["string","integer"] is several.
bool hasSeveralTypes(openapi::Schema const* schema) {
  auto const types = schema->types();
  std::size_t const allowed = types.has(openapi::SchemaType::Null) ? 2 : 1;
  return types.size() > allowed;
}

// The reader writes the schema false as one whose "not" accepts everything: that "not" is no
// schema of the document, and the false itself is reported.
bool standsForFalse(openapi::Schema const* schema) {
  // The schema stands for false only when it is its owner's "not" and that owner is itself falsy.
  auto const* owner = dynamic_cast<openapi::Schema const*>(schema->parent());
  return owner != nullptr && owner->notSchema() == schema && owner->isFalsy();
}

}  // namespace

SchemaVisitorHandler::SchemaVisitorHandler(
    PluginImpl* pluginImpl, std::vector<std::unique_ptr<openapi_generator::Part>>* parts,
    std::string groupName)
    : pluginImpl_(pluginImpl), parts_(parts), groupName_(std::move(groupName)) {}

SchemaVisitorHandler::~SchemaVisitorHandler() = default;

// Keeps currentOperation_: the parameters, bodies and responses reset here all belong to it.
// Zeroing dtoCount_ restarts the numbering for the next base name.
void SchemaVisitorHandler::resetPlace() {
  currentParameter_ = nullptr;
  currentRequestBody_ = nullptr;
  currentResponse_ = nullptr;
  currentMediaType_ = nullptr;
  dtoName_.clear();
  dtoCount_ = 0;
}

void SchemaVisitorHandler::handle(openapi::Operation const* operation) {
  resetPlace();
  currentOperation_ = operation;
}

void SchemaVisitorHandler::handle(openapi::Parameter const* parameter) {
  resetPlace();
  currentParameter_ = parameter;
  // A parameter's name is known at once, without waiting for a media type, because its schemas are
  // typed through currentParameter_.
  dtoName_ = pluginImpl_->context.paramDtoQName(groupName_, currentOperation_, parameter);
}

void SchemaVisitorHandler::handle(openapi::RequestBody const* requestBody) {
  resetPlace();
  currentRequestBody_ = requestBody;
}

void SchemaVisitorHandler::handle(openapi::Response const* response) {
  resetPlace();
  currentResponse_ = response;
}

void SchemaVisitorHandler::handle(openapi::MediaType const* mediaType) {
  // Numbering restarts for each media type, even one whose schemas are skipped.
  dtoCount_ = 0;
  openapi::Node const* const parent = mediaType->parent();
  if (auto const* body = dynamic_cast<openapi::RequestBody const*>(parent)) {
    bool const json = isTheJsonMediaType(body->mediaTypes(), mediaType);
    currentMediaType_ = json ? mediaType : nullptr;
    dtoName_ = json ? pluginImpl_->context.requestDtoQName(groupName_, currentOperation_,
                                                           currentRequestBody_, mediaType)
                    : std::string();
    return;
  }
  if (auto const* response = dynamic_cast<openapi::Response const*>(parent)) {
    bool const json = isTheJsonMediaType(response->mediaTypes(), mediaType);
    currentMediaType_ = json ? mediaType : nullptr;
    dtoName_ = json ? pluginImpl_->context.responseDtoQName(groupName_, currentOperation_,
                                                            currentResponse_, mediaType)
                    : std::string();
    return;
  }
  // Content under a parameter keeps the parameter's place and name, so its schemas are still typed
  // through currentParameter_.
  if (dynamic_cast<openapi::Parameter const*>(parent) != nullptr) return;
  // Media types under any other parent type nothing.
  currentMediaType_ = nullptr;
  dtoName_.clear();
}

std::string SchemaVisitorHandler::schemaName(openapi::Schema const* schema) const {
  if (dynamic_cast<openapi::Components const*>(schema->parent()) != nullptr) {
    return pluginImpl_->context.sharedSchemaQName(schema);
  }
  // The count is read before handle(Schema) raises it for an object. With base "PetDto", the first
  // object is "PetDto" and a later one is "PetDto_1". Any array met after that first object is
  // also named "PetDto_1".
  return dtoCount_ > 0 ? fmt::format("{}_{}", dtoName_, dtoCount_) : dtoName_;
}

std::string SchemaVisitorHandler::reportedName(openapi::Schema const* schema,
                                               std::string const& name) const {
  auto const* owner = dynamic_cast<openapi::Schema const*>(schema->parent());
  // Any schema other than an object's additionalProperties keeps the computed name.
  if (owner == nullptr || owner->additionalProperties() != schema) return name;
  std::optional<TypeInfo> const ownerType = pluginImpl_->context.typeInfo(owner);
  // The class name is used only when the owner has a DTO of its own; a list owner carries its
  // element's DTO, so it is excluded by its typeArgument.
  if (!ownerType || ownerType->namedType == nullptr || !ownerType->typeArgument.empty()) {
    return name;
  }
  return ownerType->typeName + ".additionalProperties";
}

void SchemaVisitorHandler::handle(openapi::Schema const* schema) {
  Context& context = pluginImpl_->context;
  // A schema reached twice, such as a shared one, is typed once, and only the first visit can
  // raise dtoCount_.
  if (context.typeInfo(schema)) return;
  // Outside a parameter and a JSON media type, a schema gets no entry.
  if (currentMediaType_ == nullptr && currentParameter_ == nullptr) return;
  pluginImpl_->typeNesting.check(schema, context.nodePointerFunc());
  // Taken before any increment, so the first object under a name takes the bare base name.
  std::string name = schemaName(schema);
  ValidationAnnotations const annotations = validationAnnotations(context, schema);
  TypeInfoMap& types = context.typeInfoMap();
  if (hasSeveralTypes(schema)) {
    context.addIssue(IssueSeverity::Warning,
                     fmt::format("Schemas with multiple types are not currently supported ({})",
                                 reportedName(schema, name)),
                     schema);
    types.add(schema, "Object", nullptr, annotations);
    return;
  }
  using openapi::SchemaType;
  // With at most one non-null type left after the check above, this chain picks that type.
  if (schema->hasType(SchemaType::String)) {
    types.add(schema, "String", nullptr, annotations);
  } else if (schema->hasType(SchemaType::Boolean)) {
    types.add(schema, "Boolean", nullptr, annotations);
  } else if (schema->hasType(SchemaType::Integer)) {
    types.add(schema, "Integer", nullptr, annotations);
  } else if (schema->hasType(SchemaType::Number)) {
    types.add(schema, "Double", nullptr, annotations);
  } else if (schema->hasType(SchemaType::Array)) {
    // The array may be left waiting until its items are typed.
    types.addArray(schema, schema->items(), name, annotations);
  } else if (schema->hasType(SchemaType::Object)) {
    // Raised after the name was taken, so the next schema named under this base gets the next
    // suffix.
    ++dtoCount_;
    addNamedType(schema, std::move(name), annotations);
  } else {
    if (!standsForFalse(schema)) {
      context.addIssue(IssueSeverity::Warning,
                       fmt::format("Schemas with non-object type are not currently supported ({}). "
                                   "Falling back to Object{}",
                                   reportedName(schema, name), operationSuffix()),
                       schema);
    }
    types.add(schema, "Object", nullptr, annotations);
  }
}

// Operations of callbacks and of path items kept under the components have no path of their own:
// their warnings name no operation.
std::string SchemaVisitorHandler::operationSuffix() const {
  // operationInfo gives nothing for an operation without a path, and the suffix is then empty.
  std::optional<openapi::OperationInfo> const info = openapi::operationInfo(currentOperation_);
  return info ? fmt::format(" ({})", operationLabel(*info)) : std::string();
}

void SchemaVisitorHandler::addNamedType(openapi::Schema const* schema, std::string qname,
                                        ValidationAnnotations const& annotations) {
  // Two schemas may come to one name (two untitled inline parameters of an operation, keys that
  // differ only in separators or in letter case): later ones are numbered.
  auto& project = pluginImpl_->project;
  auto& named = pluginImpl_->dtoQNamesIgnoringCase;
  // A candidate is taken if the project already has its file or if a DTO differing only in letter
  // case was named.
  qname = code_morph::java::uniqueName(qname, [&project, &named](std::string const& candidate) {
    return project.hasSourceFileForQName(candidate) || named.contains(asciiToLower(candidate));
  });
  // Stored lowered so later case-insensitive clashes are caught.
  named.insert(asciiToLower(qname));
  code_morph::java::SourceFile* const file = project.addSourceFileFromQName(qname);
  auto part = std::make_unique<NamedType>(&pluginImpl_->context, file, schema, qname);
  NamedType const* const namedType = part.get();
  // parts_ takes ownership; namedType still points at the same heap object after the move.
  parts_->push_back(std::move(part));
  // Recorded last, and this add may resolve arrays waiting for this schema.
  pluginImpl_->context.typeInfoMap().add(schema, qname, namedType, annotations);
}

// Meant to run after visiting, when any array still waiting has items that were never typed.
void SchemaVisitorHandler::checkUnresolved() const {
  pluginImpl_->context.typeInfoMap().checkUnresolved();
}

}  // namespace corvane::openapi_generator::server_spring
