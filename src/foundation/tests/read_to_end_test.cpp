#include "corvane/foundation/read_to_end.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "corvane/foundation/descriptor.h"
#include "corvane/test_support/feed.h"
#include "corvane/test_support/program_run.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Inputs of every kind the system can hand the reader: files of a known size and streams that
// report none, some of which never end.
class InputSources {
 public:
  InputSources() = default;
  InputSources(InputSources const&) = delete;
  InputSources& operator=(InputSources const&) = delete;
  // The reader has closed its end by then, so a feeder that never ends stops too.
  ~InputSources() {
    if (feeder_.joinable()) feeder_.join();
  }

  // A file of the test's folder holding `text`.
  static Descriptor file(std::string const& text) {
    fs::path const path = test_support::testFolder() / "input";
    std::ofstream(path, std::ios::binary) << text;
    return Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  }

  // A file of `size` bytes that takes no room on the disk: all NUL bytes.
  static Descriptor sparseFile(std::size_t size) {
    fs::path const path = test_support::testFolder() / "sparse";
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, size);
    return Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  }

  // The read end of a pipe into which a thread writes `text` `times` times, or with 0 until the
  // reader is gone.
  Descriptor pipe(std::string text, std::size_t times) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return Descriptor();
    feeder_ = std::thread([text = std::move(text), times, input = Descriptor(ends[1])] {
      test_support::feed(input.get(), text, times);
    });
    return Descriptor(ends[0]);
  }

 private:
  std::thread feeder_;
};

// Endless inputs meet this limit in the cases below, soon enough to keep the tests quick; the
// limit itself shows on a file of its size.
constexpr std::size_t kSmallLimit = std::size_t{4} << 20U;

struct ReadCase {
  char const* name;
  std::function<Descriptor(InputSources&)> open;
  InputContent content;
  std::string read;     // what the reader gives, or
  std::string failure;  // the message it fails with
  std::size_t limit = kSmallLimit;
};

std::string const kDocument = "openapi: 3.1.0\ninfo:\n  title: t\n";
std::string const kChunkOfText(100'000, 'a');
std::string const kUtf16 = std::string(
    "\xFF\xFE"
    "a\0:\0 \0b\0",
    10);
constexpr char const* kTooLarge = "Cannot read input: it holds more than 4 MiB";

std::string repeated(std::string const& text, std::size_t times) {
  std::string whole;
  for (std::size_t i = 0; i < times; ++i) whole += text;
  return whole;
}

ReadCase const kReadCases[] = {
    {"File", [](InputSources&) { return InputSources::file(kDocument); }, InputContent::Text,
     kDocument, ""},
    {"EmptyFile", [](InputSources&) { return InputSources::file(""); }, InputContent::Text, "", ""},
    {"PipeOverManyChunks", [](InputSources& sources) { return sources.pipe(kChunkOfText, 30); },
     InputContent::Text, repeated(kChunkOfText, 30), ""},
    {"NulOnTheThirdLine",
     [](InputSources&) { return InputSources::file(std::string("a\nbb\ncccc\0d", 11)); },
     InputContent::Text, "",
     "Cannot read input: a NUL byte at line 3, column 5 (the file is not text)"},
    {"NulAfterManyChunksOfAPipe",
     [](InputSources& sources) { return sources.pipe(kChunkOfText + "\n" + '\0', 3); },
     InputContent::Text, "",
     "Cannot read input: a NUL byte at line 2, column 1 (the file is not text)"},
    {"DevZero", [](InputSources&) { return Descriptor(::open("/dev/zero", O_RDONLY)); },
     InputContent::Text, "",
     "Cannot read input: a NUL byte at line 1, column 1 (the file is not text)"},
    {"Utf16HoldsNulBytes", [](InputSources&) { return InputSources::file(kUtf16); },
     InputContent::Text, kUtf16, ""},
    {"BytesHoldNulBytes", [](InputSources&) { return InputSources::file(std::string("a\0b", 3)); },
     InputContent::Bytes, std::string("a\0b", 3), ""},
    {"EndlessPipe", [](InputSources& sources) { return sources.pipe(kChunkOfText, 0); },
     InputContent::Text, "", kTooLarge},
    {"EndlessDevZeroAsBytes",
     [](InputSources&) { return Descriptor(::open("/dev/zero", O_RDONLY)); }, InputContent::Bytes,
     "", kTooLarge},
    {"FileOfTheLimit", [](InputSources&) { return InputSources::sparseFile(kSmallLimit); },
     InputContent::Bytes, std::string(kSmallLimit, '\0'), ""},
    {"PipeOfTheLimit",
     [](InputSources& sources) { return sources.pipe(std::string(1024, 'a'), 4096); },
     InputContent::Text, std::string(kSmallLimit, 'a'), ""},
    {"PipeOverTheLimit",
     [](InputSources& sources) { return sources.pipe(std::string(1024, 'a'), 4097); },
     InputContent::Text, "", kTooLarge},
    // Refused by its size, before a byte is read.
    {"FileOverTheProgramLimit",
     [](InputSources&) { return InputSources::sparseFile(kMaxInputSize + 1); }, InputContent::Text,
     "", "Cannot read input: it holds more than 256 MiB", kMaxInputSize},
};

class ReadToEndTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadToEndTest, ReadsToTheEndOrSaysWhyNot) {
  InputSources sources;
  std::string read;
  std::string failure;
  {
    Descriptor const input = GetParam().open(sources);
    ASSERT_TRUE(input);
    try {
      read = readToEnd(input.get(), "input", GetParam().content, GetParam().limit);
    } catch (std::runtime_error const& error) {
      failure = error.what();
    }
  }
  EXPECT_EQ(failure, GetParam().failure);
  EXPECT_EQ(read.size(), GetParam().read.size());
  EXPECT_TRUE(read == GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadToEndTest, ::testing::ValuesIn(kReadCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane
