#include "ui/main_window/main_menu.h"

#include <array>

namespace ui {
namespace {

constexpr int kShift = 8192;
constexpr int kCtrl = 16384;
constexpr int kAlt = 32768;
constexpr int F(int n) { return 111 + n; }  // F1 is 112

const MenuItemSpec kMenu[] = {
    {nullptr, "mnuPartita", "&File", 0, "", true},
    {"mnuPartita", "mnuNew", "&New game", F(2), " Start a new game."},
    {"mnuPartita", "mnuOpen", "&Open a game...", kCtrl + F(12), " Choose a game to play."},
    {"mnuPartita", "mnuGamesFastSearch", "Games &Fast Search...", 0, " Find a game quickly."},
    {"mnuPartita", nullptr, "-", 0, ""},
    {"mnuPartita", "mnuRestartGame", "&Restart game", kCtrl + F(2), " Play the current deal again."},
    {"mnuPartita", "mnuSelect", "S&elect a game number...", F(3), " Play a deal by its number."},
    {"mnuPartita", "mnuRandomGame", "R&andom game", 0, " Play a game chosen at random.", true},
    {"mnuRandomGame", "mnuRandomFavorites", "From &favorite games", kCtrl + kShift + 'F',
     " Play one of your favorite games."},
    {"mnuRandomGame", "mnuRandomAll", "From &all games", kCtrl + kShift + 'A', " Play any game."},
    {"mnuRandomGame", "mnuRandomGameType", "From game type", 0, " Play a game of one type.", true},
    {"mnuRandomGameType", "mnuRandomType15", "Adding games type", 0, "", false, 15},
    {"mnuRandomGameType", "mnuRandomType12", "Baker's Dozen type", 0, "", false, 12},
    {"mnuRandomGameType", "mnuRandomType17", "Beleaguered Castle type", 0, "", false, 17},
    {"mnuRandomGameType", "mnuRandomType2", "Canfield type", 0, "", false, 2},
    {"mnuRandomGameType", "mnuRandomType25", "Faerie Queen type", 0, "", false, 25},
    {"mnuRandomGameType", "mnuRandomType11", "Fan games type", 0, "", false, 11},
    {"mnuRandomGameType", "mnuRandomType26", "Flower Garden type", 0, "", false, 26},
    {"mnuRandomGameType", "mnuRandomType3", "Forty Thieves type", 0, "", false, 3},
    {"mnuRandomGameType", "mnuRandomType24", "Four Seasons type", 0, "", false, 24},
    {"mnuRandomGameType", "mnuRandomType4", "FreeCell type", 0, "", false, 4},
    {"mnuRandomGameType", "mnuRandomType5", "Klondike type", 0, "", false, 5},
    {"mnuRandomGameType", "mnuRandomType20", "Mathematical games", 0, "", false, 20},
    {"mnuRandomGameType", "mnuRandomType16", "Memory games type", 0, "", false, 16},
    {"mnuRandomGameType", "mnuRandomType22", "Non-Builders games", 0, "", false, 22},
    {"mnuRandomGameType", "mnuRandomType6", "Pairing games type", 0, "", false, 6},
    {"mnuRandomGameType", "mnuRandomType14", "Puzzle games type", 0, "", false, 14},
    {"mnuRandomGameType", "mnuRandomType18", "Queen of Italy type", 0, "", false, 18},
    {"mnuRandomGameType", "mnuRandomType13", "Row games type", 0, "", false, 13},
    {"mnuRandomGameType", "mnuRandomType7", "Simple games type", 0, "", false, 7},
    {"mnuRandomGameType", "mnuRandomType21", "Sir Tommy type", 0, "", false, 21},
    {"mnuRandomGameType", "mnuRandomType27", "Sly Fox type", 0, "", false, 27},
    {"mnuRandomGameType", "mnuRandomType8", "Spider type", 0, "", false, 8},
    {"mnuRandomGameType", "mnuRandomType19", "Yukon type", 0, "", false, 19},
    {"mnuRandomGameType", "mnuRandomType9", "One-Deck games type", 0, "", false, 9},
    {"mnuRandomGameType", "mnuRandomType10", "Two-Deck games type", 0, "", false, 10},
    {"mnuRandomGameType", "mnuRandomType23", "Stripped Deck games type", 0, "", false, 23},
    {"mnuPartita", nullptr, "-", 0, ""},
    {"mnuPartita", "mnuSave", "&Save...", kCtrl + kShift + F(12), " Save the game in play."},
    {"mnuPartita", nullptr, "-", 0, ""},
    {"mnuPartita", "mnuPlayers", "&Players...", kCtrl + 'L', " Choose or edit the players."},
    {"mnuPartita", nullptr, "-", 0, ""},
    {"mnuPartita", "mnuHoldAndExit", "&Hold and exit...", 0, " Keep the game for the next start and exit."},
    {"mnuPartita", "mnuEsci", "E&xit", 0, " Exit Kavelund 2003."},

    {nullptr, "mnuGameMenu", "&Game", 0, "", true},
    {"mnuGameMenu", "mnuUndo", "&Undo", kCtrl + 'Z', " Take back the last move."},
    {"mnuGameMenu", "mnuRedo", "&Redo", kCtrl + 'Y', " Make the move taken back again."},
    {"mnuGameMenu", nullptr, "-", 0, ""},
    {"mnuGameMenu", "mnuSnapshotPosition", "Insert &bookmark", 0, " Remember this position."},
    {"mnuGameMenu", "mnuUndoToSnapshot", "Go &to bookmark", 0, " Go back to the remembered position."},
    {"mnuGameMenu", nullptr, "-", 0, ""},
    {"mnuGameMenu", "mnuPause", "P&ause", kCtrl + 'P', " Stop the clock and hide the table."},
    {"mnuGameMenu", "mnuQuitGame", "&Quit game", kCtrl + 'Q', " Give up the game in play."},
    {"mnuGameMenu", nullptr, "-", 0, ""},
    {"mnuGameMenu", "mnuAutoPlay", "Auto&play", F(7), " Move cards to the foundations automatically."},
    {"mnuGameMenu", nullptr, "-", 0, ""},
    {"mnuGameMenu", "mnuTwoPlayersMode", "Multi-Player Mode", 0, " Take turns with other players.", true},
    {"mnuTwoPlayersMode", "mnuMultiPlayersStart", "Start Multi-Player Mode", 0, " Start taking turns."},
    {"mnuTwoPlayersMode", "mnuMultiPlayersStatistics", "Statistics", 0, " The players' results."},
    {"mnuTwoPlayersMode", "mnuMultiPlayersQuit", "Quit Multi-Player Mode", 0, " Stop taking turns."},

    {nullptr, "mnuTutor", "Tut&or", 0, "", true},
    {"mnuTutor", "mnuTutorSuggestMove", "Show a legal &move", 'M', " Show a move you can make."},
    {"mnuTutor", "mnuTutorDemo", "Game &Demo", 0, " Watch the game play itself."},
    {"mnuTutor", nullptr, "-", 0, ""},
    {"mnuTutor", "mnuShowPilesInfo", "Show piles' info", 0, " Show what every pile holds."},
    {"mnuTutor", "mnuShowHiddenCards", "Show hidden cards", 0, " Show the face-down cards for a moment."},
    {"mnuTutor", nullptr, "-", 0, ""},
    {"mnuTutor", "mnuFullScreen", "Full Screen", F(11), " Use the whole screen for the table."},

    {nullptr, "mnuSeries", "S&eries", 0, "", true},
    {"mnuSeries", "mnuSeriesManager", "Series &Manager...", 0, " Start or manage a series of games."},
    {"mnuSeries", "mnuSeriesNextGame", "&Next game", 0, " Go on to the next game of the series."},
    {"mnuSeries", "mnuSeriesDisplay", "Series &Display", 0, " Show the series window."},
    {"mnuSeries", "mnuSeriesSituation", "S&ituation...", 0, " How the series stands."},
    {"mnuSeries", "mnuSeriesStatistics", "Se&ries Hi-Scores...", 0, " The best series results."},
    {"mnuSeries", "mnuSeriesEnd", "&Quit Series", 0, " End the series."},

    {nullptr, "mnuStatistics", "&Statistics", 0, "", true},
    {"mnuStatistics", "mnuGameStatistics", "&Game statistics...", F(4), " Your results game by game."},
    {"mnuStatistics", "mnuHiScores", "&Hi-Scores...", F(9), " The best scores."},
    {"mnuStatistics", "mnuLogStatistics", "&Log statistics...", 0, " Every game you played."},
    {"mnuStatistics", "mnuGameInformation", "Game &information...", F(5), " About the game in play."},
    {"mnuStatistics", "Publishingyouscore1", "Publish statistics on the &Web", 0, " Publish your results.", true},
    {"Publishingyouscore1", "mnuOverallScore", "\"&Overall Score\" Champions...", 0, " Your overall score code."},
    {"Publishingyouscore1", "mnuSingleGame", "\"&Single Game\" Champions...", 0, " Your single-game score code."},

    {nullptr, "mnuListFavorites", "F&avorites", 0, "", true},
    {"mnuListFavorites", "mnuAddFavorites", "&Add to Favorites...", kCtrl + 'A', " Add this game to your favorites."},
    {"mnuListFavorites", "mnuOrganizeFavorite", "&Organize Favorites...", kCtrl + 'F', " Arrange your favorites."},
    {"mnuListFavorites", nullptr, "-", 0, ""},

    {nullptr, "mnuOpzioni", "&Tools", 0, "", true},
    {"mnuOpzioni", "mnuCustomize", "C&ustomize...", kCtrl + 'U', " Cards, backgrounds, sounds and options."},
    {"mnuOpzioni", "Selectthemes1", "&Select themes...", 0, ""},
    {"mnuOpzioni", "mnuCustomizeRules", "&Rules Wizard...", kCtrl + 'R', " Make your own game from this one."},
    {"mnuOpzioni", "mnuCardCounter", "&Card Counter...", F(8), " Show which cards are where."},
    {"mnuOpzioni", "mnuComments", "Co&mments...", 0, " Your notes on the games."},
    {"mnuOpzioni", nullptr, "-", 0, ""},
    {"mnuOpzioni", "mnuCustomCardSets", "Customized Card &Sets...", 0, " Make a card set of your own."},
    {"mnuOpzioni", "mnuCustomDecks", "Customized &Decks...", 0, " Make a card back of your own."},

    {nullptr, "mnuAiuto", "&Help", 0, "", true},
    {"mnuAiuto", "mnuRules", "&Rules", F(1), " The rules of the game in play."},
    {"mnuAiuto", "mnuContents", "&Contents", 0, " The help contents."},
    {"mnuAiuto", nullptr, "-", 0, ""},
    {"mnuAiuto", "mnuTips", "&Tip of the Day...", 0, " A tip on playing."},
    {"mnuAiuto", "mnuNewsletter", "&Free Newsletter...", 0, " News of the program by mail."},
    {"mnuAiuto", "mnuKavelundontheWeb", "[Program] on the &Web...", 0, " The program on the Web.", true},
    {"mnuKavelundontheWeb", "mnuKavelundHomePage", "[Program] &Home Page", 0, " The program's home page."},
    {"mnuKavelundontheWeb", "mnuProductNews", "&Product News", 0, " What is new."},
    {"mnuKavelundontheWeb", "mnuUpdate", "[Program] &Update", 0, " Get the newest version."},
    {"mnuAiuto", nullptr, "-", 0, ""},
    {"mnuAiuto", "mnuAbout", "A&bout [Program]...", 0, " About the program."},
};

const ToolButtonSpec kToolButtons[] = {
    {"mnuNew", "Start a new game", "TB_NEW"},
    {"mnuOpen", "Select a new game", "TB_OPEN"},
    {nullptr, "", ""},
    {"mnuRestartGame", "Restart the current game", "TB_RESTART"},
    {"mnuSave", "Save", "TB_SAVE", true},
    {nullptr, "", ""},
    {"mnuUndo", "Undo", "TB_UNDO"},
    {"mnuRedo", "Redo", "TB_REDO"},
    {"mnuAutoPlay", "Autoplay", "TB_AUTOPLAY"},
    {nullptr, "", ""},
    {"mnuGameStatistics", "Statistics", "TB_STAT"},
    {"mnuRules", "Game Rules", "TB_RULES"},
    {nullptr, "", ""},
    {"mnuEsci", "Exit", "TB_EXIT"},
};

}  // namespace

std::span<const MenuItemSpec> mainMenuItems() { return kMenu; }
std::span<const ToolButtonSpec> toolBarButtons() { return kToolButtons; }

QKeySequence fnShortcutKeys(int code) {
  if (code == 0) return {};
  const int key = code & 0x1FFF;
  Qt::KeyboardModifiers modifiers;
  if (code & kShift) modifiers |= Qt::ShiftModifier;
  if (code & kCtrl) modifiers |= Qt::ControlModifier;
  if (code & kAlt) modifiers |= Qt::AltModifier;
  int qtKey = 0;
  if (key >= 112 && key <= 135) qtKey = Qt::Key_F1 + (key - 112);
  else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) qtKey = key;
  else return {};
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey)));
}

}  // namespace ui
