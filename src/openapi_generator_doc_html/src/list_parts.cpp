/*
 * Breaks long JSON listings into numbered part components. split and splitGroups give each item
 * its entry count and hand it to pack, which closes a run through addPart whenever the next item
 * would exceed the context's maxListedEntries. addPart adds a new source file to the listing's
 * project, records the part's data and leaves the part's name in place of the run. Part numbers
 * start at 1 and run on across every split call of one ListParts. takeParts must come after all
 * splitting: it moves the imports of the components that went into parts from the listing into
 * those parts, then hands the parts over.
 */
#include "list_parts.h"

#include <unordered_map>
#include <unordered_set>

#include "corvane/code_morph_astro/source_file.h"
#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/assert.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

// The returned names are the loop names the list part template switches on.
char const* kindName(ListPartKind kind) {
  switch (kind) {
    case ListPartKind::Names:
      return "names";
    case ListPartKind::OperationGroups:
      return "operationGroups";
    case ListPartKind::SearchEntries:
      return "searchEntries";
    case ListPartKind::SidebarGroups:
      return "sidebarGroups";
    case ListPartKind::SidebarGroupItems:
      return "sidebarGroupItems";
    case ListPartKind::SidebarItems:
      return "sidebarItems";
    case ListPartKind::ResourceItems:
      return "resourceItems";
  }
  // Reached only for a value outside the enumerators.
  corvane::unreachable(nullptr, "src/openapi_generator_doc_html/src/list_parts", __LINE__);
}

// The components a part places itself, which it imports instead of the listing.
json componentsOf(json const& entries, ListPartKind kind) {
  json names = json::array();
  // Only these two kinds list component names. The other kinds list data, so their parts import
  // nothing.
  if (kind == ListPartKind::Names) {
    for (json const& name : entries) names.push_back(name);
  } else if (kind == ListPartKind::OperationGroups) {
    for (json const& group : entries) {
      for (json const& name : group.at("operations")) names.push_back(name);
    }
  }
  return names;
}

}  // namespace

ListParts::ListParts(Context& context, Locale const& locale, std::string listing,
                     code_morph::astro::SourceFile* listingFile)
    : context_(context), locale_(locale), listing_(std::move(listing)), listingFile_(listingFile) {}

json ListParts::split(json items, ListPartKind kind, std::string const& separator) {
  // Each item counts as one entry.
  std::vector<std::size_t> const entries(items.size(), 1);
  return pack(std::move(items), entries, kind, separator);
}

json ListParts::splitGroups(json groups, ListPartKind groupKind, std::string const& groupSeparator,
                            ListPartKind itemKind, std::string const& itemSeparator) {
  // Counted before their operations go into parts, so that a group too large for a part stays.
  std::vector<std::size_t> entries;
  for (json& group : groups) {
    json& operations = group.at("operations");
    entries.push_back(operations.size());
    // Such a group's operations are packed into parts inside the group, while its count stays the
    // full size, so pack leaves the group itself in place.
    if (needed(operations.size())) {
      operations = split(std::move(operations), itemKind, itemSeparator);
    }
  }
  return pack(std::move(groups), entries, groupKind, groupSeparator);
}

// Groups are split before ungrouped operations, so their parts get the lower numbers.
void ListParts::splitOperations(json& data, OperationListing const& listing) {
  data["operationGroups"] =
      splitGroups(std::move(data["operationGroups"]), listing.groups, listing.betweenGroups,
                  listing.grouped, listing.betweenGrouped);
  data["operations"] =
      split(std::move(data["operations"]), listing.ungrouped, listing.betweenUngrouped);
}

// Greedy packing with a limit of 1000 and counts [600, 500, 1200, 300]: [600] becomes part 1,
// [500] becomes part 2, 1200 stays as an item and [300] becomes part 3. The result is [part 1,
// part 2, item, part 3].
json ListParts::pack(json items, std::vector<std::size_t> const& entries, ListPartKind kind,
                     std::string const& separator) {
  json result = json::array();
  json run = json::array();
  std::size_t runEntries = 0;
  std::size_t const maxEntries = context_.maxListedEntries();
  for (std::size_t index = 0; index < items.size(); ++index) {
    // The open run is closed before an item would overflow it; the emptiness check avoids a part
    // with no entries.
    if (runEntries + entries[index] > maxEntries && !run.empty()) {
      addPart(std::exchange(run, json::array()), kind, separator, result);
      runEntries = 0;
    }
    // An oversized item goes after the closed run, so the order of entries is kept.
    if (entries[index] > maxEntries) {
      result.push_back(std::move(items[index]));
      continue;
    }
    run.push_back(std::move(items[index]));
    runEntries += entries[index];
  }
  if (!run.empty()) addPart(std::move(run), kind, separator, result);
  return result;
}

void ListParts::addPart(json entries, ListPartKind kind, std::string const& separator,
                        json& items) {
  // Numbered by creation, from 1.
  std::size_t const number = parts_.size() + 1;
  ComponentImport part = context_.listPartComponentImport(listing_, number, locale_);
  // Adding a source file whose path the project already has throws.
  auto* project = dynamic_cast<code_morph::base::Project*>(listingFile_->parent());
  auto* file = dynamic_cast<code_morph::astro::SourceFile*>(
      project->addSourceFile(context_.listPartComponentFile(listing_, number, locale_)));
  json data = {{"kind", kindName(kind)}, {"separator", separator}};
  data["imports"] = componentsOf(entries, kind);
  data["entries"] = std::move(entries);
  parts_.push_back({file, std::move(data)});
  context_.noteListInParts();
  // A Names run is replaced by the bare part name, so the listing places the part like any other
  // component. Other kinds get an object the template recognises by its "part" key.
  if (kind == ListPartKind::Names) {
    items.push_back(part.name);
  } else {
    items.push_back({{"part", part.name}});
  }
  partImports_.push_back(std::move(part));
}

std::vector<ListPart> ListParts::takeParts(json& imports) {
  // Imports are resolved against the parts before parts_ is moved out; after this the object holds
  // no parts.
  moveImports(imports);
  return std::move(parts_);
}

void ListParts::moveImports(json& imports) {
  std::unordered_map<std::string, std::string> paths;
  // If a name appears twice, the first import wins.
  for (json const& import : imports) paths.emplace(import.at("name"), import.at("path"));
  std::unordered_set<std::string> moved;
  for (ListPart& part : parts_) {
    json resolved = json::array();
    for (json const& name : part.data.at("imports")) {
      // Throws std::out_of_range when a component in a part has no import in the listing.
      resolved.push_back({{"name", name}, {"path", paths.at(name.get<std::string>())}});
      moved.insert(name.get<std::string>());
    }
    part.data["imports"] = std::move(resolved);
  }
  json kept = json::array();
  // The listing keeps its other imports in their order, and the part imports are appended after
  // them.
  for (json& import : imports) {
    if (!moved.contains(import.at("name").get<std::string>())) kept.push_back(std::move(import));
  }
  for (ComponentImport const& part : partImports_) {
    kept.push_back({{"name", part.name}, {"path", part.path}});
  }
  imports = std::move(kept);
}

}  // namespace corvane::openapi_generator::doc_html
