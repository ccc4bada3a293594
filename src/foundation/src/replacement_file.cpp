#include "corvane/foundation/replacement_file.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Pieces are gathered up to this size before they go to the disk.
constexpr std::size_t kBufferSize = std::size_t{1} << 20U;

std::runtime_error errorAbout(char const* what, fs::path const& path) {
  return std::runtime_error(std::string(what) + path.string());
}

mode_t permissionsFor(fs::path const& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  mode_t const mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacementFile::ReplacementFile(fs::path const& path) : path_(path), target_(path) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    target_ = fs::weakly_canonical(path, error);
    if (error) throw errorAbout("Failed to open file: ", path_);
  }
  fs::path const directory = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  temporary_ = (directory / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
  descriptor_ = ::mkstemp(temporary_.data());
  if (descriptor_ < 0) throw errorAbout("Failed to open file: ", path_);
  if (::fchmod(descriptor_, permissionsFor(target_)) != 0) fail("Failed to open file: ");
}

ReplacementFile::~ReplacementFile() {
  if (descriptor_ < 0) return;
  ::close(descriptor_);
  ::unlink(temporary_.c_str());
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
    ssize_t const written = ::write(descriptor_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("Failed to write file: ");
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

void ReplacementFile::commit() {
  flush();
  if (::fsync(descriptor_) != 0) fail("Failed to write file: ");
  int const descriptor = descriptor_;
  descriptor_ = -1;
  bool const closed = ::close(descriptor) == 0;
  if (!closed || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    ::unlink(temporary_.c_str());
    throw errorAbout("Failed to write file: ", path_);
  }
}

void ReplacementFile::fail(char const* what) {
  ::close(descriptor_);
  descriptor_ = -1;
  ::unlink(temporary_.c_str());
  throw errorAbout(what, path_);
}

}  // namespace corvane
