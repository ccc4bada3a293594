/*
 * Tests the diff Context that comparers drive, by reading small OpenAPI documents, opening scopes
 * with enterScope guards, emitting self, property and extension changes, and reading back what the
 * DetailedReport lists. ContextTest runs a hand-written comparer over info and contact so that
 * nested rules can be checked by listed type, severity and key. ContextScopeTest calls the Context
 * directly against one fixed pair of documents. Together they pin down how self changes roll up
 * through scopes, which document and node each change is located at, how item and entry scopes sum
 * up, how shared or replayed records fold, and that closing a scope absorbs a report's exception.
 */
#include "context.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "configuration.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"
#include "formatters/utils.h"
#include "listed_changes.h"
#include "reports/detailed.h"
#include "rule_words.h"

namespace corvane::openapi_diff {
namespace {

using openapi::Contact;
using openapi::Info;
using openapi::License;
using openapi::Node;

// A document whose info members sit on lines of their own, `shift` lines further down.
std::unique_ptr<openapi::OpenAPIReadResult> readDocument(int shift, std::string const& contact) {
  std::string text = "{\n" + std::string(static_cast<std::size_t>(shift), '\n') +
                     "  \"openapi\": \"3.1.0\",\n"
                     "  \"info\": {\n"
                     "    \"title\": \"Pets\",\n"
                     "    \"version\": \"1.0\"";
  // An empty string leaves the contact member out entirely, so "" stands for an absent contact
  // while "{}" is a contact with no members.
  if (!contact.empty()) text += ",\n    \"contact\": " + contact;
  text += "\n  },\n  \"paths\": {}\n}\n";
  auto result = openapi::readFromString(text, FileFormat::JSON);
  // Any read issue would make the objects and positions the tests compare meaningless; the text is
  // printed to show which document failed.
  EXPECT_TRUE(result->issues.empty()) << text;
  return result;
}

// Compares the way the real comparers do: self change first, then properties, then children in
// scopes of their own.
void compareContact(Contact const* oldContact, Contact const* newContact, Context& context) {
  // emitSelf runs before the null check so that an added or removed contact, where one side is
  // null, still records its self change; with both sides null nothing else is compared.
  context.emitSelf(oldContact, newContact);
  if (oldContact == nullptr && newContact == nullptr) return;
  // `member` is a pointer to a Contact getter; the branch chosen by which side is null decides
  // add, remove or modify, and the holder passed is whichever contact exists, the new one unless
  // only the old one does.
  auto const compare = [&](ConfigKey key, auto member) {
    if (oldContact == nullptr) {
      context.maybeEmitPropertyAdd(key, newContact, (newContact->*member)());
    } else if (newContact == nullptr) {
      context.maybeEmitPropertyRemove(key, oldContact, (oldContact->*member)());
    } else {
      context.maybeEmitPropertyModify(key, newContact, (oldContact->*member)(),
                                      (newContact->*member)());
    }
  };
  // The order of these calls fixes the order of the property changes in the report, which is why
  // name lists before email in the expectations below.
  compare(ConfigKey::contact_name, &Contact::name);
  compare(ConfigKey::contact_url, &Contact::url);
  compare(ConfigKey::contact_email, &Contact::email);
}

// Both info objects are dereferenced without a check, so both must be non-null; every document
// readDocument builds has an info member.
void compareInfo(Info const* oldInfo, Info const* newInfo, Context& context) {
  context.emitSelf(oldInfo, newInfo);
  context.maybeEmitPropertyModify(ConfigKey::info_title, newInfo, oldInfo->title(),
                                  newInfo->title());
  {
    // The contact's self and property changes are recorded inside this scope and roll up into it
    // when the guard is destroyed at the end of the block.
    auto const guard = context.enterScope(oldInfo, newInfo, ConfigKey::info_contact);
    compareContact(oldInfo->contact(), newInfo->contact(), context);
  }
  {
    auto const guard = context.enterScope(oldInfo, newInfo, ConfigKey::info_license);
    // The license scope holds nothing but its self change; no document here names a license, and
    // no test below lists a change for it.
    context.emitSelf(oldInfo->license(), newInfo->license());
  }
  context.maybeEmitPropertyModify(ConfigKey::info_version, newInfo, oldInfo->version(),
                                  newInfo->version());
}

class ContextTest : public ::testing::Test {
 protected:
  // The tests call this after the fixture is built and rely on the new rules taking effect for the
  // next comparison.
  void useRules(std::string const& text) { config_.fromJV(test::yaml(text)->root()); }

