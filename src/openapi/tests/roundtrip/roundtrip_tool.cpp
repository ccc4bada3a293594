// The C++ half of the round-trip test (roundtrip_test.py holds the comparison). For one document:
// read it with the checked reader, dump the value tree our reader built from it, write the model as
// JSON and as YAML, read both back with our reader and dump their trees too.
//
//   corvane_openapi_roundtrip_tool run DOCUMENT OUTDIR CONFIG
//       exit 0: OUTDIR holds original.tree.json, written.json, written.yaml,
//               written.json.tree.json, written.yaml.tree.json, and schema.verdict: "valid", or
//               why the OpenAPI schema of the document's version rejects the original
//       exit 2: the document is refused; the reason is on standard output
//       exit 3: a written document does not read back; the reason is on standard output
//   corvane_openapi_roundtrip_tool stamp DOCUMENT VERSION SOURCE SOURCE_TITLE DEST
//       writes DOCUMENT to SOURCE and to DEST (same format, same key order), both with that
//       info.version and SOURCE with that info.title: the two sides of a version update
//
// A tree dump is JSON in which every number is ["#", "its decimal text"] and every array is
// ["[", items...], so that the script compares numbers exactly and never mistakes one for the
// other.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/writer.h"

namespace {

namespace fs = std::filesystem;
using corvane::jv::JV;

nlohmann::json typedTree(JV const* value) {
  if (value->isNull()) return nullptr;
  if (value->isBoolean()) return value->booleanValue();
  if (value->isNumber()) return nlohmann::json::array({"#", value->numberValue().string(0)});
  if (value->isString()) return value->stringValue();
  if (value->isArray()) {
    nlohmann::json items = nlohmann::json::array({"["});
    for (JV const* item : value->arrayValue()) items.push_back(typedTree(item));
    return items;
  }
  nlohmann::json members = nlohmann::json::object();
  for (auto const& [key, member] : value->objectValue()) members[key] = typedTree(member);
  return members;
}

void dumpTree(corvane::openapi::OpenAPIReadResult const& result, fs::path const& path) {
  std::ofstream output(path);
  // Invalid UTF-8 in a string shows as U+FFFD rather than stopping the dump.
  output << typedTree(result.doc->root())
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void writeVerdict(corvane::openapi::OpenAPIReadResult const& result, fs::path const& path) {
  bool const is30 = result.openapi->specVersion().rfind("3.0", 0) == 0;
  corvane::jv::schema::JVSchema const* const schema =
      is30 ? corvane::jv::schema::openapi30MetaSchema()
           : corvane::jv::schema::openapi31MetaSchema();
  corvane::jv::schema::JVValidationResult verdict;
  std::ofstream output(path);
  if (schema->validate(result.doc->root(), verdict)) {
    output << "valid\n";
    return;
  }
  output << "rejected by the OpenAPI " << (is30 ? "3.0" : "3.1") << " schema";
  if (!verdict.issues.empty()) output << ": " << verdict.issues.front().message;
  output << '\n';
}

int run(fs::path const& document, fs::path const& outdir, fs::path const& config) {
  auto const configuration = corvane::jv::readFile(config);
  corvane::openapi::SchemaFormatRegistry formats;
  formats.fromJV(configuration->findNode("/openapi/custom_formats"));

  std::unique_ptr<corvane::openapi::OpenAPIReadResult> original;
  try {
    original = corvane::openapi::checkedReadFromFile(document, &formats);
  } catch (std::exception const& error) {
    std::cout << error.what() << '\n';
    return 2;
  }
  fs::create_directories(outdir);
  dumpTree(*original, outdir / "original.tree.json");
  writeVerdict(*original, outdir / "schema.verdict");
  for (char const* name : {"written.json", "written.yaml"}) {
    corvane::openapi::writeToFile(original.get(), outdir / name);
    try {
      auto const again = corvane::openapi::checkedReadFromFile(outdir / name, &formats);
      dumpTree(*again, outdir / (std::string(name) + ".tree.json"));
    } catch (std::exception const& error) {
      std::cout << name << ": " << error.what() << '\n';
      return 3;
    }
  }
  return 0;
}

int stamp(fs::path const& document, std::string const& version, fs::path const& source,
          std::string const& sourceTitle, fs::path const& dest) {
  auto const value = corvane::jv::readFile(document);
  JV* const info = value->findNode("/info");
  if (info == nullptr || !info->isObject()) {
    std::cout << document.string() << ": no info object\n";
    return 2;
  }
  info->setStringProperty("version", version);
  corvane::jv::writeFile(*value, dest);
  info->setStringProperty("title", sourceTitle);
  corvane::jv::writeFile(*value, source);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string const mode = argc > 1 ? argv[1] : "";
  if (mode == "run" && argc == 5) return run(argv[2], argv[3], argv[4]);
  if (mode == "stamp" && argc == 7) return stamp(argv[2], argv[3], argv[4], argv[5], argv[6]);
  std::cerr << "usage: corvane_openapi_roundtrip_tool run DOCUMENT OUTDIR CONFIG | "
               "stamp DOCUMENT VERSION SOURCE SOURCE_TITLE DEST\n";
  return 64;
}
