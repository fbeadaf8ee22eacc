#include "model/startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/shell_hooks.h"
#include "model/startup_pictures.h"
#include "platform/core/paths.h"
#include "platform/core/profile_file.h"
#include "platform/core/resource_library.h"
#include "support/model_files_fixture.h"

namespace {

using model::MainGame;
using Calls = std::vector<std::string>;

class RecordingHooks : public model::ShellHooks {
 public:
  void createTablePictures() override { add("createTablePictures"); }
  void freeTablePictures() override { add("freeTablePictures"); }
  void prepareMainMenu() override { add("prepareMainMenu"); }
  void seriesEnableMenus(bool on) override { add("seriesEnableMenus", on); }
  void keepApplicationMessageHandler() override { add("keepApplicationMessageHandler"); }
  void setSkinsActive(bool on) override { add("setSkinsActive", on); }
  void setToolBarLarge(bool large, bool save) override { add("setToolBarLarge", large, save); }
  void setToolBarFlat(bool flat, bool save) override { add("setToolBarFlat", flat, save); }
  void checkDefaultCardSet() override { add("checkDefaultCardSet"); }
  void setTableCursor(int number) override { add("setTableCursor " + std::to_string(number)); }
  void showTimePanel(bool show, bool save) override { add("showTimePanel", show, save); }
  void showScorePanel(bool show, bool save) override { add("showScorePanel", show, save); }
  void showMovesPanel(bool show, bool save) override { add("showMovesPanel", show, save); }
  void switchAutoplayOn() override { add("switchAutoplayOn"); }
  void applyGameAutoplay(int id) override { add("applyGameAutoplay " + std::to_string(id)); }
  void updateShadowOffset() override { add("updateShadowOffset"); }
  void applyCardSetSize() override { add("applyCardSetSize"); }
  void convertOldFavorites() override { add("convertOldFavorites"); }
  void installHintWindow() override { add("installHintWindow"); }
  void applyRandomAppearance() override { add("applyRandomAppearance"); }

  bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  Calls calls;

 private:
  void add(const std::string& name) { calls.push_back(name); }
  void add(const std::string& name, bool a) { calls.push_back(name + " " + std::to_string(a)); }
  void add(const std::string& name, bool a, bool b) {
    calls.push_back(name + " " + std::to_string(a) + " " + std::to_string(b));
  }
};

// A catalogue of 19 games whose last one, id 18, is the default current game.
tools::GamesDat smallCatalogue() {
  tools::GamesDat data;
  for (int id = 0; id <= 18; ++id) {
    tools::CatalogueGame game;
    game.type = 5;
    game.id = id;
    game.name = id == 18 ? "Spider" : "Game " + std::to_string(id);
    data.games.push_back(game);
  }
  return data;
}

class StartupTest : public testsupport::ModelFilesTest {
 protected:
  StartupTest() {
    model::setShellHooks(&hooks);
    EXPECT_TRUE(QFile::copy(KAVELUND_STARTUP_TEST_LIBRARY, QString::fromStdString(programFile("SOL.RGF"))));
    std::string error;
    EXPECT_TRUE(tools::writeGamesDat(programFile("GAMES.DAT"), smallCatalogue(), error)) << error;
  }
  ~StartupTest() override {
    model::fnFreeGameModel();
    model::setShellHooks(nullptr);
  }

  // The data folder a first start settles on: the default one under the user's data folder.
  std::string playerFolder() const { return root.file("xdg/Kavelund/"); }
  std::string preferencesPath() const { return playerFolder() + "Cfg.dat"; }
  void writePreferences(const std::string& text) const {
    QDir().mkpath(QString::fromStdString(playerFolder()));
    root.write("xdg/Kavelund/Cfg.dat", text);
  }
  void start() {
    model::fnCreateGameModel();
    model::fnLoadSettingsAndGames();
  }
  // A fresh run with only these preferences.
  void restartWith(const std::string& preferences) {
    model::fnFreeGameModel();
    hooks.calls.clear();
    QFile::remove(QString::fromStdString(preferencesPath()));
    if (!preferences.empty()) writePreferences(preferences);
    start();
  }

