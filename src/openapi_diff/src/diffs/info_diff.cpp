/*
 * Compares two Info objects: records the self change, compares the text fields, compares contact
 * and license each in its own scope, then the version and the extensions.
 */
#include "diffs/info_diff.h"

#include "context.h"
#include "corvane/openapi/info.h"
#include "diffs/contact_diff.h"
#include "diffs/license_diff.h"

namespace corvane::openapi_diff {

using openapi::Info;

InfoDiff::~InfoDiff() = default;

// Every document has an Info object, so both sides are always present.
void InfoDiff::process(Info const* source, Info const* dest, Context& context) {
  context.emitSelf(source, dest);
  // Values are passed straight to maybeEmitPropertyModify rather than through compareProperty,
  // with dest given as the node.
  context.maybeEmitPropertyModify(ConfigKey::info_title, dest, source->title(), dest->title());
  context.maybeEmitPropertyModify(ConfigKey::info_summary, dest, source->summary(),
                                  dest->summary());
  context.maybeEmitPropertyModify(ConfigKey::info_description, dest, source->description(),
                                  dest->description());
  context.maybeEmitPropertyModify(ConfigKey::info_termsOfService, dest, source->termsOfService(),
                                  dest->termsOfService());
  {
    // The braces end the guard's life, so the contact scope is closed before the license scope
    // opens.
    auto const guard = context.enterScope(source, dest, ConfigKey::info_contact);
    ContactDiff(this).process(source->contact(), dest->contact(), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::info_license);
    LicenseDiff(this).process(source->license(), dest->license(), context);
  }
  // The version is compared after both child scopes have closed, so it is recorded outside them.
  context.maybeEmitPropertyModify(ConfigKey::info_version, dest, source->version(),
                                  dest->version());
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
