#pragma once

// Files the change stream into the entries of a human changelog: document metadata, document
// servers, and operations added, removed, deprecated or modified (with what changed inside each
// modified one). Only what it files is counted, and a run of changes none of which it could file
// is passed over whole. An operation's own changes are filed under it whatever comes between them
// and its entry in the stream (its callbacks' changes included); the changes inside its parts
// belong to the operation whose part was entered last.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "report.h"

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ChangelogReport final : public Report {
 public:
  struct Metadata {
    bool empty() const;

    bool title : 1 = false;
    bool summary : 1 = false;
    bool description : 1 = false;
    bool termsOfService : 1 = false;
    bool contact : 1 = false;
    bool license : 1 = false;
    ChangeSeverity severity = ChangeSeverity::none;
  };

  struct Operation {
    Operation(std::string operationUrl, std::string operationMethod, ChangeSeverity changeSeverity,
              Pos const& position);

    std::string url;
    std::string method;
    ChangeSeverity severity;
    Pos pos;
  };

  struct Parameter {
    Parameter(std::string parameterName, std::string parameterLocation,
              ChangeSeverity changeSeverity);

    std::string name;
    std::string location;
    ChangeSeverity severity;
  };

  struct ModifiedParameter {
    ModifiedParameter(std::string parameterName, std::string parameterLocation,
                      ChangeSeverity changeSeverity);

    std::string name;
    std::string location;
    ChangeSeverity severity;
    bool required : 1 = false;
  };

  struct ModifiedOperation {
    ModifiedOperation(std::string operationUrl, std::string operationMethod,
                      ChangeSeverity changeSeverity, Pos const& position);

    bool metadataChanged() const { return summary || description || operationId; }
    bool securityChanged() const {
      return securityAdded != 0 || securityRemoved != 0 || securityModified != 0;
    }

    std::string url;
    std::string method;
    ChangeSeverity severity;
    Pos pos;
    bool summary : 1 = false;
    bool description : 1 = false;
    bool operationId : 1 = false;
    std::uint8_t requestBody : 4 = 0;
    std::uint8_t securityAdded = 0;
    std::uint8_t securityRemoved = 0;
    std::uint8_t securityModified = 0;
    std::vector<Parameter> addedParameters;
    std::vector<Parameter> removedParameters;
    std::vector<ModifiedParameter> modifiedParameters;
    std::vector<std::string> addedResponses;
    std::vector<std::string> removedResponses;
    std::vector<std::string> modifiedResponses;
  };

  ChangelogReport();
  ~ChangelogReport() override;

  void add(Change const& change) override;
  void addRun(ChangeRun const& run) override;

  void processMetadataChange(Change const& change);
  void processServerListChange(Change const& change);
  void processOperationChange(Change const& change);

  Metadata metadata;
  std::optional<Change> serverRemoval;
  std::vector<std::string> addedServers;
  std::vector<std::string> removedServers;
  std::vector<std::string> modifiedServers;
  std::optional<Change> currentPath;
  std::optional<Change> currentOperation;
  std::vector<Operation> addedOperations;
  std::vector<Operation> removedOperations;
  std::vector<Operation> deprecatedOperations;
  std::vector<ModifiedOperation> modifiedOperations;
  std::optional<Change> pendingParameterRemoval;
  std::optional<std::string> pendingParameterName;
  std::optional<std::string> pendingParameterLocation;
  bool recorded = false;

 private:
  // Whether `pathItem` is the last path change's, on either side: operations of webhooks,
  // component path items and callbacks carry another path item.
  bool isCurrentPathItem(openapi::Node const* pathItem) const;
  void fileModifiedOperationDetail(Change const& change, ModifiedOperation& operation);
  void fileParameterChange(Change const& change, ModifiedOperation& operation);
  // Files the operation-path change and remembers the operation it names.
  void fileOperationEntry(Change const& change);
  // When `change` is on an operation filed earlier, makes that operation the open one again.
  void reopenOperationOf(Change const& change);

  // An operation filed from the current path, found again by its node.
  struct FiledOperation {
    std::string url;
    std::string method;
    std::optional<std::size_t> modified;  // its entry in modifiedOperations, when modified
  };

  // Details go to the last modified operation only while it is the operation being walked.
  bool detailsOpen_ = false;
  // Whether the last operation change was filed as an operation of the current path.
  bool operationOpen_ = false;
  // The operations filed for the current path, by method.
  std::map<std::string, FiledOperation> pathOperations_;
  // The open operation's entry: where its deprecation and details go.
  FiledOperation const* openOperation_ = nullptr;
  // Counts what filing a change did beyond opening or closing an operation and setting what may be
  // set already: an entry or count added, a path or pending removal taken up or let go.
  std::uint64_t lastingEffects_ = 0;
  // Which operation is open, and where.
  using OpenState = std::tuple<bool, bool, FiledOperation const*>;
  OpenState openState() const { return {detailsOpen_, operationOpen_, openOperation_}; }
  // A run filed with no lasting effect does the same whenever it is filed again from the same
  // state: what it left open, by run, open state and lasting effects so far. So a run reached
  // along very many paths (a callback's operation that calls the next callback twice) is filed
  // once per state, not once per path.
  std::map<std::tuple<ChangeRun const*, OpenState, std::uint64_t>, OpenState> idleRuns_;
};

}  // namespace corvane::openapi_diff
