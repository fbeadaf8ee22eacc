// The project's folders stand on one another: a folder includes only its own headers and those of
// the folders beneath it, so that the engine and the records build and run without the windows,
// and the records without anything of the windows. An include that reaches up (the engine asking
// the records for something) makes a cycle between libraries that link only by chance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every folder with the folders it may include (its own always).
const std::map<std::string, std::set<std::string>>& floors() {
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"platform", {}},
      {"model", {"platform"}},
      {"table", {"platform", "model"}},
      {"rules", {"platform", "model"}},
      {"engine", {"platform", "model", "table", "rules"}},
      {"records", {"platform", "model", "table", "rules", "engine"}},
      {"controls", {"platform", "model"}},
      {"customize", {"platform", "model", "table", "engine", "controls"}},
  };
  return allowed;
}

TEST(ProjectFloorsTest, NoFolderIncludesAFolderAboveIt) {
  const fs::path root(KAVELUND_TEST_SOURCE_DIR);
  for (const auto& [folder, beneath] : floors()) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        const size_t at = line.find("#include \"");
        if (at == std::string::npos) continue;
        const size_t start = at + 10, slash = line.find('/', start);
        if (slash == std::string::npos) continue;
        const std::string target = line.substr(start, slash - start);
        if (target != folder && floors().contains(target) && !beneath.contains(target))
          ADD_FAILURE() << fs::relative(entry.path(), root).string() << ":" << number << " includes " << target << "/";
      }
    }
    EXPECT_GT(files, 0) << folder;
  }
}

}  // namespace
