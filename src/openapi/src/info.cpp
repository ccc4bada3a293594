/*
 * Builds the Info node and its optional Contact and License children. Info starts with a
 * placeholder title and version. Each child is created once and owned by the Info, which is its
 * parent. A second add throws logic_error and keeps the first child.
 */
#include "corvane/openapi/info.h"

#include <stdexcept>

namespace corvane::openapi {

Contact::Contact(Node* parent) : Node(parent, NodeType::Contact) {}
Contact::~Contact() = default;

License::License(Node* parent) : Node(parent, NodeType::License) {}
License::~License() = default;

Info::Info(Node* parent) : Node(parent, NodeType::Info), title_("New API"), version_("0.1.0") {}
Info::~Info() = default;

Contact* Info::addContact() {
  if (contact_) throw std::logic_error("Contact already exists");
  contact_ = std::make_unique<Contact>(this);
  return contact_.get();
}

License* Info::addLicense() {
  if (license_) throw std::logic_error("License already exists");
  license_ = std::make_unique<License>(this);
  return license_.get();
}

}  // namespace corvane::openapi