  RecordingHooks hooks;
};

TEST_F(StartupTest, FirstStartCreatesTheDataFolderAndWritesTheFirstPlayers) {
  ASSERT_FALSE(QDir(QString::fromStdString(playerFolder())).exists());
  start();
  EXPECT_EQ(model::DataFolder(), playerFolder());
  const platform::ProfileFile preferences(preferencesPath());
  EXPECT_EQ(preferences.readSections(), (std::vector<std::string>{"Preference", "Users", "Parameters"}));
  EXPECT_EQ(preferences.readSectionValues("Preference"),
            (std::vector<std::pair<std::string, std::string>>{{"UserDefault", "Player 1"}}));
  EXPECT_EQ(preferences.readSectionValues("Users"),
            (std::vector<std::pair<std::string, std::string>>{
                {"User001", "Player 1"}, {"User002", "Player 2"}, {"User003", "Player 3"}}));
  EXPECT_EQ(preferences.readSectionValues("Parameters"),
            (std::vector<std::pair<std::string, std::string>>{{"Run_Exe", "1"}}));
  EXPECT_EQ(root.read("config/SOLV1600.DAT"), "Kavelund version: 16.00\r\n");
  EXPECT_TRUE(notes.entries.empty());

  // The model in place: the catalogue, the card records, empty piles.
  EXPECT_EQ(MainGame().GameCatalogue.size(), 19u);
  EXPECT_EQ(model::CardRecordList().size(), 212u);
  const model::TPileLists& piles = model::PileLists();
  EXPECT_EQ(piles.stock, model::StringList(3));
  EXPECT_EQ(piles.foundations, model::StringList(16));
  EXPECT_EQ(piles.tableau, model::StringList(40));
  EXPECT_EQ(piles.reserves, model::StringList(16));
}

TEST_F(StartupTest, EverySettingsPositionHoldsItsDefaultAfterAFirstStart) {
  start();
  struct Default {
    int position, width;
    const char* value;
  };
  // The record's defaults as the player sees them stored; 43/4 empty becomes "0", 77/30 is the
  // first player, 62/4 zero-padded.
  const Default defaults[] = {
      {1, 20, "Cfg.dat"}, {21, 3, "011"}, {24, 3, "001"}, {27, 1, "N"}, {28, 15, "-2147483633"},
      {43, 4, "0"}, {47, 15, "32768"}, {62, 4, "0018"}, {66, 1, "Y"}, {67, 1, "Y"}, {68, 6, "20000"},
      {74, 2, "10"}, {77, 30, "Player 1"}, {112, 4, "0000"}, {116, 4, "0000"}, {120, 2, "01"}, {122, 6, ""},
      {128, 1, "B"}, {129, 3, ""}, {135, 1, "Y"}, {136, 1, "Y"}, {137, 1, "0"}, {138, 1, ""}, {139, 1, ""},
      {141, 1, "Y"}, {142, 1, "Y"}, {143, 1, "Y"}, {144, 1, "Y"}, {145, 1, "N"}, {146, 1, "Y"}, {147, 1, "Y"},
      {149, 1, "Y"}, {151, 1, "Y"}, {152, 1, "N"}, {153, 15, ""}, {171, 1, "Y"}, {172, 2, "10"}, {174, 1, "Y"},
      {175, 1, "Y"}, {176, 1, "Y"}, {177, 1, "Y"}, {178, 1, "Y"}, {179, 1, "N"}, {180, 1, "Y"}, {181, 1, "Y"},
      {182, 1, "Y"}, {183, 1, "Y"}, {184, 1, "Y"}, {185, 1, "N"}, {186, 1, "Y"}, {187, 1, "N"}, {188, 1, "N"},
      {189, 50, "Spider"}, {239, 1, "Y"}, {240, 1, ""}, {241, 1, "Y"}, {242, 1, "Y"}, {243, 1, "Y"},
      {244, 1, "Y"}, {245, 1, "N"}, {246, 1, "N"}, {247, 1, "Y"}, {248, 1, "Y"}, {249, 1, "Y"}, {251, 1, "N"},
      {252, 1, "Y"}, {253, 1, "Y"}, {255, 1, "Y"}, {256, 1, "N"}, {257, 1, "N"}, {258, 1, "N"}, {259, 1, "N"},
      {260, 1, "N"}, {261, 1, ""}, {262, 1, ""}, {701, 200, ""},
  };
  size_t filled = 0;
  for (const Default& d : defaults) {
    EXPECT_EQ(model::fnGetSetting(d.position, d.width), d.value) << "position " << d.position;
    filled += std::string_view(d.value).size();
  }
  // Nothing else was written anywhere in the record.
  size_t nonBlank = 0;
  for (const std::string& text : model::SettingsRecord().strings)
    nonBlank += static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
  EXPECT_EQ(nonBlank, filled - 1);  // the one blank is inside "Player 1"
}

TEST_F(StartupTest, UnusableAndVanishedValuesAreRepaired) {
  struct Expect {
    int position, width;
    const char* value;
  };
  struct Row {
    const char* preferences;  // [Preference] lines
    std::vector<Expect> expected;
  } rows[] = {
      {"Back_Card=0", {{21, 3, "001"}}},
      {"Card=5", {{24, 3, "001"}}},
      {"Background_Col=0", {{28, 15, "-2147483633"}}},
      {"Background_bmp=", {{43, 4, "0"}}},
      {"Game=8003\r\nGame_name=My deleted game", {{62, 4, "-001"}, {189, 50, ""}}},
      {"Game=77\r\nGame_name=Lost", {{62, 4, "-001"}, {189, 50, ""}}},
      {"Game=17\r\nGame_name=Game 17", {{62, 4, "0017"}, {189, 50, "Game 17"}}},
      // The stored id names the game; a name of another game (an older catalogue's) follows it.
      {"Game=17\r\nGame_name=Spider", {{62, 4, "0017"}, {189, 50, "Game 17"}}},
      {"Game=-1\r\nGame_name=Spider", {{62, 4, "-001"}, {189, 50, ""}}},
      {"Cards_Animate=N", {{178, 1, "N"}}},
      {"Cards_Animate=N\r\nCards_Shadowed=Y", {{178, 1, "Y"}}},
      {"Customized_Deck=mine.bmp", {{256, 1, "Y"}}},
      {"UserDefault=Anna", {{77, 30, "Anna"}}},
      {"Cursor=21", {{172, 2, "21"}}},
  };
  for (const Row& row : rows) {
    restartWith("[Preference]\r\n" + std::string(row.preferences) + "\r\n");
    for (const Expect& e : row.expected)
      EXPECT_EQ(model::fnGetSetting(e.position, e.width), e.value) << row.preferences << " @" << e.position;
  }
  // The repaired card set is written back; a player already named makes no new players.
  restartWith("[Preference]\r\nCard=5\r\nUserDefault=Anna\r\n");
  const platform::ProfileFile preferences(preferencesPath());
  EXPECT_EQ(preferences.readString("Preference", "Card", ""), "1");
  EXPECT_FALSE(preferences.sectionExists("Users"));
}

TEST_F(StartupTest, OnAFirstStartTheDefaultGameIdAndNameNameTheSameGame) {
  // A catalogue where the default id's game is not the one the default name spells.
  tools::GamesDat data = smallCatalogue();
  data.games[18].name = "Spider (One Suit)";
  tools::CatalogueGame spider = data.games[18];
  spider.id = 19;
  spider.name = "Spider";
  data.games.push_back(spider);
  std::string error;
  ASSERT_TRUE(tools::writeGamesDat(programFile("GAMES.DAT"), data, error)) << error;
  start();
  const int id = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  EXPECT_EQ(id, 18);
  EXPECT_EQ(model::fnGetSetting(model::Setting::GameName, 50), MainGame().GameNameOf(id));
  EXPECT_EQ(MainGame().GameIdOfName(model::fnGetSetting(model::Setting::GameName, 50)), id);
}

TEST_F(StartupTest, RunCountStopsAt51) {
  const std::pair<const char*, int> rows[] = {{"", 1}, {"Run_Exe=0", 1}, {"Run_Exe=50", 51}, {"Run_Exe=51", 51},
                                              {"Run_Exe=70", 70}};
  for (const auto& [stored, expected] : rows) {
    restartWith(std::string("[Parameters]\r\n") + stored + "\r\n");
    EXPECT_EQ(model::fnReadRunCount(model::DataFolder()), expected) << stored;
  }
}

TEST_F(StartupTest, TheWindowsAreAskedToApplyWhatWasReadInOrder) {
  start();
  EXPECT_EQ(hooks.calls, (Calls{"createTablePictures", "prepareMainMenu", "seriesEnableMenus 0",
                                "keepApplicationMessageHandler", "setSkinsActive 0", "setToolBarLarge 1 0",
                                "setToolBarFlat 1 0", "setTableCursor 10", "showTimePanel 1 0",
                                "showScorePanel 1 0", "showMovesPanel 0 0", "switchAutoplayOn", "updateShadowOffset",
                                "applyCardSetSize", "installHintWindow"}));
  model::fnFreeGameModel();
  EXPECT_EQ(hooks.calls.back(), "freeTablePictures");

  struct Row {
    const char* preferences;
    Calls made;
    Calls notMade;
  } rows[] = {
      {"[Preference]\r\nAutoPlay=N", {}, {"switchAutoplayOn"}},
      {"[Preference]\r\nAutoPlay_All_Games=2\r\nGame=17", {"applyGameAutoplay 17"}, {"switchAutoplayOn"}},
      {"[Preference]\r\nAutoPlay_All_Games=0", {}, {"switchAutoplayOn", "applyGameAutoplay 18"}},
      {"[Preference]\r\nRandom_Background=Y", {"applyRandomAppearance"}, {}},
      {"[Preference]\r\nCard=4", {"checkDefaultCardSet"}, {}},
      {"[Favourite Games]\r\nGame000=Klondike", {"convertOldFavorites"}, {}},
      {"[Preference]\r\nUse_Skins=Y", {"setSkinsActive 1"}, {"setSkinsActive 0"}},
      {"[Preference]\r\nToolBar_Large=N\r\nToolBar_Flat=N", {"setToolBarLarge 0 0", "setToolBarFlat 1 0"}, {}},
      {"[Preference]\r\nShow_Time=N\r\nShow_Score=N\r\nShow_Total_Moves=Y",
       {"showTimePanel 0 0", "showScorePanel 0 0", "showMovesPanel 1 0"},
       {}},
      {"[Preference]\r\nCursor=21", {"setTableCursor 21"}, {}},
  };
  for (const Row& row : rows) {
    restartWith(std::string(row.preferences) + "\r\n");
    for (const std::string& call : row.made) EXPECT_TRUE(hooks.called(call)) << row.preferences << ": " << call;
    for (const std::string& call : row.notMade) EXPECT_FALSE(hooks.called(call)) << row.preferences << ": " << call;
  }
  for (const char* never : {"checkDefaultCardSet", "convertOldFavorites", "applyRandomAppearance"}) {
    restartWith("");
    EXPECT_FALSE(hooks.called(never)) << never;
  }
}

TEST_F(StartupTest, GameStateSlotsAreSetFromThePreferences) {
  struct Expect {
    int slot, value;
  };
  struct Row {
    const char* preferences;
    std::vector<Expect> expected;
  } rows[] = {
      {"",
       {{model::Slot::CardSizeCheck, 2}, {model::Slot::LoadedFaceLayout, 4}, {model::Slot::AutoplayMode, 1},
        {model::Slot::RandomGameType, 2}, {model::Slot::JokerLabelCache, -1}, {model::Slot::TwoClickSetting, 0},
        {model::Slot::TwoClickActive, 0}, {model::Slot::StatisticsDisabled, 0}, {model::Slot::SkinsActive, 0},
        {model::Slot::FastSearchFilter, 0}, {model::Slot::FoundationMark, 0}}},
      {"[Preference]\r\nMove_Cards_DragAndDrop=N\r\nDisable_Statistics=Y\r\nUse_Skins=Y\r\n"
       "HighLights_Foundations_Mark=2\r\nAutoPlay_All_Games=2\r\n"
       "[Settings]\r\nGames_Fast_Search_Type=3\r\nRandom_Game_Type=1",
       {{model::Slot::TwoClickSetting, 1}, {model::Slot::TwoClickActive, 1}, {model::Slot::StatisticsDisabled, 1},
        {model::Slot::SkinsActive, 1}, {model::Slot::FoundationMark, 2}, {model::Slot::AutoplayMode, 2},
        {model::Slot::FastSearchFilter, 3}, {model::Slot::RandomGameType, 1}}},
  };
  for (const Row& row : rows) {
    restartWith(std::string(row.preferences) + "\r\n");
    for (const Expect& e : row.expected) EXPECT_EQ(MainGame().slot(e.slot), e.value) << row.preferences << " slot " << e.slot;
  }
  EXPECT_EQ(model::fnGetFlag(model::Flag::FirstActivationDue), 1);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::TipArmedTick), -1);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::LastPileDescriptionTick), -1);
  EXPECT_NE(model::fnPictureLibrary(), 0);
}

