/*
 * Tests reading values under the node's "x-corvane" extension through JSON Pointers. Optional
 * readers answer nullopt when the value is absent, and required readers throw ExtensionError. A
 * root that is not an object fails every read, a value of the wrong kind throws even for optional
 * readers, and the pointer syntax is checked before the root is read.
 */
#include "corvane/openapi/extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/tag.h"

namespace corvane::openapi::extensions {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class ExtensionsTest : public ::testing::Test {
 protected:
  // Installs {"codegen": {...}} built by `fill` as the node's "x-corvane" extension.
  template <typename Fill>
  void setCodegen(Fill fill) {
    jv::JV root(jv::JV::Object);
    fill(root.setObjectProperty("codegen"));
    node.setExtension(rootKey(), &root);
  }

  // Tag is used as a concrete node that can carry extensions.
  Tag node{nullptr, "pets"};
};

TEST_F(ExtensionsTest, WithoutTheExtensionOptionalFormsAnswerNothing) {
  EXPECT_EQ(rootKey(), "x-corvane");
  EXPECT_EQ(root(&node), nullptr);
  EXPECT_EQ(optionalBooleanExtension(&node, "/codegen/disabled"), std::nullopt);
  EXPECT_EQ(optionalStringExtension(&node, "/codegen/name"), std::nullopt);
  // The required form puts "not present" and the wrong-kind case into one message.
  EXPECT_THAT([&] { booleanExtension(&node, "/codegen/disabled"); },
              ThrowsMessage<ExtensionError>(StrEq(
                  "Extension '/codegen/disabled' is not present or does not represent a boolean")));
}

TEST_F(ExtensionsTest, ARootThatIsNoObjectFailsEveryRead) {
  jv::JV text("yes");
  node.setExtension(rootKey(), &text);
  char const* const message = "Extension root is not an object";
  // Even the optional readers throw here; a non-object root is an error, not an absence.
  EXPECT_THAT([&] { root(&node); }, ThrowsMessage<ExtensionError>(StrEq(message)));
  EXPECT_THAT([&] { optionalBooleanExtension(&node, "/a"); },
              ThrowsMessage<ExtensionError>(StrEq(message)));
  EXPECT_THAT([&] { stringExtension(&node, "/a"); }, ThrowsMessage<ExtensionError>(StrEq(message)));
  EXPECT_THAT([&] { optionalNumericExtension(&node, "/a"); },
              ThrowsMessage<ExtensionError>(StrEq(message)));
}

TEST_F(ExtensionsTest, KindsAreChecked) {
  setCodegen([](jv::JV* codegen) {
    codegen->setIntProperty("name", 42);
    codegen->setNullProperty("disabled");
    codegen->setStringProperty("action-name", std::string("list"));
  });
  // The integer 42 is not a string but reads as a number, and a null value is not a boolean.
  EXPECT_THAT([&] { optionalStringExtension(&node, "/codegen/name"); },
              ThrowsMessage<ExtensionError>(
                  StrEq("Extension '/codegen/name' does not represent a string")));
  EXPECT_TRUE(numericExtension(&node, "/codegen/name").isInteger());
  EXPECT_EQ(optionalNumericExtension(&node, "/codegen/name")->toLong(), 42);
  EXPECT_THAT([&] { optionalBooleanExtension(&node, "/codegen/disabled"); },
              ThrowsMessage<ExtensionError>(
                  StrEq("Extension '/codegen/disabled' does not represent a boolean")));
  EXPECT_EQ(stringExtension(&node, "/codegen/action-name"), "list");
  // Pointers may be given as text or as a jv::JVPointer with the same result.
  EXPECT_EQ(optionalStringExtension(&node, jv::JVPointer("/codegen/action-name")), "list");
  EXPECT_THAT([&] { numericExtension(&node, "/codegen/missing"); },
              ThrowsMessage<ExtensionError>(StrEq(
                  "Extension '/codegen/missing' is not present or does not represent a number")));
}

TEST_F(ExtensionsTest, TheEmptyPointerAddressesTheObjectItself) {
  setCodegen([](jv::JV* codegen) { codegen->setBoolProperty("disabled", true); });
  // The empty pointer names the whole root object, which is not a boolean.
  EXPECT_THAT([&] { optionalBooleanExtension(&node, ""); },
              ThrowsMessage<ExtensionError>(StrEq("Extension '' does not represent a boolean")));
  EXPECT_EQ(booleanExtension(&node, "/codegen/disabled"), true);
}

TEST_F(ExtensionsTest, ABadPointerFailsBeforeTheNodeIsRead) {
  jv::JV text("yes");
  node.setExtension(rootKey(), &text);
  // "codegen/name" lacks the leading slash and throws JVPointerError rather than the
  // non-object-root ExtensionError, so the pointer is parsed first.
  EXPECT_THROW(optionalStringExtension(&node, "codegen/name"), jv::JVPointerError);
}

}  // namespace
}  // namespace corvane::openapi::extensions
