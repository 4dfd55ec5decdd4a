// Whether a file exists, answered from one listing of its folder instead of a look-up of
// every name tried: asset paths are tried under several names in two roots, and most of
// those names do not exist. A listing is reused while its folder is unchanged.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class FileIndex {
 public:
  // The first of names that is a regular file in the folder dir (empty: the working
  // folder): the first name for which std::filesystem::is_regular_file(dir / name) would
  // say true (symbolic links followed, false on any error), or -1. Costs one stat of the
  // folder once it has been listed.
  static int FirstFileIn(const std::string& dir, const std::vector<std::string>& names);
  // Forgets every listing (they are checked against their folder anyway).
  static void Clear();
};

}  // namespace engine