TEST_F(StartupTest, MenuImagesAndCursorsComeFromThePictureLibrary) {
  start();
  const std::vector<QImage>& images = model::MenuImages();
  ASSERT_EQ(images.size(), 21u);
  // The corner colour is see-through; the rest of the picture is not.
  EXPECT_EQ(images[0].size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(images[0].pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(images[0].pixel(15, 15)), 0);
  EXPECT_EQ(images[0].pixel(7, 7), qRgb(0, 0, 255));
  EXPECT_EQ(qAlpha(images[20].pixel(0, 0)), 0);  // MN_WEB: only its red corner pixel
  EXPECT_EQ(images[20].pixel(1, 0), qRgb(0, 255, 0));
  EXPECT_TRUE(images[1].isNull());  // not in the library: its place is kept

  const model::TableCursor* arrow = model::fnRegisteredCursor(10);
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(arrow->systemHand);
  EXPECT_EQ(arrow->hotSpot, QPoint(3, 4));
  ASSERT_NE(model::fnRegisteredCursor(25), nullptr);
  EXPECT_EQ(model::fnRegisteredCursor(25)->hotSpot, QPoint(0, 0));
  EXPECT_EQ(model::fnRegisteredCursor(11), nullptr);
  ASSERT_NE(model::fnRegisteredCursor(30), nullptr);
  EXPECT_TRUE(model::fnRegisteredCursor(30)->systemHand);

  // The older toolbar look takes the "2000_" pictures for "TB_" names only.
  restartWith("[Preference]\r\nToolBar_XP=N\r\n");
  EXPECT_EQ(model::MenuImages()[0].size(), QSize(20, 20));
  EXPECT_FALSE(model::MenuImages()[20].isNull());
  const std::vector<std::string> names = model::fnMenuImageNames(false);
  EXPECT_EQ(names[2], "2000_TB_RESTART_SMALL");
  EXPECT_EQ(names[3], "2000_TB_RESTART_SMALL");
  EXPECT_EQ(names[4], "MN_SELECT");
  EXPECT_EQ(names[20], "MN_WEB");
}

TEST_F(StartupTest, FreeingReleasesEverythingAndTheModelStartsAgain) {
  start();
  model::fnFreeGameModel();
  EXPECT_EQ(platform::pictureLibrary(), nullptr);
  EXPECT_EQ(model::fnPictureLibrary(), 0);
  EXPECT_TRUE(model::MenuImages().empty());
  EXPECT_EQ(model::fnRegisteredCursor(30), nullptr);
  EXPECT_TRUE(MainGame().GameCatalogue.empty());
  EXPECT_TRUE(model::CardRecordList().empty());

  start();  // a second run: counted, nothing written for new players, the marker kept
  EXPECT_EQ(model::fnReadRunCount(model::DataFolder()), 2);
  EXPECT_EQ(MainGame().GameCatalogue.size(), 19u);
  EXPECT_NE(platform::pictureLibrary(), nullptr);
}

TEST_F(StartupTest, LibraryNamedInAnotherCaseIsFound) {
  ASSERT_TRUE(QFile::rename(QString::fromStdString(programFile("SOL.RGF")), QString::fromStdString(programFile("sol.rgf"))));
  start();
  EXPECT_NE(platform::pictureLibrary(), nullptr);
}

TEST_F(StartupTest, TheProgramsOwnFilesHoldEveryMenuPictureAndCursor) {
  const std::string stage = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/";
  if (!QFile::exists(QString::fromStdString(stage + "SOL.RGF")) || !QFile::exists(QString::fromStdString(stage + "GAMES.DAT")))
    GTEST_SKIP() << "the program's files are not built";
  platform::setFolderRootsForTesting({stage, root.file("config"), root.file("xdg"), root.file("docs"), root.file("tmp")});
  start();
  EXPECT_TRUE(notes.entries.empty());
  for (size_t i = 0; i < model::MenuImages().size(); ++i)
    EXPECT_FALSE(model::MenuImages()[i].isNull()) << model::fnMenuImageNames(true)[i];
  for (const model::CursorName& cursor : model::fnCursorNames())
    EXPECT_NE(model::fnRegisteredCursor(cursor.number), nullptr) << cursor.name;
  restartWith("[Preference]\r\nToolBar_XP=N\r\n");
  for (size_t i = 0; i < model::MenuImages().size(); ++i)
    EXPECT_FALSE(model::MenuImages()[i].isNull()) << model::fnMenuImageNames(false)[i];
  EXPECT_FALSE(MainGame().GameCatalogue.empty());
}

TEST(PlaceholderTest, FirstPlaceholdersTakeTheProgramTitle) {
  const std::pair<const char*, const char*> cases[] = {
      {"A&bout [Program]...", "A&bout Kavelund 2003..."},
      {"[Program] on the &Web...", "Kavelund 2003 on the &Web..."},
      {"[Program] and [Program]", "Kavelund 2003 and [Program]"},
      {"[Program_sw] &Update", "Kavelund 2003 &Update"},
      {"[Program] is [Program_sw]", "Kavelund 2003 is Kavelund 2003"},
      {"No placeholder", "No placeholder"},
      {"", ""},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(model::fnFillPlaceholders(text), filled) << text;
}

using StartupDeathTest = StartupTest;

TEST_F(StartupDeathTest, MissingOrUnreadablePictureLibraryEndsTheProgram) {
  model::fnCreateGameModel();
  platform::setNotifier(nullptr);  // the fallback notifier writes the box to stderr
  QFile::remove(QString::fromStdString(programFile("SOL.RGF")));
  EXPECT_EXIT(model::fnLoadSettingsAndGames(), ::testing::ExitedWithCode(1),
              "Can't find/load /[^\r]*/program/SOL.RGF");
  writeProgramFile("SOL.RGF", "not a library");
  EXPECT_EXIT(model::fnLoadSettingsAndGames(), ::testing::ExitedWithCode(1),
              "Can't find/load /[^\r]*/program/SOL.RGF");
}

TEST_F(StartupDeathTest, MissingGameDataFileEndsTheProgram) {
  model::fnCreateGameModel();
  platform::setNotifier(nullptr);
  QFile::remove(QString::fromStdString(programFile("GAMES.DAT")));
  EXPECT_EXIT(model::fnLoadSettingsAndGames(), ::testing::ExitedWithCode(1),
              "Cannot find file:\r/[^\r]*/program/GAMES.DAT");
}

TEST_F(StartupDeathTest, AGameDataFileWithoutGamesEndsTheProgram) {
  model::fnCreateGameModel();
  platform::setNotifier(nullptr);
  for (const char* bytes : {"", "\x01\x9c garbage \xff without any section"}) {
    writeProgramFile("GAMES.DAT", bytes);
    EXPECT_EXIT(model::fnLoadSettingsAndGames(), ::testing::ExitedWithCode(1),
                "The game data file is damaged:\r/[^\r]*/program/GAMES.DAT\rIt holds no games.")
        << bytes;
  }
}

// A file cut after its catalogue used to start the last game on an empty table without a word.
TEST_F(StartupDeathTest, AGameDataFileCutShortEndsTheProgramSayingWhere) {
  model::fnCreateGameModel();
  platform::setNotifier(nullptr);
  QFile file(QString::fromStdString(programFile("GAMES.DAT")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  const qsizetype rules = whole.indexOf("[Sect2]\r\n");
  ASSERT_GT(rules, 0);
  writeProgramFile("GAMES.DAT", whole.left(rules + 9).toStdString());
  EXPECT_EXIT(model::fnLoadSettingsAndGames(), ::testing::ExitedWithCode(1),
              "The game data file is damaged:\r/[^\r]*/program/GAMES.DAT\rRule 1 is missing.");
}

}  // namespace
