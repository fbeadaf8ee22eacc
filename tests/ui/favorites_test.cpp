#include "ui/choosing/favorites.h"

#include <gtest/gtest.h>

#include <set>

#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/random.h"
#include "support/model_files_fixture.h"

namespace {

tools::CatalogueGame game(int type, int id, const char* name) {
  tools::CatalogueGame g;
  g.type = type;
  g.id = id;
  g.name = name;
  return g;
}

class FavoritesTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override {
    model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
    tools::GamesDat data;
    data.games = {game(5, 0, "Klondike"), game(2, 1, "Canfield"), game(8, 2, "Spider"), game(19, 3, "Yukon"),
                  game(5, 4, "Westcliff"), game(4, 5, "FreeCell")};
    installGamesDat(data);
  }
  static std::string value(const char* section, const char* key) {
    return model::PreferencesFile().readString(section, key, "<none>");
  }
};

TEST_F(FavoritesTest, EntriesReadBackAsWrittenAndAFolderNeverGoesIntoAFolder) {
  const std::vector<ui::FavoriteEntry> entries = {
      {false, ui::kFolderCode, "Patience"}, {true, 1, "Canfield"}, {true, 3, "Yukon"},
      {false, ui::kFolderCode, "Quick"},    {false, 0, "Klondike"},
  };
  ui::fnWriteFavorites(entries);
  EXPECT_EQ(value("Favorite Games", "Game0000"), "01-011Patience");
  EXPECT_EQ(value("Favorite Games", "Game0001"), "020001Canfield");
  EXPECT_EQ(value("Favorite Games", "Game0004"), "010000Klondike");
  EXPECT_EQ(ui::fnReadFavorites(), entries);

  // A folder marked as inside a folder is written at the top level: it would otherwise come back
  // as an empty folder with its games moved into the folder before it.
  ui::fnWriteFavorites({{false, ui::kFolderCode, "A"}, {true, ui::kFolderCode, "B"}, {true, 2, "Spider"}});
  EXPECT_EQ(value("Favorite Games", "Game0001"), "01-011B");
  const std::vector<ui::FavoriteEntry> back = ui::fnReadFavorites();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_FALSE(back[1].inFolder);
  EXPECT_TRUE(back[2].inFolder);
  // A shorter list leaves no old entries behind.
  ui::fnWriteFavorites({{false, 5, "FreeCell"}});
  EXPECT_EQ(ui::fnReadFavorites().size(), 1u);
}

TEST_F(FavoritesTest, AnOldSectionIsConvertedOnceAndNamesOfNoGameAreLeftOut) {
  platform::ProfileFile preferences = model::PreferencesFile();
  preferences.writeString("Favourite Games", "Game000", "Spider");
  preferences.writeString("Favourite Games", "Game001", "Retired game");
  preferences.writeString("Favourite Games", "Game002", "yukon");
  ui::fnConvertOldFavorites();
  const std::vector<ui::FavoriteEntry> expected = {{false, 2, "Spider"}, {false, 3, "Yukon"}};
  EXPECT_EQ(ui::fnReadFavorites(), expected);
  EXPECT_FALSE(model::PreferencesFile().sectionExists("Favourite Games"));
  ui::fnConvertOldFavorites();
  EXPECT_EQ(ui::fnReadFavorites(), expected);
}

TEST_F(FavoritesTest, RandomGamesComeOnlyFromTheirGroupAndEveryDrawEnds) {
  platform::seedRandom(7);
  EXPECT_EQ(ui::fnRandomFavoriteGame(), -1);
  ui::fnWriteFavorites({{false, ui::kFolderCode, "F"}, {true, 1, "Canfield"}, {false, 3, "Yukon"}});
  std::set<int> favourites, klondikes, all;
  for (int i = 0; i < 200; ++i) {
    favourites.insert(ui::fnRandomFavoriteGame());
    klondikes.insert(ui::fnRandomGameOfType(5));
    all.insert(ui::fnRandomCatalogueGame());
  }
  EXPECT_EQ(favourites, (std::set<int>{1, 3}));
  EXPECT_EQ(klondikes, (std::set<int>{0, 4}));
  EXPECT_EQ(all, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ui::fnRandomGameOfType(27), -1);
  // A catalogue of one game: the draw ends at once.
  model::MainGame().GameCatalogue.resize(1);
  EXPECT_EQ(ui::fnRandomCatalogueGame(), 0);
}

TEST_F(FavoritesTest, ARemovedLastPlayedGameLeavesTheOthersInOrder) {
  platform::ProfileFile preferences = model::PreferencesFile();
  preferences.writeString("Last Played Games", "Game001", "0003");
  preferences.writeString("Last Played Games", "Game002", "0077");  // names no game
  preferences.writeString("Last Played Games", "Game003", "0001");
  EXPECT_EQ(ui::fnLastPlayedGames(), (std::vector<int>{3, 1}));
  ui::fnRemoveLastPlayedGame(3);
  EXPECT_EQ(value("Last Played Games", "Game001"), "0077");
  EXPECT_EQ(value("Last Played Games", "Game003"), "");
  EXPECT_EQ(value("Last Played Games", "Game020"), "");
  EXPECT_EQ(ui::fnLastPlayedGames(), (std::vector<int>{1}));
}

}  // namespace
