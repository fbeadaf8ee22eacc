#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

TEST(PathsTest, PiecesJoinWithExactlyOneSlash) {
  const struct {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"/data", "Cfg.dat", "/data/Cfg.dat"},    {"/data/", "Cfg.dat", "/data/Cfg.dat"},
      {"/data//", "/Cfg.dat", "/data/Cfg.dat"}, {"/", "Cfg.dat", "/Cfg.dat"},
      {"", "Cfg.dat", "Cfg.dat"},               {"/data", "", "/data/"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::joinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
  EXPECT_EQ(platform::withTrailingSlash("/"), "/");
  EXPECT_EQ(platform::withTrailingSlash("a///"), "a/");
}

TEST(PathsTest, FilesAreFoundWithoutRegardToCaseButAnExactNameComesFirst) {
  testsupport::TempFolder folder;
  folder.write("Games.dat", "x");
  EXPECT_EQ(platform::resolveCaseInsensitive(folder.path(), "GAMES.DAT"), folder.file("Games.dat"));
  EXPECT_EQ(platform::findFile(folder.path(), "games.DAT"), folder.file("Games.dat"));
  EXPECT_EQ(platform::resolveCaseInsensitive(folder.path(), "SOL.RGF"), std::nullopt);
  folder.write("GAMES.DAT", "y");
  EXPECT_EQ(platform::resolveCaseInsensitive(folder.path(), "GAMES.DAT"), folder.file("GAMES.DAT"));
  // A name nothing matches still gives the path it would have.
  EXPECT_EQ(platform::findFile(folder.path(), "SOL.RGF"), folder.file("SOL.RGF"));
  EXPECT_EQ(platform::resolveCaseInsensitive(folder.file("missing"), "x"), std::nullopt);
}

TEST(PathsTest, TestRootsReplaceTheRealFoldersAndAnEmptyRootRestoresThem) {
  const std::string realConfig = platform::configFolder();
  platform::setFolderRootsForTesting({"/prog", "/conf/", "", "", "/tmp/t"});
  EXPECT_EQ(platform::programFolder(), "/prog/");
  EXPECT_EQ(platform::configFolder(), "/conf/");
  EXPECT_EQ(platform::tempFolder(), "/tmp/t/");
  platform::setFolderRootsForTesting({});
  EXPECT_EQ(platform::configFolder(), realConfig);
  EXPECT_EQ(realConfig.substr(realConfig.size() - 9), "Kavelund/");
}

}  // namespace
