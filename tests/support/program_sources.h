// The program's own C++ sources, for tests that read every call of a kind from the code itself.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zuriplan::testing {

// Every .cpp and .h under the source root, as paths relative to it; build trees, hidden folders
// and the tests are left out, so only what the program runs is read.
inline std::vector<std::filesystem::path> ProgramSources(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<fs::path> sources;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() &&
        (name.starts_with("build") || name.starts_with(".") || name == "tests")) {
      it.disable_recursion_pending();
      continue;
    }
    if (name.ends_with(".cpp") || name.ends_with(".h"))
      sources.push_back(fs::relative(it->path(), root));
  }
  return sources;
}

}  // namespace zuriplan::testing
