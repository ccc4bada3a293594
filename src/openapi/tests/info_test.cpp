/*
 * Checks how Info and Tag hold their optional parts. Info has an optional description and single
 * contact and license children. Tag has single external docs. A second add of any of these throws
 * std::logic_error and keeps the first, and after removal a fresh part can be added. Every node
 * here is built with a null parent.
 */
#include "corvane/openapi/info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/tag.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Info, EmptyDescriptionIsPresentUntilRemoved) {
  Info info(nullptr);
  EXPECT_FALSE(info.description().has_value());
  // An empty string still counts as a set description; only removeDescription clears it.
  info.setDescription("");
  ASSERT_TRUE(info.description().has_value());
  EXPECT_EQ(*info.description(), "");
  info.removeDescription();
  EXPECT_FALSE(info.description().has_value());
}

TEST(Info, SecondContactIsRefusedAndTheFirstStays) {
  Info info(nullptr);
  Contact* const contact = info.addContact();
  contact->setName("Team");
  EXPECT_THAT([&] { info.addContact(); },
              ThrowsMessage<std::logic_error>(StrEq("Contact already exists")));
  // The refused add leaves the first contact in place, with the name set through it.
  EXPECT_EQ(info.contact(), contact);
  EXPECT_EQ(*info.contact()->name(), "Team");
}

TEST(Info, ALicenseCanBeAddedAgainAfterRemoval) {
  Info info(nullptr);
  info.addLicense()->setIdentifier("MIT");
  EXPECT_THAT([&] { info.addLicense(); },
              ThrowsMessage<std::logic_error>(StrEq("License already exists")));
  // After removal, addLicense answers a fresh License with an empty name, no identifier or URL,
  // and the Info as parent.
  info.removeLicense();
  License* const license = info.addLicense();
  EXPECT_EQ(license->name(), "");
  EXPECT_FALSE(license->identifier().has_value());
  EXPECT_FALSE(license->url().has_value());
  EXPECT_EQ(license->parent(), &info);
}

// std::logic_error, unlike the other owners' runtime errors.
TEST(Tag, ExternalDocsAreRefusedAsLogicErrorUntilRemoved) {
  Tag tag(nullptr, "pets");
  tag.addExternalDocs("https://first");
  EXPECT_THAT([&] { tag.addExternalDocs("https://second"); },
              ThrowsMessage<std::logic_error>(StrEq("External docs already exist")));
  EXPECT_EQ(tag.externalDocs()->url(), "https://first");
  tag.removeExternalDocs();
  // A second remove, with nothing left to remove, is expected not to throw.
  tag.removeExternalDocs();
  ExternalDocumentation* const docs = tag.addExternalDocs("https://second");
  EXPECT_EQ(docs->url(), "https://second");
  EXPECT_FALSE(docs->description().has_value());
  EXPECT_EQ(docs->parent(), &tag);
}

}  // namespace
}  // namespace corvane::openapi
