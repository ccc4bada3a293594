/*
 * Builds a changelog out of the change stream: metadata flags and severity, server lists, and
 * per-path operations that were added, removed, deprecated or modified, with the modified ones'
 * details. It works as a state machine: a key change on paths opens a path, and an operation key
 * change under that path item files the operation and opens it. Later changes on that operation's
 * node reopen it so their details land on its entry. Server and parameter removals are held until
 * following changes carry their URL or name and location. Runs that move nothing but the open
 * state are remembered and skipped when met again.
 */
#include "reports/changelog.h"

#include <array>
#include <bitset>
#include <utility>

#include "change_run.h"
#include "corvane/foundation/assert.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/server.h"

namespace corvane::openapi_diff {

namespace {

// Passed with __LINE__ to unreachable so contract failures name this file.
constexpr char const* kSourceFile = "src/openapi_diff/src/reports/changelog";

// change.node must be the OpenAPI document, and change.index a position in its servers list.
std::string const& serverUrlAt(Change const& change) {
  auto const* document = static_cast<openapi::OpenAPI const*>(change.node);
  return document->servers().at(change.index)->url();
}

// The method under which an operation of a path's path item stands; none for an operation of a
// callback (or for any other node).
std::optional<std::string> pathOperationMethod(openapi::Node const* node) {
  if (node == nullptr || node->nodeType() != openapi::NodeType::Operation) return std::nullopt;
  openapi::Node const* const parent = node->parent();
  if (parent == nullptr || parent->nodeType() != openapi::NodeType::PathItem) return std::nullopt;
  // A path item held directly by a callback yields none even though it is a PathItem.
  if (parent->parent() != nullptr && parent->parent()->nodeType() == openapi::NodeType::Callback)
    return std::nullopt;
  // The method is found by comparing operation objects by address, so a node its parent does not
  // hold gives none.
  for (auto const& [method, operation] :
       static_cast<openapi::PathItem const*>(parent)->operations()) {
    if (operation.get() == node) return openapi::operationMethodToString(method);
  }
  return std::nullopt;
}

// Whether `pathItem` is the one its own document holds under the path `url`. A removed operation
// carries the source document's path item and every other operation the destination's, so either
// side's counts.
bool isPathItemAt(openapi::Node const* pathItem, std::string const& url) {
  openapi::Node const* const document = pathItem->root();
  // A path item whose root is not an OpenAPI document never matches.
  if (document->nodeType() != openapi::NodeType::OpenAPI) return false;
  openapi::Paths const* const paths = static_cast<openapi::OpenAPI const*>(document)->paths();
  return paths != nullptr && paths->item(url) == pathItem;
}

bool isOperationNode(openapi::Node const* node) {
  return node != nullptr && node->nodeType() == openapi::NodeType::Operation;
}

// The keys of the changes this report files or that move where it files later ones. Any other
// change leaves the report as it was, unless it is on an operation (which it makes the open one).
constexpr std::array kFilingKeys = {ConfigKey::openapi_info,
                                    ConfigKey::info_title,
                                    ConfigKey::info_summary,
                                    ConfigKey::info_description,
                                    ConfigKey::info_termsOfService,
                                    ConfigKey::info_contact,
                                    ConfigKey::info_license,
                                    ConfigKey::openapi_servers,
                                    ConfigKey::server_url,
                                    ConfigKey::openapi_webhooks,
                                    ConfigKey::components_pathItems,
                                    ConfigKey::components_callbacks,
                                    ConfigKey::paths,
                                    ConfigKey::pathItem_operations,
                                    ConfigKey::operation_deprecated,
                                    ConfigKey::operation_summary,
                                    ConfigKey::operation_description,
                                    ConfigKey::operation_operationId,
                                    ConfigKey::operation_requestBody,
                                    ConfigKey::operation_parameters,
                                    ConfigKey::parameter_name,
                                    ConfigKey::parameter_in,
                                    ConfigKey::responses,
                                    ConfigKey::securityRequirement};

std::bitset<kConfigKeyCount> const& filingKeys() {
  // Built once, on the first call, with one bit per filing key at the key's numeric value.
  static std::bitset<kConfigKeyCount> const keys = [] {
    std::bitset<kConfigKeyCount> set;
    for (ConfigKey const key : kFilingKeys) set.set(static_cast<std::size_t>(key));
    return set;
  }();
  return keys;
}

bool isOutsidePaths(ConfigKey key) {
  // A change under one of these keys means the walk has left paths, so the open path is closed.
  return key == ConfigKey::openapi_webhooks || key == ConfigKey::components_pathItems ||
         key == ConfigKey::components_callbacks;
}

bool mayConcern(Change const& change) {
  // A change on an operation node passes even with another key, since it may reopen that
  // operation.
  return filingKeys().test(static_cast<std::size_t>(change.configKey)) ||
         isOperationNode(change.node);
}

bool mayConcern(ChangeRun const& run) {
  // The same test for a whole run: any filing key among the run's keys, or any change on an
  // operation.
  return (filingKeys() & run.keys()).any() || run.holdsChangeOn(openapi::NodeType::Operation);
}

}  // namespace

bool ChangelogReport::Metadata::empty() const {
  // Severity is not looked at: metadata with only a severity counts as empty.
  return !(title || summary || description || termsOfService || contact || license);
}

ChangelogReport::Operation::Operation(std::string operationUrl, std::string operationMethod,
                                      ChangeSeverity changeSeverity, Pos const& position)
    : url(std::move(operationUrl)),
      method(std::move(operationMethod)),
      severity(changeSeverity),
      pos(position) {}

ChangelogReport::Parameter::Parameter(std::string parameterName, std::string parameterLocation,
                                      ChangeSeverity changeSeverity)
    : name(std::move(parameterName)),
      location(std::move(parameterLocation)),
      severity(changeSeverity) {}

ChangelogReport::ModifiedParameter::ModifiedParameter(std::string parameterName,
                                                      std::string parameterLocation,
                                                      ChangeSeverity changeSeverity)
    : name(std::move(parameterName)),
      location(std::move(parameterLocation)),
      severity(changeSeverity) {}

ChangelogReport::ModifiedOperation::ModifiedOperation(std::string operationUrl,
                                                      std::string operationMethod,
                                                      ChangeSeverity changeSeverity,
                                                      Pos const& position)
    : url(std::move(operationUrl)),
      method(std::move(operationMethod)),
      severity(changeSeverity),
      pos(position) {}

ChangelogReport::ChangelogReport() = default;

ChangelogReport::~ChangelogReport() = default;

void ChangelogReport::add(Change const& change) {
  // Reset per change so the processors below can tell whether any of them filed this one.
  recorded = false;
  if (!mayConcern(change)) return;
  processMetadataChange(change);
  processServerListChange(change);
  processOperationChange(change);
  if (!recorded) return;
  updateStats(change.severity);
  // Every filed change counts as lasting, which keeps runs that file anything out of idleRuns_.
  ++lastingEffects_;
}

void ChangelogReport::addRun(ChangeRun const& run) {
  // A run that cannot concern the report is skipped whole, because none of its changes would file
  // anything or move the open state.
  if (!mayConcern(run)) return;
  // The key pairs the run with the open state and the lasting-effects count. The count only ever
  // grows, so an entry made before anything lasting happened can never match again, and the rest
  // of the state is as it was when the entry was made.
  auto const before = std::make_tuple(&run, openState(), lastingEffects_);
  if (auto const idle = idleRuns_.find(before); idle != idleRuns_.end()) {
    // A run met before under the same key filed nothing and counted nothing, so restoring the open
    // state it ended in stands for walking it again.
    std::tie(detailsOpen_, operationOpen_, openOperation_) = idle->second;
    return;
  }
  Report::addRun(run);
  // Only runs without lasting effects are remembered, keyed on the state they started from and
  // mapped to the state they left. For example, a run entered at count 5 that leaves the count at
  // 5 is stored, while one that files a change and leaves it at 6 is not.
  if (lastingEffects_ == std::get<std::uint64_t>(before)) idleRuns_.emplace(before, openState());
}

void ChangelogReport::processMetadataChange(Change const& change) {
  switch (change.configKey) {
    // The info object's own change sets the severity outright instead of raising it.
    case ConfigKey::openapi_info:
      metadata.severity = change.severity;
      recorded = true;
      return;
    case ConfigKey::info_title:
      metadata.title = true;
      break;
    case ConfigKey::info_summary:
      metadata.summary = true;
      break;
    case ConfigKey::info_description:
      metadata.description = true;
      break;
    case ConfigKey::info_termsOfService:
      metadata.termsOfService = true;
      break;
    case ConfigKey::info_contact:
      metadata.contact = true;
      break;
    case ConfigKey::info_license:
      metadata.license = true;
      break;
    default:
      return;
  }
  recorded = true;
  // A changed info field raises the metadata severity to the largest seen.
  if (change.severity > metadata.severity) metadata.severity = change.severity;
}

void ChangelogReport::processServerListChange(Change const& change) {
  if (change.configKey == ConfigKey::openapi_servers) {
    // Added and modified servers are read from the document at the change's index. A removed
    // server's URL comes from the server_url removal that follows.
    switch (change.type) {
      case ChangeType::element_added:
        addedServers.push_back(serverUrlAt(change));
        break;
      case ChangeType::element_removed:
        serverRemoval = change;
        break;
      case ChangeType::element_modified:
        modifiedServers.push_back(serverUrlAt(change));
        break;
      default:
        // Any other change type on the server list is a contract failure.
        unreachable("Not implemented yet", kSourceFile, __LINE__);
    }
    recorded = true;
    return;
  }
  // A server_url removal counts as a document server's only while a server-list removal is held.
  if (change.configKey == ConfigKey::server_url && change.type == ChangeType::property_removed &&
      serverRemoval.has_value()) {
    removedServers.push_back(static_cast<openapi::Server const*>(change.node)->url());
    ++lastingEffects_;
    // Consumed: server URLs removed later in path items or operations are not document servers.
    serverRemoval.reset();
  }
}

bool ChangelogReport::isCurrentPathItem(openapi::Node const* pathItem) const {
  return currentPath.has_value() && isPathItemAt(pathItem, currentPath->name);
}

void ChangelogReport::processOperationChange(Change const& change) {
  // Leaving paths closes the path and drops its filed operations; openOperation_ is nulled before
  // the map that holds its target is cleared.
  if (isOutsidePaths(change.configKey)) {
    ++lastingEffects_;
    currentPath.reset();
    detailsOpen_ = false;
    operationOpen_ = false;
    openOperation_ = nullptr;
    pathOperations_.clear();
    return;
  }
  if (change.configKey == ConfigKey::paths) {
    // Only key changes are accepted on paths; any other type is a contract failure.
    if (!isKeyType(change.type)) unreachable("Not implemented yet", kSourceFile, __LINE__);
    ++lastingEffects_;
    // A new path opens here, and operations of the previous one can no longer be reopened.
    currentPath = change;
    detailsOpen_ = false;
    operationOpen_ = false;
    openOperation_ = nullptr;
    pathOperations_.clear();
    return;
  }
  if (change.configKey == ConfigKey::pathItem_operations) {
    if (!isKeyType(change.type)) unreachable("Not implemented yet", kSourceFile, __LINE__);
    fileOperationEntry(change);
    return;
  }
  // Must run first, because the deprecated and detail steps below act on the operation this
  // reopens or closes.
  reopenOperationOf(change);
  if (change.configKey == ConfigKey::operation_deprecated) {
    if (!operationOpen_ || openOperation_ == nullptr) return;
    // change.node is the operation, read for its deprecated flag; a change that leaves the flag
    // unset files nothing.
    if (static_cast<openapi::Operation const*>(change.node)->deprecated()) {
      deprecatedOperations.emplace_back(openOperation_->url, openOperation_->method,
                                        change.severity, change.pos);
      recorded = true;
    }
    return;
  }
  // Details go only to an operation filed as modified; added and removed operations take none.
  if (detailsOpen_ && openOperation_ != nullptr && openOperation_->modified.has_value())
    fileModifiedOperationDetail(change, modifiedOperations.at(*openOperation_->modified));
}

void ChangelogReport::fileOperationEntry(Change const& change) {
  detailsOpen_ = false;
  openOperation_ = nullptr;
  // Operations of callbacks carry another path item: their changes are not the path's.
  operationOpen_ = isCurrentPathItem(change.node);
  if (!operationOpen_) return;
  currentOperation = change;
  FiledOperation filed{currentPath->name, change.name, std::nullopt};
  // The entry's severity is the path change's, not the operation change's.
  Operation entry(currentPath->name, change.name, currentPath->severity, change.pos);
  if (change.type == ChangeType::key_added) {
    addedOperations.push_back(std::move(entry));
  } else if (change.type == ChangeType::key_removed) {
    removedOperations.push_back(std::move(entry));
  } else {
    // The index the entry gets from the emplace_back below, kept so that reopening finds it.
    filed.modified = modifiedOperations.size();
    modifiedOperations.emplace_back(std::move(entry.url), std::move(entry.method), entry.severity,
                                    entry.pos);
    detailsOpen_ = true;
  }
  recorded = true;
  // Filing the same method again under this path replaces its earlier filing, and it becomes the
  // open operation.
  openOperation_ = &pathOperations_.insert_or_assign(change.name, std::move(filed)).first->second;
}

void ChangelogReport::reopenOperationOf(Change const& change) {
  if (!isOperationNode(change.node)) return;
  std::optional<std::string> const method = pathOperationMethod(change.node);
  // An operation of another path item (one a callback refers to) is a callback's operation too.
  bool const ofCurrentPath = method.has_value() && isCurrentPathItem(change.node->parent());
  // Filed operations are keyed by method, so only an operation of the current path item can be
  // found.
  auto const found = ofCurrentPath ? pathOperations_.find(*method) : pathOperations_.end();
  if (found == pathOperations_.end()) {
    // A callback's operation: what follows is not the open operation's until that shows again.
    detailsOpen_ = false;
    operationOpen_ = false;
    return;
  }
  openOperation_ = &found->second;
  operationOpen_ = true;
  // Details reopen only for an operation filed as modified.
  detailsOpen_ = found->second.modified.has_value();
}

void ChangelogReport::fileModifiedOperationDetail(Change const& change,
                                                  ModifiedOperation& operation) {
  // Setting these flags again under the same open state changes nothing, so unlike the lists below
  // they do not raise the lasting count.
  if (isPropertyType(change.type)) {
    if (change.configKey == ConfigKey::operation_summary) operation.summary = true;
    if (change.configKey == ConfigKey::operation_description) operation.description = true;
    if (change.configKey == ConfigKey::operation_operationId) operation.operationId = true;
    if (change.configKey == ConfigKey::operation_requestBody) operation.requestBody = 1;
  }
  fileParameterChange(change, operation);
  if (change.configKey == ConfigKey::responses ||
      change.configKey == ConfigKey::securityRequirement) {
    ++lastingEffects_;
  }
  if (change.configKey == ConfigKey::responses) {
    if (change.type == ChangeType::key_added) operation.addedResponses.push_back(change.name);
    if (change.type == ChangeType::key_removed) operation.removedResponses.push_back(change.name);
    if (change.type == ChangeType::key_modified) operation.modifiedResponses.push_back(change.name);
  }
  if (change.configKey == ConfigKey::securityRequirement) {
    // The counters wrap at 256 on purpose: readers only ask whether any changed.
    if (change.type == ChangeType::element_added) ++operation.securityAdded;
    if (change.type == ChangeType::element_removed) ++operation.securityRemoved;
    if (change.type == ChangeType::element_modified) ++operation.securityModified;
  }
}

void ChangelogReport::fileParameterChange(Change const& change, ModifiedOperation& operation) {
  if (change.configKey == ConfigKey::operation_parameters) {
    ++lastingEffects_;
    // A removal is not looked up by index; its name and location are taken from the parameter_name
    // and parameter_in changes that follow.
    if (change.type == ChangeType::element_removed) {
      pendingParameterRemoval = change;
      return;
    }
    if (change.type != ChangeType::element_added && change.type != ChangeType::element_modified)
      return;
    // change.node is the operation, and change.index a position in its parameter list.
    auto const* parameter =
        static_cast<openapi::Operation const*>(change.node)->parameter(change.index);
    std::string location = openapi::parameterLocationToString(parameter->location());
    if (change.type == ChangeType::element_added) {
      operation.addedParameters.emplace_back(parameter->name(), std::move(location),
                                             change.severity);
    } else {
      operation.modifiedParameters.emplace_back(parameter->name(), std::move(location),
                                                change.severity);
    }
    return;
  }
  // Name and location changes count only while a removal is pending.
  if (!pendingParameterRemoval.has_value()) return;
  if (change.configKey == ConfigKey::parameter_name ||
      change.configKey == ConfigKey::parameter_in) {
    ++lastingEffects_;
  }
  if (change.configKey == ConfigKey::parameter_name) {
    pendingParameterName = static_cast<openapi::Parameter const*>(change.node)->name();
  } else if (change.configKey == ConfigKey::parameter_in) {
    pendingParameterLocation = openapi::parameterLocationToString(
        static_cast<openapi::Parameter const*>(change.node)->location());
  } else {
    return;
  }
  // The removal is filed once both have arrived, in either order, with the removal change's
  // severity; then all three pending values are cleared.
  if (pendingParameterName.has_value() && pendingParameterLocation.has_value()) {
    operation.removedParameters.emplace_back(*pendingParameterName, *pendingParameterLocation,
                                             pendingParameterRemoval->severity);
    pendingParameterRemoval.reset();
    pendingParameterName.reset();
    pendingParameterLocation.reset();
  }
}

}  // namespace corvane::openapi_diff
