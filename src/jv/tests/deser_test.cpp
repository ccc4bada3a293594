/*
 * Tests deser's file, stream and string entry points: format guessing by extension, error texts
 * naming the file, line and column, and streams that fail partway. It also covers file writes that
 * leave existing files alone on failure, key order, pointers, $ref resolution and round trips of
 * shared test documents. DeserTest gives each test its own temporary folder named after the
 * process id and the test.
 */
#include "corvane/jv/deser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "corvane/jv/json_reader.h"
#include "corvane/test_support/test_support.h"

namespace corvane::jv {
namespace {

namespace fs = std::filesystem;

class DeserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("corvane_jv_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run with the same process id and test name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(std::string const& name, std::string const& content) {
    fs::path const path = dir_ / name;
    // Binary mode writes the bytes unchanged, with no newline translation.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  static std::string contentOf(fs::path const& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

// Returns what() of the thrown std::exception, or "no error" when f returns, so tests compare
// whole messages.
template <typename F>
std::string errorOf(F&& f) {
  try {
    f();
  } catch (std::exception const& error) {
    return error.what();
  }
  return "no error";
}

TEST(FormatTest, GuessFormat) {
  EXPECT_EQ(guessFormat("api.JSON"), FileFormat::JSON);
  EXPECT_EQ(guessFormat("api.Yml"), FileFormat::YAML);
  EXPECT_EQ(guessFormat("dir/api.yaml"), FileFormat::YAML);
  // Only the last extension counts, in any letter case, and a name that is nothing but an
  // extension gives no format.
  EXPECT_EQ(guessFormat("api.json.txt"), std::nullopt);
  EXPECT_EQ(guessFormat("api"), std::nullopt);
  EXPECT_EQ(guessFormat(".json"), std::nullopt);
  EXPECT_STREQ(extensionForFormat(FileFormat::YAML), ".yaml");
  EXPECT_STREQ(extensionForFormat(FileFormat::JSON), ".json");
}

TEST_F(DeserTest, ReadFileFailures) {
  EXPECT_EQ(errorOf([] { readFile("x.json"); }), "Cannot open file: x.json");
  fs::path const notes = file("notes.txt", "{}");
  EXPECT_EQ(errorOf([&] { readFile(notes); }), "Unsupported file format: " + notes.string());
  // Read errors name the file, the line and column (from 1) and the cause.
  fs::path const badJson = file("bad.json", "{\n  \"a\": 1,\n  \"a\": 2\n}");
  EXPECT_EQ(errorOf([&] { readFile(badJson); }),
            "JSON parse error: " + badJson.string() + ":3:3: Duplicate key 'a'");
  // The flow sequence is never closed, so parsing fails when the input ends.
  fs::path const badYaml = file("bad.yaml", "a: [");
  EXPECT_EQ(errorOf([&] { readFile(badYaml); }),
            "Failed to parse YAML: " + badYaml.string() +
                ":2:1: did not find expected node content while parsing a flow node");
  // Without a file there is no name to give.
  EXPECT_EQ(errorOf([] { readString("[1,]", FileFormat::JSON); }),
            "JSON parse error: 1:4: unexpected ']', expected a value");
  // A directory is said to be one (it used to end in std::bad_alloc).
  fs::create_directories(dir_ / "folder.json");
  EXPECT_EQ(errorOf([&] { readFile(dir_ / "folder.json"); }),
            "Cannot open file: " + (dir_ / "folder.json").string() + " (it is a directory)");
  // An explicit format overrides the extension: the "{}" in notes.txt reads as a YAML flow
  // mapping.
  auto [doc, format] = readFileAndFormat(notes, FileReadOptions{FileFormat::YAML, {}});
  EXPECT_EQ(format, FileFormat::YAML);
  EXPECT_TRUE(doc->root()->isObject());
  // An empty YAML file holds no document, so the result is null.
  EXPECT_EQ(readFile(file("empty.yaml", "")), nullptr);
}

// A stream that gives some bytes and then fails.
class BrokenBuffer : public std::streambuf {
 public:
  // The whole text sits in the get area, so underflow runs only after every byte has been read,
  // and it throws.
  explicit BrokenBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::runtime_error("device error"); }

 private:
  std::string text_;
};

// Half a document must not pass for the whole one.
TEST(DeserStreamTest, AStreamThatBreaksOffIsAnError) {
  for (FileFormat format : {FileFormat::JSON, FileFormat::YAML}) {
    // Each text is a complete document on its own, so only the thrown error can make the read
    // fail.
    BrokenBuffer buffer(format == FileFormat::JSON ? "[1, 2]" : "a: 1\n");
    std::istream input(&buffer);
    EXPECT_EQ(errorOf([&] { readStream(input, format); }), "Failed to read the input");
  }
}

TEST_F(DeserTest, WriteFileLeavesFilesIntactOnFailure) {
  fs::path const out = file("out.txt", "keep");
  auto doc = readString(R"({"b": 1, "a": 2})", FileFormat::JSON);
  EXPECT_EQ(errorOf([&] { writeFile(*doc, out); }), "Unsupported file format: " + out.string());
  EXPECT_EQ(contentOf(out), "keep");
  // An explicit format and indent make the same document writable to a .txt path.
  writeFile(*doc, out, FileWriteOptions{FileFormat::JSON, 2, {}});
  EXPECT_EQ(contentOf(out), "{\n  \"b\": 1,\n  \"a\": 2\n}\n");

  JVDoc deep;
  JV* root = new JV(JV::Array);
  JV* current = root;
  // The root plus 200 nested arrays makes 201 levels, over the writer's limit of 127 named in the
  // message.
  for (int i = 0; i < 200; ++i) current = current->addArray();
  deep.setRoot(root, true);
  fs::path const kept = file("deep.json", "keep");
  EXPECT_EQ(errorOf([&] { writeFile(deep, kept); }),
            "Cannot write " + kept.string() +
                " as JSON: the document nests objects and arrays 201 levels deep, and the JSON "
                "writer allows at most 127");
  EXPECT_EQ(contentOf(kept), "keep");
  EXPECT_EQ(errorOf([&] { writeFile(*doc, dir_ / "missing" / "x.json"); }),
            "Failed to open file: " + (dir_ / "missing" / "x.json").string() +
                " (No such file or directory)");
  // Only out.txt and deep.json remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()),
            2);  // no temporary left
}

TEST_F(DeserTest, WriteFileKeepsLinksAndPermissions) {
  auto doc = readString("[1]", FileFormat::JSON);
  fs::path const target = file("target.yaml", "old");
  ::chmod(target.c_str(), 0600);
  fs::path const link = dir_ / "link.yaml";
  // The link is relative to its folder, so writing through it has to reach target.yaml in dir_.
  fs::create_symlink(target.filename(), link);
  writeFile(*doc, link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentOf(target), "- 1\n");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // Only the permission bits are compared, so the file type bits don't matter.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DeserStringTest, KeyOrderAndPointers) {
  auto doc = readString(R"({"b": 1, "a": 2})", FileFormat::JSON);
  std::string text;
  writeString(*doc, text, FileFormat::JSON);
  // A JSON read keeps its source key order, b before a.
  EXPECT_EQ(text, "{\n  \"b\": 1,\n  \"a\": 2\n}\n");
  JVDoc built;
  built.setRoot(JV::Type::Object);
  built.root()->setIntProperty("b", 1);
  built.root()->setIntProperty("a", 2);
  writeString(built, text, StreamWriteOptions{FileFormat::YAML, 2, {}});
  // A built document has no recorded key order, so its keys come out sorted.
  EXPECT_EQ(text, "a: 2\nb: 1\n");
  auto list = readString("[1, 2]", FileFormat::JSON);
  EXPECT_EQ(list->root()->arrayValue()[0]->pointer(), "/0");
  EXPECT_EQ(list->root()->arrayValue()[1]->pointer(), "/1");
  std::ostringstream out;
  writeStream(*doc, out, FileFormat::YAML);
  // YAML output of the read document keeps the source order too.
  EXPECT_EQ(out.str(), "b: 1\na: 2\n");
}

TEST(DeserStringTest, ReferenceResolution) {
  DocumentLoader loader = [](std::string const& ref) -> std::unique_ptr<JVDoc> {
    if (ref == "other.yaml") return readString("x: 1", FileFormat::YAML);
    return nullptr;
  };
  // "a" is replaced by the loaded document. "b", which has a member besides "$ref", and "c", whose
  // reference the loader returns null for, are left as they are.
  auto doc = readString(R"({"a": {"$ref": "other.yaml"}, "b": {"$ref": "other.yaml", "y": 2},
                            "c": [{"$ref": "none"}]})",
                        StreamReadOptions{FileFormat::JSON, loader});
  auto expected = readString(R"({"a": {"x": 1}, "b": {"$ref": "other.yaml", "y": 2},
                                 "c": [{"$ref": "none"}]})",
                             FileFormat::JSON);
  EXPECT_TRUE(doc->root()->equal(expected->root()));
  EXPECT_EQ(errorOf([&] {
              readString(R"({"$ref": 5})", StreamReadOptions{FileFormat::JSON, loader});
            }),
            "A string value is expected for '$ref'.");
}

// Every shared example and real-world document reads, and writing it back and reading that gives
// the same values.
TEST(DeserDataTest, ReadsSharedDocuments) {
  fs::path const root = corvane::test_support::testDataDir() / "openapi";
  if (!fs::exists(root / "examples")) GTEST_SKIP() << "testdata/openapi/examples not found";
  int count = 0;
  for (char const* folder : {"examples", "real-world"}) {
    for (auto const& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !guessFormat(entry.path())) continue;
      SCOPED_TRACE(entry.path().string());
      std::unique_ptr<JVDoc> doc;
      ASSERT_NO_THROW(doc = readFile(entry.path()));
      ASSERT_NE(doc, nullptr);
      ++count;
      // Files over 2,000,000 bytes are only read, not written back.
      if (entry.file_size() > 2000000) continue;
      for (FileFormat format : {FileFormat::JSON, FileFormat::YAML}) {
        std::string text;
        writeString(*doc, text, format);
        // Each written text, read in the same format, must give values equal to the original.
        EXPECT_TRUE(readString(text, format)->root()->equal(doc->root()));
      }
    }
  }
  // More than ten files ensures the data folders were actually found and filled.
  EXPECT_GT(count, 10);
}

}  // namespace
}  // namespace corvane::jv