  // Runs the fake comparer from the document root, as the root comparer opens the info scope.
  std::vector<Change> compare(std::string const& oldContact, std::string const& newContact) {
    // The destination is shifted by three lines, so a change's position shows which of the two
    // documents it was located in.
    source_ = readDocument(0, oldContact);
    dest_ = readDocument(3, newContact);
    // report_ is not reset between calls, so a test that calls compare twice sees both runs in
    // summary(); each such test expects its first run to list nothing.
    Context context(config_, &report_);
    context.setSource(source_.get());
    context.setDest(dest_.get());
    {
      // This scope stands in for the root comparer, so the info's self change is judged by the
      // openapi.info rule, as the rules in the tests below show.
      auto const guard = context.enterScope(sourceRoot(), destRoot(), ConfigKey::openapi_info);
      compareInfo(sourceRoot()->info(), destRoot()->info(), context);
    }
    return test::listedChanges(report_);
  }

  openapi::OpenAPI const* sourceRoot() const { return source_->openapi.get(); }
  openapi::OpenAPI const* destRoot() const { return dest_->openapi.get(); }
  Pos destPos(Node const* node) const { return dest_->nodePos(node); }
  Pos sourcePos(Node const* node) const { return source_->nodePos(node); }

  // "type severity key" of each change.
  std::vector<std::string> summary() const {
    // Each line reads like "property_modified non-breaking email", type first, then severity, then
    // the property name of the change's key.
    std::vector<std::string> lines;
    for (Change const& change : test::listedChanges(report_))
      lines.push_back(changeTypeToString(change.type) + " " + severityToString(change.severity) +
                      " " + configKeyToPropertyName(change.configKey));
    return lines;
  }

