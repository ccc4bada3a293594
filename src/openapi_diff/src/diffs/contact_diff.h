#pragma once

// Compares two contacts: name, url, email. Keys contact.*.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Contact;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ContactDiff final : public NodeDiff {
 public:
  explicit ContactDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ContactDiff() override;

  void process(openapi::Contact const* source, openapi::Contact const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
