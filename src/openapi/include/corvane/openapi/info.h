/*
 * Models a document's Info object and its two optional children. Info always has a title and a
 * version, and holds its Contact and License each through a unique pointer. It creates them only
 * through addContact and addLicense, which refuse a second one, and removing either destroys the
 * child. Contact keeps every field optional, while License keeps a required name beside an
 * optional identifier and url.
 */
#pragma once

// The Info object of a document with its optional Contact and License objects. The model accepts
// any text in every field; checking URLs and addresses is lint's work.

#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Contact : public Node {
 public:
  explicit Contact(Node* parent);
  ~Contact() override;

  std::optional<std::string> const& name() const { return name_; }
  std::optional<std::string> const& url() const { return url_; }
  std::optional<std::string> const& email() const { return email_; }
  void setName(std::string const& name) { name_ = name; }
  void setUrl(std::string const& url) { url_ = url; }
  void setEmail(std::string const& email) { email_ = email; }
  // Each remove leaves its field absent, so the getter then returns an empty optional.
  void removeName() { name_.reset(); }
  void removeUrl() { url_.reset(); }
  void removeEmail() { email_.reset(); }

 private:
  std::optional<std::string> name_;
  std::optional<std::string> url_;
  std::optional<std::string> email_;
};

// Removed only as a whole, through Info::removeLicense.
class License : public Node {
 public:
  explicit License(Node* parent);
  ~License() override;

  // The name is a plain string with no remove, unlike the two optional fields.
  std::string const& name() const { return name_; }
  std::optional<std::string> const& identifier() const { return identifier_; }
  std::optional<std::string> const& url() const { return url_; }
  void setName(std::string const& name) { name_ = name; }
  void setIdentifier(std::string const& identifier) { identifier_ = identifier; }
  void setUrl(std::string const& url) { url_ = url; }

 private:
  std::string name_;
  std::optional<std::string> identifier_;
  std::optional<std::string> url_;
};

class Info : public Node {
 public:
  // Starts as title "New API", version "0.1.0".
  explicit Info(Node* parent);
  ~Info() override;

  std::string const& title() const { return title_; }
  std::optional<std::string> const& summary() const { return summary_; }
  std::optional<std::string> const& description() const { return description_; }
  std::optional<std::string> const& termsOfService() const { return termsOfService_; }
  // Null until addContact is called, and again after removeContact.
  Contact const* contact() const { return contact_.get(); }
  Contact* contact() { return contact_.get(); }
  License const* license() const { return license_.get(); }
  License* license() { return license_.get(); }
  std::string const& version() const { return version_; }

  void setTitle(std::string const& title) { title_ = title; }
  void setVersion(std::string const& version) { version_ = version; }
  void setSummary(std::string const& summary) { summary_ = summary; }
  void setDescription(std::string const& description) { description_ = description; }
  void setTermsOfService(std::string const& terms) { termsOfService_ = terms; }
  void removeSummary() { summary_.reset(); }
  void removeDescription() { description_.reset(); }
  void removeTermsOfService() { termsOfService_.reset(); }

  // Throws std::logic_error "Contact already exists" when there is one.
  Contact* addContact();
  // Destroys the contact, so any Contact pointer obtained earlier no longer points at a live
  // object; addContact can then make a new one.
  void removeContact() { contact_.reset(); }
  // Throws std::logic_error "License already exists" when there is one.
  License* addLicense();
  // As with the contact, earlier License pointers dangle after this, and addLicense may be called
  // again.
  void removeLicense() { license_.reset(); }

 private:
  std::string title_;
  std::optional<std::string> summary_;
  std::optional<std::string> description_;
  std::optional<std::string> termsOfService_;
  // Owned children; null means none has been added.
  std::unique_ptr<Contact> contact_;
  std::unique_ptr<License> license_;
  std::string version_;
};

}  // namespace corvane::openapi
