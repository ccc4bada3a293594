/*
 * Compares two License objects: records the self change, then name, identifier and url through
 * compareProperty, then the extensions.
 */
#include "diffs/license_diff.h"

#include "corvane/openapi/info.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::License;

LicenseDiff::~LicenseDiff() = default;

void LicenseDiff::process(License const* source, License const* dest, Context& context) {
  context.emitSelf(source, dest);
  // Each getter reads one field from a present license, and compareProperty is handed the raw
  // pointers and the key.
  diffs::compareProperty(context, ConfigKey::license_name, source, dest,
                         [](License const& license) { return license.name(); });
  diffs::compareProperty(context, ConfigKey::license_identifier, source, dest,
                         [](License const& license) { return license.identifier(); });
  diffs::compareProperty(context, ConfigKey::license_url, source, dest,
                         [](License const& license) { return license.url(); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
