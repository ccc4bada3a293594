/*
 * Diffs two Contact objects: it records the contact's own change first, then each string property
 * under its own contact key, then the base node comparison.
 */
#include "diffs/contact_diff.h"

#include "corvane/openapi/info.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::Contact;

ContactDiff::~ContactDiff() = default;

void ContactDiff::process(Contact const* source, Contact const* dest, Context& context) {
  // Called before the property comparisons so that the object's own addition or removal is
  // recorded ahead of its fields.
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::contact_name, source, dest,
                         [](Contact const& contact) { return contact.name(); });
  diffs::compareProperty(context, ConfigKey::contact_url, source, dest,
                         [](Contact const& contact) { return contact.url(); });
  diffs::compareProperty(context, ConfigKey::contact_email, source, dest,
                         [](Contact const& contact) { return contact.email(); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
