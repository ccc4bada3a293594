#include "corvane/foundation/replacement_file.h"

#include <cerrno>
#include <climits>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temporary_file_record.h"
#include "write_failure.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Pieces are gathered up to this size before they go to the disk.
constexpr std::size_t kBufferSize = std::size_t{1} << 20U;

// ".NAME.tmp-XXXXXX", the name cut so that the whole stays within the system's limit.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomLength = 6;
constexpr std::size_t kNameRoom = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLength;

constexpr char const* kWriteFailure = "Failed to write file: ";

std::string temporaryName(std::string const& name) {
  static std::mt19937 random{std::random_device{}()};
  constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  std::string temporary = "." + name.substr(0, kNameRoom);
  temporary += kTemporaryMark;
  for (std::size_t i = 0; i < kRandomLength; ++i) temporary += kLetters[letter(random)];
  return temporary;
}

// The permission bits a new file gets from the umask, read once: reading it means setting it.
mode_t createdMode() {
  static mode_t const mode = [] {
    mode_t const mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }();
  return mode;
}

Descriptor openFolder(fs::path const& folder) {
  return Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

ReplacementFile::ReplacementFile(fs::path const& path, Options const& options)
    : shown_(path.string()), durable_(options.durable) {
  fs::path target = path;
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    target = fs::weakly_canonical(path, error);
    if (error) throw writeFailure(options.openFailure, shown_, error.message());
  }
  folder_ = openFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  if (!folder_) throw writeFailure(options.openFailure, shown_, systemReason(errno));
  name_ = target.filename().string();
  open(options);
}

ReplacementFile::ReplacementFile(Descriptor folder, std::string name, std::string shown,
                                 Options const& options)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      shown_(std::move(shown)),
      durable_(options.durable) {
  open(options);
}

ReplacementFile::~ReplacementFile() {
  if (made_) removeTemporary();
}

// The temporary file takes the target's permission bits, or for a new file those the umask
// gives. A device, a FIFO or a folder is never replaced by a file.
void ReplacementFile::open(Options const& options) {
  struct stat target {};
  bool const exists = ::fstatat(folder_.get(), name_.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && S_ISLNK(target.st_mode)) {
    if (options.linkFailure != nullptr) throw std::runtime_error(options.linkFailure + shown_);
    // A link that leads somewhere was followed to its target already.
    throw writeFailure(options.openFailure, shown_, kLinkToNothing);
  }
  if (exists && !S_ISREG(target.st_mode)) {
    throw writeFailure(options.openFailure, shown_, notAFileReason(S_ISDIR(target.st_mode)));
  }
  makeTemporary(options.openFailure);
  mode_t const mode = target.st_mode & 07777;
  if (exists && mode != createdMode() && ::fchmod(file_.get(), mode) != 0) {
    fail(options.openFailure, errno);
  }
}

// Made new, never through a link or over an existing file, and recorded for an interrupt in the
// same step.
void ReplacementFile::makeTemporary(char const* openFailure) {
  constexpr int kAttempts = 100;
  int error = EEXIST;
  for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
    temporary_ = temporaryName(name_);
    InterruptsHeld const held;
    file_ = Descriptor(::openat(folder_.get(), temporary_.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file_) {
      recordTemporaryFile(folder_.get(), temporary_);
      made_ = true;
      return;
    }
    error = errno;
  }
  throw writeFailure(openFailure, shown_, systemReason(error));
}

void ReplacementFile::append(std::string_view text) {
  if (buffer_.size() + text.size() < kBufferSize) {
    buffer_.append(text);
    return;
  }
  // A large piece goes to the disk as it is, without a copy.
  flush();
  writeAll(text);
}

void ReplacementFile::flush() {
  writeAll(buffer_);
  buffer_.clear();
}

void ReplacementFile::writeAll(std::string_view text) {
  char const* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t const written = ::write(file_.get(), data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(kWriteFailure, errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

void ReplacementFile::commit() {
  flush();
  if (durable_ && ::fsync(file_.get()) != 0) fail(kWriteFailure, errno);
  // A full disk may show only when the file is closed.
  if (::close(file_.release()) != 0) fail(kWriteFailure, errno);
  int error = 0;
  {
    InterruptsHeld const held;
    if (::renameat(folder_.get(), temporary_.c_str(), folder_.get(), name_.c_str()) == 0) {
      forgetTemporaryFile();
      made_ = false;
      return;
    }
    error = errno;
  }
  fail(kWriteFailure, error);
}

void ReplacementFile::removeTemporary() {
  file_ = Descriptor();
  InterruptsHeld const held;
  ::unlinkat(folder_.get(), temporary_.c_str(), 0);
  forgetTemporaryFile();
  made_ = false;
}

void ReplacementFile::fail(char const* what, int error) {
  removeTemporary();
  throw writeFailure(what, shown_, systemReason(error));
}

}  // namespace corvane
