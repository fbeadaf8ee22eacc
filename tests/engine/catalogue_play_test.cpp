// Every game of the program's own catalogue, dealt for twenty fixed numbers and played: each deal
// puts exactly the deck on the table, the piles lie inside a 1280 x 1024 window without their first
// cards overlapping, and the demo plays the deal to its end without losing or doubling a card and
// without asking for a routine that is not built. At least one deal of every played game ends in
// game over by the game's own test: among the twenty, among the game's own extra numbers, or by a
// committed winning line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/deal.h"
#include "engine/deck_order.h"
#include "engine/demo.h"
#include "engine/driver.h"
#include "engine/headless.h"
#include "engine/waiting_services.h"
#include "support/winning_lines.h"
#include "model/cards.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/paths.h"
#include "support/temp_folder.h"
#include "table/arrangements.h"
#include "table/card_metrics.h"
#include "table/layout_context.h"
#include "table/pile_geometry.h"
#include "table/table_preparation.h"
#include "table/table_host.h"

namespace engine {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
// The demo's steps in one deal; a deal the demo plays longer (it can go round in long circles
// beyond the memory of its tried moves) ends there.
constexpr int kDemoStepCap = 400;

const char* const kNumbers[] = {"0",          "1",          "42",           "777",          "31415",
                                "271828",     "1000000",    "9999999",      "12345678",     "87654321",
                                "123456789",  "987654321",  "1234567890",   "5820183746591", "1234567890123",
                                "9999999999999", "0000000000007", "3141592653589", "2718281828459", "1618033988749"};

// Game families whose play goes through family routines that are not built yet: such a game is
// dealt and laid out, but the demo cannot play it yet.
const std::map<int, std::string>& unbuiltFamilies() {
  static const std::map<int, std::string> families = {
      {9, "family 9 scores the poker squares grid, and its scorer is not built yet"},
      {39, "family 39 turns pairs by presses, and the memory family actions are not built yet"},
      {40, "family 40 rotates the clock piles, and the clock's pile rotation is not built yet"},
      {77, "family 77 scores the cribbage square, and its scorer is not built yet"},
  };
  return families;
}

// Numbers the demo plays to game over, for games whose twenty numbers all end otherwise.
const std::map<int, std::vector<std::string>>& extraNumbers() {
  static const std::map<int, std::vector<std::string>> numbers = {
      {3, {"391064610520"}},
      {25, {"831012297355"}},
  };
  return numbers;
}

// Games the demo does not finish on any number tried, that have no committed winning line yet: the
// game verifier (issue 25) brings their lines. Listed here by name, so that none passes unseen.
const std::map<int, std::string>& awaitingWinningLine() {
  static const std::map<int, std::string> games = {
      {4, "the demo does not finish Forty Thieves"},
      {9, "the demo does not finish Beleaguered Castle"},
      {11, "the demo does not finish Flower Garden"},
      {24, "the demo does not finish Four Seasons"},
  };
  return games;
}

// The deal ends in game over: won or lost by the game's own test.
bool demoEndsTheGame(const char* number, int id) {
  if (!startHeadlessGame(id, number)) return false;
  return fnRunDemo({kDemoStepCap, true}).end == DemoEnd::GameOver;
}

// A committed winning line of the game, replayed: true when one ends the game. The lines of the
// games played by presses (press_games.txt) are replayed by their own test, which also takes every
// move back; their presence counts here.
bool committedLineWins(int id) {
  std::ifstream pressLines(std::string(KAVELUND_TEST_SOURCE_DIR) + "/tests/engine/winning_lines/press_games.txt");
  for (std::string text; std::getline(pressLines, text);)
    if (!text.empty() && text[0] != '#' && std::atoi(text.c_str()) == id) return true;
  for (const WinningLine& line : committedWinningLines()) {
    if (line.game != id || !startHeadlessGame(id, line.number)) continue;
    std::vector<PlayMove> moves;
    std::string error;
    if (!parseMoveList(line.moves, moves, error)) continue;
    for (const PlayMove& move : moves)
      if (!fnPlayMove(move)) break;
    if (model::fnGetFlag(model::Flag::GameInProgress) == 0) return true;
  }
  return false;
}

struct FirstCard {
  std::string pile;
  table::Group group;
  int index;
  int left, top, right, bottom;
};

class CataloguePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string stage = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/";
    if (!QFile::exists(QString::fromStdString(stage + "GAMES.DAT"))) GTEST_SKIP() << "the game data file is not built";
    platform::setFolderRootsForTesting(
        {stage, root_.file("config"), root_.file("xdg"), root_.file("docs"), root_.file("tmp")});
    ASSERT_TRUE(model::fnLoadGameCatalogue());
  }
  void TearDown() override {
    platform::setFolderRootsForTesting({});
    model::resetGameModel();
  }

  // The cards on the table, holes left out, sorted.
  static std::vector<int> tableCards() {
    std::vector<int> cards;
    for (int g = 0; g < 4; ++g)
      for (const std::string& pile : model::PileLists().group(g))
        for (int i = 0; i < model::pileGroupCount(pile); ++i)
          if (model::pileCardAt(pile, i) > 0) cards.push_back(model::pileCardAt(pile, i));
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  static std::vector<int> sorted(const DeckOrder& deck) {
    std::vector<int> cards;
    for (const int card : deck)
      if (card > 0) cards.push_back(card);
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  static std::vector<int> deckCards() {
    DeckOrder deck;
    fnGameNumberCardsArray(deck);
    return sorted(deck);
  }
  // The deal made again on a copy of the model: the same table, and the cards it sets aside.
  static std::vector<int> dealAgain(std::string& table) {
    const model::GameModel saved = model::gameModel();
    DeckOrder leftover;
    model::PileLists().makeEmptyLines();
    fnDealGame(&leftover);
    table = tableText();
    model::gameModel() = saved;
    return sorted(leftover);
  }
  // The tableau arrangement of the game when the layout does not build it yet; 0 otherwise.
  static int missingArrangement() {
    const std::string code = table::fnLayoutTableInputs().tableauCode;
    int arrangement = 0;
    if (code.size() < 2 || !model::parseDecimal(code.substr(1), arrangement)) return 0;
    return table::isWholeTableArrangement(arrangement) && !table::findArrangement(arrangement) ? arrangement : 0;
  }

  // Deck kinds 8 and 22 take the Aces out of the game, kind 15 the Kings.
  static bool takenOutByRule(int card) {
    const int kind = model::rule(DealRule::DeckKind);
    const int rank = model::fnCardRank(card);
    return ((kind == 8 || kind == 22) && rank == 1) || (kind == 15 && rank == 13);
  }

  // Where the first card of every pile in play lies.
  static std::vector<FirstCard> firstCards() {
    std::vector<FirstCard> cards;
    auto add = [&](table::Group group, int index) {
      if (!table::pileShown(group, index)) return;
      const int x = table::pileWindowX(group, index), y = table::pileWindowY(group, index);
      cards.push_back({table::pileName(group, index), group, index, x, y, x + table::CardWidth() - 1,
                       y + table::CardHeight() - 1});
    };
    for (int line = 0; line < model::kStockLines; ++line) add(table::Group::Stock, line);
    for (int i = 0; i < std::min(model::rule(model::Rule::FoundationCount), model::kFoundationLines); ++i)
      add(table::Group::Foundation, i);
    for (int i = 0; i < std::min(model::rule(model::Rule::TableauCount), model::kTableauLines); ++i)
      add(table::Group::Tableau, i);
    for (int i = 0; i < std::min(model::rule(model::Rule::ReserveCount), model::kReserveLines); ++i)
      add(table::Group::Reserve, i);
    return cards;
  }

  static void checkLayout() {
    const std::vector<FirstCard> places = firstCards();
    // A whole-table arrangement may stack some piles by design (a pyramid's rows); no others.
    const int arrangement =
        table::LayoutCode::parse(table::fnLayoutCodeOf(model::rule(375), model::rule(374))).arrangement;
    for (size_t a = 0; a < places.size(); ++a) {
      const FirstCard& p = places[a];
      EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.right < kWidth && p.bottom < kHeight)
          << p.pile << " at " << p.left << "," << p.top;
      for (size_t b = a + 1; b < places.size(); ++b) {
        const FirstCard& q = places[b];
        if (table::arrangementStacks(arrangement, p.group, p.index, q.group, q.index)) continue;
        EXPECT_FALSE(p.left <= q.right && q.left <= p.right && p.top <= q.bottom && q.top <= p.bottom)
            << p.pile << " and " << q.pile << " overlap";
      }
    }
  }

  testsupport::TempFolder root_;
  HeadlessSession session_;
  // A window of 1280 x 1024 on a screen of the same size, without bars.
  table::ScreenFillingHost window_{kWidth, kHeight};
  table::ScopedTableHost windowScope_{window_};
};

