/*
 * Checks that the Spring OperationVisitor hands a handler the same nodes, in the same order, as
 * the model's NodeVisitor, for every operation of visiting_order.yaml. Recorder keeps each node it
 * is given, of any kind, in one list, so the two walks can be compared element by element.
 */
#include "operation_visitor.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::server_spring {
namespace {

using ::testing::SizeIs;

// Records the objects of the kinds the Spring walk hands over, in the order they come.
class Recorder final : public openapi::NodeVisitHandler {
 public:
  void handle(openapi::Operation const* node) override { nodes.push_back(node); }
  void handle(openapi::Parameter const* node) override { nodes.push_back(node); }
  void handle(openapi::RequestBody const* node) override { nodes.push_back(node); }
  void handle(openapi::Responses const* node) override { nodes.push_back(node); }
  void handle(openapi::Response const* node) override { nodes.push_back(node); }
  void handle(openapi::Header const* node) override { nodes.push_back(node); }
  void handle(openapi::MediaType const* node) override { nodes.push_back(node); }
  void handle(openapi::Encoding const* node) override { nodes.push_back(node); }
  void handle(openapi::Callback const* node) override { nodes.push_back(node); }
  void handle(openapi::PathItem const* node) override { nodes.push_back(node); }
  void handle(openapi::Schema const* node) override { nodes.push_back(node); }

  std::vector<openapi::Node const*> nodes;
};

// The schemas the generator types, and which of them it skips, follow from this order.
TEST(SpringOperationVisitor, MeetsWhatTheModelsVisitorMeetsInItsOrder) {
  auto const read = openapi::checkedReadFromFile(
      test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_SERVER_SPRING_TEST_DIR) /
      "visiting_order.yaml");
  Recorder expected;
  Recorder actual;
  {
    // Both visitors get the same operation in the same loop pass, so the two lists grow side by
    // side. The block ends both visitors before the lists are read.
    openapi::NodeVisitor modelVisitor(expected);
    OperationVisitor visitor(actual);
    // Operations come from OperationIterator, so both walks see them in one order.
    for (openapi::OperationInfo const& info : openapi::OperationIterator(read->openapi.get())) {
      modelVisitor.visit(info.operation);
      visitor.visit(info.operation);
    }
  }
  // The fixed count keeps the comparison below from passing just because both walks met nothing.
  EXPECT_THAT(actual.nodes, SizeIs(58));
  EXPECT_EQ(actual.nodes, expected.nodes);
}

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
