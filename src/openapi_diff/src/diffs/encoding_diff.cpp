/*
 * Diffs two Encoding objects: the encoding's own change, contentType, the headers map compared per
 * header by HeaderDiff under encoding.headers, style, the explode and allowReserved flags, and
 * finally the base node comparison.
 */
#include "diffs/encoding_diff.h"

#include <optional>
#include <string>

#include "corvane/openapi/encoding.h"
#include "corvane/openapi/header.h"
#include "diffs/compare.h"
#include "diffs/header_diff.h"

namespace corvane::openapi_diff {

using openapi::Encoding;
using openapi::Header;

EncodingDiff::~EncodingDiff() = default;

void EncodingDiff::process(Encoding const* source, Encoding const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::encoding_contentType, source, dest,
                         [](Encoding const& encoding) { return encoding.contentType(); });
  // Each header pair in the map is diffed by a HeaderDiff whose parent is this encoding's
  // comparer.
  diffs::compareChildMapProperty<Header, HeaderDiff>(
      context, this, ConfigKey::encoding_headers, source, dest,
      [](Encoding const& encoding) { return diffs::resolvedEntries<Header>(encoding.headers()); });
  // An encoding always has a style (form by default), so an added or removed one reports it.
  diffs::compareProperty(
      context, ConfigKey::encoding_style, source, dest, [](Encoding const& encoding) {
        // The style string is wrapped in std::optional so that the same compareProperty path used
        // for the optional string properties can compare it.
        return std::optional<std::string>(openapi::encodingStyleToString(encoding.style()));
      });
  // explode and allowReserved go through compareFlag rather than compareProperty.
  diffs::compareFlag(context, ConfigKey::encoding_explode, source, dest,
                     [](Encoding const& encoding) { return encoding.explode(); });
  diffs::compareFlag(context, ConfigKey::encoding_allowReserved, source, dest,
                     [](Encoding const& encoding) { return encoding.allowReserved(); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