  // Starts from a default Configuration until useRules replaces it from YAML.
  Configuration config_;
  DetailedReport report_;
  std::unique_ptr<openapi::OpenAPIReadResult> source_;
  std::unique_ptr<openapi::OpenAPIReadResult> dest_;
};

using Lines = std::vector<std::string>;

TEST_F(ContextTest, NestedRulesRollUpThroughScopesInWalkOrder) {
  useRules("extends: [recommended]");
  // Only the email differs, yet three changes list: the self changes of info and contact are each
  // converted into a property_modified on their holder, outer scope first.
  auto const& changes = compare(R"({"email": "a@example.com"})", R"({"email": "b@example.com"})");
  EXPECT_EQ(summary(),
            (Lines{"property_modified non-breaking info", "property_modified non-breaking contact",
                   "property_modified non-breaking email"}));
  ASSERT_EQ(changes.size(), 3U);
  Info const* newInfo = destRoot()->info();
  Contact const* newContact = newInfo->contact();
  // The converted self changes sit on their scope's destination object at the compared object's
  // position; the property change sits on its holder at the position of the scope's object.
  EXPECT_EQ(changes[0].node, destRoot());
  EXPECT_EQ(changes[0].pos, destPos(newInfo));
  EXPECT_EQ(changes[1].node, newInfo);
  EXPECT_EQ(changes[1].pos, destPos(newContact));
  EXPECT_EQ(changes[2].node, newContact);
  EXPECT_EQ(changes[2].pos, destPos(newInfo));
  // These two checks keep the position equalities above from passing merely because two unset
  // positions compare equal.
  EXPECT_TRUE(destPos(newInfo).isSet());
  EXPECT_NE(destPos(newInfo), destPos(newContact));
  // The report's maximum severity follows the listed changes, all non-breaking here.
  EXPECT_EQ(report_.maxSeverity, ChangeSeverity::non_breaking);
}

TEST_F(ContextTest, AnObjectThatRecordsNothingButItselfYieldsNoChange) {
  useRules("extends: [recommended]");
  // An added or removed contact with no members, and two absent contacts, record only self
  // changes; those list nothing, and the info scope is then left with nothing either.
  EXPECT_TRUE(compare("", "{}").empty());
  EXPECT_TRUE(compare("{}", "").empty());
  EXPECT_TRUE(compare("", "").empty());
}

TEST_F(ContextTest, AnAddedObjectBringsItsPropertiesAlong) {
  useRules("extends: [recommended]");
  // The old document has no contact, so the contact's self change becomes property_added, while
  // the info scope above it still lists as modified.
  auto const& changes = compare("", R"({"email": "b@example.com"})");
  EXPECT_EQ(summary(),
            (Lines{"property_modified non-breaking info", "property_added non-breaking contact",
                   "property_added non-breaking email"}));
  ASSERT_EQ(changes.size(), 3U);
  // The converted self change of an added contact is located at the new contact's position in the
  // destination.
  EXPECT_EQ(changes[1].pos, destPos(destRoot()->info()->contact()));
}

TEST_F(ContextTest, RemovalsAreLocatedInTheSourceDocument) {
  useRules("extends: [recommended]");
  // Under the recommended rules both the removed contact and its removed name weigh breaking, and
  // the info scope above takes that weight too.
  auto const& changes = compare(R"({"name": "Ann"})", "");
  EXPECT_EQ(summary(),
            (Lines{"property_modified breaking info", "property_removed breaking contact",
                   "property_removed breaking name"}));
  ASSERT_EQ(changes.size(), 3U);
  Info const* oldInfo = sourceRoot()->info();
  // The self change keeps the removed contact's position in the source; its node becomes the
  // scope's destination object, which still exists.
  EXPECT_EQ(changes[1].pos, sourcePos(oldInfo->contact()));
  EXPECT_EQ(changes[1].node, destRoot()->info());
  EXPECT_EQ(changes[2].node, oldInfo->contact());
  EXPECT_EQ(changes[2].pos, sourcePos(oldInfo));
  // The shifted destination guarantees that a source position cannot be mistaken for the
  // destination one.
  EXPECT_NE(sourcePos(oldInfo), destPos(destRoot()->info()));
}

TEST_F(ContextTest, ASelfChangeRuledNoneDiscardsItsWholeScope) {
  useRules("rules: {openapi: {info: nested}, info: {contact: none}, contact: {email: breaking}}");
  // The contact's self change is ruled none, so the email change, though ruled breaking, is
  // discarded with it; the nested info scope then holds nothing and lists nothing.
  EXPECT_TRUE(compare(R"({"email": "a"})", R"({"email": "b"})").empty());
}

TEST_F(ContextTest, NestedTakesTheLargestInnerOptionOrNone) {
  useRules("rules: {openapi: {info: nested}, info: {contact: nested}}");
  // With no rules given for contact's name or email the inner changes weigh none, so both nested
  // scopes resolve to none and the whole run lists nothing.
  EXPECT_TRUE(compare(R"({"email": "a", "name": "x"})", R"({"email": "b", "name": "y"})").empty());

  useRules("rules: {contact: {name: non_functional, email: breaking}}");
  // Name weighs non_functional and email breaking, so contact and info both take breaking, the
  // larger of the two.
  compare(R"({"email": "a", "name": "x"})", R"({"email": "b", "name": "y"})");
  EXPECT_EQ(summary(),
            (Lines{"property_modified breaking info", "property_modified breaking contact",
                   "property_modified non-functional name", "property_modified breaking email"}));
}

TEST_F(ContextTest, InnerChangesRuledNoneTravelWithAWeightyScope) {
  useRules(
      "rules: {openapi: {info: breaking}, info: {contact: nested}, contact: {name: breaking}}");
  // The contact's nested rule resolves to breaking through the name change; the email change has
  // no rule and weighs none, yet it is listed because its scope carries weight.
  compare(R"({"email": "a", "name": "x"})", R"({"email": "b", "name": "y"})");
  EXPECT_EQ(summary(),
            (Lines{"property_modified breaking info", "property_modified breaking contact",
                   "property_modified breaking name", "property_modified none email"}));
  // Exactly one change, the email modification, is counted under severity none.
  EXPECT_EQ(report_.count(ChangeSeverity::none), 1U);
}

// A nested rule on a change with nothing inside it weighs none: no change ever reaches a report
// with a weight outside the four severities.
TEST_F(ContextTest, LeftoverNestedRulesWeighNone) {
  useRules("rules: {openapi: {info: breaking}, info: {contact: nested}, contact: {email: nested}}");
  // The email's nested rule weighs none, so the contact's resolves to none and takes it along;
  // the info scope is then left with nothing but itself.
  EXPECT_TRUE(compare(R"({"email": "a"})", R"({"email": "b"})").empty());

  // The contact is ruled breaking directly, so its unruled email change is listed at none rather
  // than discarded.
  useRules("rules: {info: {contact: breaking}}");
  compare(R"({"email": "a"})", R"({"email": "b"})");
  EXPECT_EQ(summary(),
            (Lines{"property_modified breaking info", "property_modified breaking contact",
                   "property_modified none email"}));
  for (Change const& change : test::listedChanges(report_))
    EXPECT_LE(change.severity, ChangeSeverity::breaking);
}

// Unlike ContextTest, one Context serves the whole test, and the tests call its emit and scope
// methods by hand against a source contact with email "a" and a destination one with email "b",
// shifted two lines down.
class ContextScopeTest : public ::testing::Test {
 protected:
  // config_ and report_ are declared before context_, so they are already constructed when
  // context_ is built from them here.
  ContextScopeTest() : context_(config_, &report_) {
    source_ = readDocument(0, R"({"email": "a"})");
    dest_ = readDocument(2, R"({"email": "b"})");
    context_.setSource(source_.get());
    context_.setDest(dest_.get());
  }
  void useRules(std::string const& text) { config_.fromJV(test::yaml(text)->root()); }
  Info const* oldInfo() const { return source_->openapi->info(); }
  Info const* newInfo() const { return dest_->openapi->info(); }
  std::vector<Change> changes() const { return test::listedChanges(report_); }

