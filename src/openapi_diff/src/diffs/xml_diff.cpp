/*
 * Compares two XML objects: the self change, then name, namespace and prefix as properties, then
 * attribute and wrapped through compareFlag, and finally the base node comparison.
 */
#include "diffs/xml_diff.h"

#include "corvane/openapi/xml.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::XML;

XMLDiff::~XMLDiff() = default;

void XMLDiff::process(XML const* source, XML const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::xml_name, source, dest,
                         [](XML const& xml) { return xml.name(); });
  diffs::compareProperty(context, ConfigKey::xml_namespace, source, dest,
                         [](XML const& xml) { return xml.xmlNamespace(); });
  diffs::compareProperty(context, ConfigKey::xml_prefix, source, dest,
                         [](XML const& xml) { return xml.prefix(); });
  // The boolean fields go through compareFlag rather than compareProperty.
  diffs::compareFlag(context, ConfigKey::xml_attribute, source, dest,
                     [](XML const& xml) { return xml.attribute(); });
  diffs::compareFlag(context, ConfigKey::xml_wrapped, source, dest,
                     [](XML const& xml) { return xml.wrapped(); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
