/*
 * Checks that the document's Info object has a contact with a name, an e-mail address and a URL,
 * reporting each gap as a separate issue. A missing contact ends the check with one issue on the
 * Info object; otherwise the three fields are tested in turn.
 */
#include "rules/contact_defined.h"

#include <optional>
#include <string>

#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// An absent field and an empty string count alike, so "" fails just as a missing key does.
bool isMissingOrEmpty(std::optional<std::string> const& text) { return !text || text->empty(); }

}  // namespace

void ContactDefined::run(Context& context) {
  openapi::Info const* const info = context.readResult->openapi->info();
  openapi::Contact const* const contact = info->contact();
  // The contact's ancestors are the Info object and the root.
  if (isDisabled(contact, info)) return;
  // Return right after the issue, because the three field checks below read through the contact
  // pointer.
  if (contact == nullptr) {
    addIssue(context, "Contact object is missing", info);
    return;
  }
  if (isMissingOrEmpty(contact->name())) {
    addIssue(context, "Contact name is missing or empty", contact);
  }
  if (isMissingOrEmpty(contact->email())) addIssue(context, "Contact email is missing", contact);
  if (isMissingOrEmpty(contact->url())) addIssue(context, "Contact URL is missing", contact);
}

}  // namespace corvane::openapi_lint