// The ids of the catalogue's games, from the names of their definition files ("000-klondike.game").
std::vector<int> catalogueIds() {
  std::vector<int> ids;
  const QDir folder(QString(KAVELUND_TEST_SOURCE_DIR) + "/data/games");
  for (const QString& file : folder.entryList({"*.game"}, QDir::Files, QDir::Name)) {
    bool ok = false;
    const int id = file.section('-', 0, 0).toInt(&ok);
    if (ok) ids.push_back(id);
  }
  return ids;
}

class CatalogueGameTest : public CataloguePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(CatalogueGameTest, DealsLaysOutAndPlaysToItsEnd) {
  const int id = GetParam();
  ASSERT_GE(model::MainGame().CatalogueIndexOf(id), 0) << "game " << id << " is not in the game data file";
  const std::string name = model::MainGame().GameNameOf(id);
  ASSERT_TRUE(startHeadlessGame(id, kNumbers[0]));
  const auto unbuilt = unbuiltFamilies().find(model::rule(model::Rule::SpecialGameCode));
  const bool play = unbuilt == unbuiltFamilies().end();

  std::string notes;
  std::map<std::string, int> ends;
  for (const char* number : kNumbers) {
    SCOPED_TRACE(name + " " + number);
    ASSERT_TRUE(startHeadlessGame(id, number));
    const std::vector<int> deck = deckCards();
    ASSERT_FALSE(deck.empty());
    // The cards the deal sets aside, and those a game takes out by its rules (the Aces of a gap
    // game), are not in play.
    std::string again;
    const std::vector<int> aside = dealAgain(again);
    EXPECT_EQ(again, tableText()) << "the same number deals the same table";
    std::vector<int> inPlay = deck;
    for (const int card : aside) inPlay.erase(std::find(inPlay.begin(), inPlay.end(), card));
    std::erase_if(inPlay, takenOutByRule);
    EXPECT_EQ(tableCards(), inPlay) << "dealt";

    if (const int arrangement = missingArrangement(); arrangement != 0) {
      notes = "; layout not checked: tableau arrangement " + model::fnZeroPad(arrangement, 3) + " is not built yet";
    } else {
      checkLayout();
    }

    if (!play) continue;
    clearRefusedServices();
    const DemoRun run = fnRunDemo({kDemoStepCap, true});
    EXPECT_EQ(tableCards(), inPlay) << "after " << run.steps << " demo steps";
    EXPECT_TRUE(refusedServices().empty()) << "the play asked for " << refusedServices().front()
                                           << ", which is not built yet";
    ++ends[std::string(demoEndText(run.end))];
  }
  if (!play) GTEST_SKIP() << name << " dealt and laid out, not played: " << unbuilt->second << notes;
  if (ends.count("game over") == 0) {
    bool ended = committedLineWins(id);
    if (ended) notes += "; won by its committed winning line";
    const auto extra = extraNumbers().find(id);
    for (size_t k = 0; !ended && extra != extraNumbers().end() && k < extra->second.size(); ++k) {
      ended = demoEndsTheGame(extra->second[k].c_str(), id);
      if (ended) notes += "; game over on number " + extra->second[k];
    }
    const auto awaiting = awaitingWinningLine().find(id);
    if (!ended && awaiting != awaitingWinningLine().end()) {
      notes += "; no deal ends in game over yet: " + awaiting->second;
    } else {
      EXPECT_TRUE(ended) << name << ": no deal ends won or lost by the game's own test";
    }
  }
  std::string summary;
  for (const auto& [end, count] : ends) summary += (summary.empty() ? "" : ", ") + end + " " + std::to_string(count);
  std::printf("%s: demo ends %s%s\n", name.c_str(), summary.c_str(), notes.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, CatalogueGameTest, ::testing::ValuesIn(catalogueIds()));

}  // namespace
}  // namespace engine
