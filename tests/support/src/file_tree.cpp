/*
 * Reads every regular file and symbolic link below a folder into a map keyed by relative path.
 */
#include "corvane/test_support/file_tree.h"

#include <fstream>
#include <iterator>

namespace corvane::test_support {

namespace fs = std::filesystem;

std::map<std::string, std::string> filesBelow(fs::path const& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (auto const& entry : fs::recursive_directory_iterator(folder)) {
    std::string const name = fs::relative(entry.path(), folder).string();
    // The link test comes first because is_regular_file follows links and would read the target
    // instead. The iterator does not descend into linked folders by default.
    if (entry.is_symlink()) {
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream input(entry.path(), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(input), {});
    }
  }
  return files;
}

}  // namespace corvane::test_support