  // The declaration order of these members matters, since context_ is initialised from the two
  // members above it.
  Configuration config_;
  DetailedReport report_;
  Context context_;
  std::unique_ptr<openapi::OpenAPIReadResult> source_;
  std::unique_ptr<openapi::OpenAPIReadResult> dest_;
};

TEST_F(ContextScopeTest, AnItemScopeWithoutSelfChangeYieldsOneSummary) {
  useRules("extends: [recommended]");
  {
    // The outer scope stands for the enum list; each inner scope carries an item index and sums
    // its one property change into a single element change.
    auto const list = context_.enterScope(oldInfo(), newInfo(), ConfigKey::serverVariable_enum);
    {
      auto const item =
          context_.enterScope(oldInfo(), newInfo(), ConfigKey::serverVariable_enum, 1UL);
      context_.maybeEmitPropertyAdd(ConfigKey::serverVariable_enum, newInfo(), std::string("c"));
    }
    {
      // The item exists only in the source, so the destination side of the scope is null and the
      // resulting element change is located in the source document.
      auto const item =
          context_.enterScope(oldInfo(), nullptr, ConfigKey::serverVariable_enum, 0UL);
      context_.maybeEmitPropertyRemove(ConfigKey::serverVariable_enum, oldInfo(), std::string("a"));
    }
  }
  // Two item scopes yield exactly two changes and no separate change for the list scope, since it
  // has no self change.
  ASSERT_EQ(changes().size(), 2U);
  Change const added = changes()[0];
  EXPECT_EQ(added.type, ChangeType::element_added);
  EXPECT_EQ(added.severity, ChangeSeverity::non_breaking);  // the item rule judged it
  EXPECT_EQ(added.index, 1U);
  EXPECT_EQ(added.node, newInfo());
  EXPECT_EQ(added.pos, dest_->nodePos(newInfo()));
  Change const removed = changes()[1];
  EXPECT_EQ(removed.type, ChangeType::element_removed);
  EXPECT_EQ(removed.severity, ChangeSeverity::breaking);
  EXPECT_EQ(removed.index, 0U);
  EXPECT_EQ(removed.node, oldInfo());
  EXPECT_EQ(removed.pos, source_->nodePos(oldInfo()));
}

TEST_F(ContextScopeTest, SummaryTypeFollowsWhatTheScopeHolds) {
  useRules("rules: {info: {summary: breaking, description: non_functional}}");
  {
    // This entry scope is named "entry" and holds one addition and one removal, which it sums up
    // as a single key_modified change.
    auto const entry =
        context_.enterScope(oldInfo(), newInfo(), ConfigKey::info_summary, std::string("entry"));
    context_.maybeEmitPropertyAdd(ConfigKey::info_summary, newInfo(),
                                  std::optional<std::string>("s"));
    context_.maybeEmitPropertyRemove(ConfigKey::info_description, oldInfo(),
                                     std::optional<std::string>("d"));
  }
  {
    // A map entry may be named by the empty string.
    auto const entry =
        context_.enterScope(oldInfo(), newInfo(), ConfigKey::info_summary, std::string());
    context_.maybeEmitPropertyAdd(ConfigKey::info_description, newInfo(),
                                  std::optional<std::string>(""));
  }
  ASSERT_EQ(changes().size(), 2U);
  // The first property change was judged by an item rule (none here), the second by its own.
  EXPECT_EQ(changes()[0].type, ChangeType::key_modified);
  EXPECT_EQ(changes()[0].severity, ChangeSeverity::non_functional);
  EXPECT_EQ(changes()[0].name, "entry");
  EXPECT_EQ(changes()[1].type, ChangeType::key_added);
}

// Records kept as one run where they were made, or replayed elsewhere, fold into their scope as the
// changes they hold would: an item scope sums them up, a nested self change takes their weight.
TEST_F(ContextScopeTest, SharedRecordsFoldAsTheirChanges) {
  // The modify_item rule is nested, so the item scope's weight comes from the summary (breaking)
  // and description (non_functional) changes inside it.
  useRules(
      "rules: {serverVariable: {enum: {modify_item: nested}}, info: {summary: breaking, "
      "description: non_functional}}");
  struct Case {
    char const* name;
    bool self;
    bool add;
    bool remove;
  };
  // The last case opens with a self change so the records fold under a nested self change rather
  // than into an item summary.
  constexpr Case kCases[] = {{"Additions", false, true, false},
                             {"Removals", false, false, true},
                             {"Both", false, true, true},
                             {"UnderANestedSelfChange", true, true, true}};
  auto const record = [&](Case const& current) {
    if (current.add)
      context_.maybeEmitPropertyAdd(ConfigKey::info_summary, newInfo(),
                                    std::optional<std::string>("s"));
    if (current.remove)
      context_.maybeEmitPropertyRemove(ConfigKey::info_description, oldInfo(),
                                       std::optional<std::string>("d"));
  };
  for (Case const& current : kCases) {
    SCOPED_TRACE(current.name);
    enum class Way { recorded, shared, replayed };
    std::vector<std::vector<std::string>> reports;
    // Starts empty; the shared pass fills it before the replayed pass reads it, which is why the
    // three ways must run in this order.
    Context::Records records{nullptr, false};
    for (Way const way : {Way::recorded, Way::shared, Way::replayed}) {
      // The report is replaced by assignment, so context_, which holds the address of report_,
      // writes to the fresh report in each pass.
      report_ = DetailedReport();
      {
        auto const entry =
            context_.enterScope(oldInfo(), newInfo(), ConfigKey::serverVariable_enum, 1UL);
        if (current.self) context_.emitSelf(oldInfo(), newInfo());
        // The mark is taken after the optional self change, so the shared records hold only the
        // property changes recorded after it.
        Context::RecordMark const mark = context_.recordMark();
        if (way == Way::replayed) {
          context_.replay(records);
        } else {
          record(current);
        }
        // Sharing happens before the guard closes, while the records from the mark onward still
        // belong to this open scope.
        if (way == Way::shared) records = context_.shareRecords(mark);
      }
      std::vector<std::string> lines;
      for (Change const& change : test::listedChanges(report_))
        lines.push_back(changeTypeToString(change.type) + " " + severityToString(change.severity) +
                        " " + configKeyToPropertyName(change.configKey));
      reports.push_back(lines);
    }
    // Without this check, three empty listings would pass the equalities below trivially.
    EXPECT_FALSE(reports[0].empty());
    EXPECT_EQ(reports[1], reports[0]);
    EXPECT_EQ(reports[2], reports[0]);
  }
}

TEST_F(ContextScopeTest, WithNoScopeOpenNoneIsDroppedButExtensionsAreReported) {
  // With the default configuration and no scope open, this modification weighs none and is
  // dropped, while the extension change below is still listed at none.
  context_.maybeEmitPropertyModify(ConfigKey::openapi_openapi, dest_->openapi.get(),
                                   std::string("3.0.3"), std::string("3.1.0"));
  context_.emitExtensionAdded(newInfo(), "x-a");
  ASSERT_EQ(changes().size(), 1U);
  Change const extension = changes()[0];
  EXPECT_EQ(extension.type, ChangeType::extension_added);
  EXPECT_EQ(extension.severity, ChangeSeverity::none);
  EXPECT_EQ(extension.configKey, ConfigKey::openapi_openapi);
  EXPECT_EQ(extension.name, "x-a");
  EXPECT_EQ(extension.pos, dest_->nodePos(newInfo()));
}

TEST_F(ContextScopeTest, ARemovedExtensionOfASourceOnlyObjectIsLocatedInTheSource) {
  useRules("extends: [recommended]");
  // The contact is taken from the source document, so its removed extension is located by the
  // source read result.
  Contact const* oldContact = oldInfo()->contact();
  context_.emitExtensionRemoved(oldContact, "x-a");
  ASSERT_EQ(changes().size(), 1U);
  EXPECT_EQ(changes()[0].pos, source_->nodePos(oldContact));
  // Guards against the equality above passing because both positions are unset.
  EXPECT_TRUE(changes()[0].pos.isSet());
  EXPECT_EQ(changes()[0].severity, ChangeSeverity::non_functional);
}

TEST_F(ContextScopeTest, BooleanPropertiesAreJudgedByTheirValue) {
  useRules(R"(
rules:
  operation:
    deprecated: {modify: {if: true, then: breaking, else: non_breaking}}
  requestBody:
    required: {add: {if: true, then: breaking, else: non_functional}}
)");
  // false to true takes the then branch (breaking), true to false the else branch (non_breaking),
  // and true to true lists nothing.
  context_.maybeEmitPropertyModify(ConfigKey::operation_deprecated, newInfo(), false, true);
  context_.maybeEmitPropertyModify(ConfigKey::operation_deprecated, newInfo(), true, false);
  context_.maybeEmitPropertyModify(ConfigKey::operation_deprecated, newInfo(), true, true);
  context_.maybeEmitPropertyAdd(ConfigKey::requestBody_required, newInfo(), true, false);
  // Of the two additions only the one with true lists, so five calls leave three changes, the
  // third being the breaking addition.
  context_.maybeEmitPropertyAdd(ConfigKey::requestBody_required, newInfo(), false, false);
  ASSERT_EQ(changes().size(), 3U);
  EXPECT_EQ(changes()[0].severity, ChangeSeverity::breaking);
  EXPECT_EQ(changes()[1].severity, ChangeSeverity::non_breaking);
  EXPECT_EQ(changes()[2].type, ChangeType::property_added);
  EXPECT_EQ(changes()[2].severity, ChangeSeverity::breaking);
}

TEST_F(ContextScopeTest, ValuesCompareByKind) {
  useRules("rules: {schema: {default: breaking, minimum: breaking, maxLength: breaking}}");
  auto const one = test::yaml("{a: [1, 2], b: 1}");
  auto const same = test::yaml("{b: 1.0, a: [1, 2]}");
  auto const other = test::yaml("[1, 2]");
  // The two objects differ only in key order and in 1 against 1.0, and list nothing; object
  // against array lists a modification, and null against a value lists an addition.
  context_.maybeEmitPropertyModify(ConfigKey::schema_default, newInfo(), one->root(), same->root());
  context_.maybeEmitPropertyModify(ConfigKey::schema_default, newInfo(), one->root(),
                                   other->root());
  context_.maybeEmitPropertyModify(ConfigKey::schema_default, newInfo(), nullptr, other->root());
  BoundValue const inclusive = std::make_pair(number::Number(5L), false);
  BoundValue const exclusive = std::make_pair(number::Number(5.0), true);
  // Equal bounds list nothing, while 5 inclusive against 5.0 exclusive lists a modification; a
  // maxLength of 3 becoming empty lists a removal, and the added empty string lists nothing, which
  // leaves four types.
  context_.maybeEmitPropertyModify(ConfigKey::schema_minimum, newInfo(), inclusive, inclusive);
  context_.maybeEmitPropertyModify(ConfigKey::schema_minimum, newInfo(), inclusive, exclusive);
  context_.maybeEmitPropertyModify(ConfigKey::schema_maxLength, newInfo(),
                                   std::optional<unsigned long>(3), std::optional<unsigned long>());
  context_.maybeEmitPropertyAdd(ConfigKey::schema_default, newInfo(), std::string());
  std::vector<std::string> types;
  for (Change const& change : test::listedChanges(report_))
    types.push_back(changeTypeToString(change.type));
  EXPECT_EQ(types, (Lines{"property_modified", "property_added", "property_modified",
                          "property_removed"}));
}

// Ends the run abruptly the first time it is handed a change.
class ThrowingReport final : public Report {
 public:
  void add(Change const&) override { throw std::runtime_error("disk full"); }
};

TEST(ContextGuard, ClosingSwallowsWhatTheReportThrows) {
  Configuration config;
  config.fromJV(test::yaml("rules: {info: {title: breaking}}")->root());
  ThrowingReport report;
  Context context(config, &report);
  auto const dest = readDocument(0, "");
  context.setDest(dest.get());
  Info const* info = dest->openapi->info();
  // The change reaches ThrowingReport's add only as the guard closes at the end of this block, and
  // the throw from there must not escape.
  EXPECT_NO_THROW({
    auto const guard = context.enterScope(nullptr, info, ConfigKey::info_title);
    context.maybeEmitPropertyModify(ConfigKey::info_title, info, std::string("a"),
                                    std::string("b"));
  });
}

TEST(ContextPaths, FilePathsOfTheReadResultsReachTheReport) {
  Configuration config;
  DetailedReport report;
  auto source = readDocument(0, "");
  auto dest = readDocument(0, "");
  // Only the destination is given a file name, so only destPath is set once the read results are
  // handed to the Context.
  dest->fileName = "specs/new.yaml";
  Context context(config, &report);
  context.setSource(source.get());
  context.setDest(dest.get());
  EXPECT_FALSE(report.sourcePath.has_value());
  EXPECT_EQ(report.destPath, "specs/new.yaml");
}

}  // namespace
}  // namespace corvane::openapi_diff
