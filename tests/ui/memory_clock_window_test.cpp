// Concentration and Clock played to their end on the program's main window: presses on the
// face-down grid (a miss turns back after its timed wait, every pair leaves, the result window
// shows the real counts) and drags of the clock's face-up card to its hour, to a win and to a loss.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/life_cycle.h"
#include "engine/score.h"
#include "model/cards.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "platform/core/recording_notifier.h"
#include "platform/core/sound.h"
#include "support/program_fixture.h"
#include "table/card_metrics.h"
#include "table/hit_testing.h"
#include "table/pile_geometry.h"
#include "ui/main_window/main_window.h"
#include "ui/family_panels/memory_end_window.h"
#include "ui/modal.h"
#include "ui/program.h"
#include "ui/main_window/table_view.h"

namespace {

class MemoryClockWindowTest : public testsupport::ProgramRunTest {
 protected:
  QPoint onCard(int card) {
    int left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(table::fnCardRect(card, left, top, right, bottom)) << card;
    const QPoint at(left + 3, top + 3);
    EXPECT_EQ(table::fnHitTest(at.x(), at.y(), false).card, card);
    return at;
  }
  void press(int card) {
    const QPoint at = onCard(card);
    QTest::mousePress(window().table(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window().table(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
  }
  void drag(int card, int toPile) {
    const QPoint grab = onCard(card);
    const std::string name = table::pileName(table::Group::Tableau, toPile);
    const QPoint to(table::fnPileCardX(name, toPile, 0, false) + 5, table::fnPileCardY(name, toPile, 0, false) + 5);
    QTest::mousePress(window().table(), Qt::LeftButton, {}, grab);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(window().table(), grab + (to - grab) * i / 4);
    QTest::mouseRelease(window().table(), Qt::LeftButton, {}, to);
    settle();
  }
  static const std::string& tableau(int i) { return model::PileLists().tableau[static_cast<size_t>(i)]; }

  // The windows the end of a game opens are noted (with the result window's shown figures) and closed.
  std::vector<std::string> modalWindows;
  std::map<std::string, std::string> resultShown;
  ui::ScopedModalAnswer modalAnswer{[this](QDialog& dialog) {
    modalWindows.push_back(dialog.objectName().toStdString());
    if (auto* result = dynamic_cast<ui::TfrmMemoryEnd*>(&dialog)) {
      resultShown["caption"] = result->windowTitle().toStdString();
      QWidget* page = result->Notebook1->currentWidget();
      resultShown["page"] = page->objectName().toStdString();
      for (QLabel* label : page->findChildren<QLabel*>())
        if (!label->objectName().isEmpty()) resultShown[label->objectName().toStdString()] = label->text().toStdString();
    }
    return static_cast<int>(QDialog::Rejected);
  }};
};

TEST_F(MemoryClockWindowTest, ConcentrationIsPlayedToItsEndWithATimedMissAndItsRealScore) {
  startGame("Concentration", "1");
  const int rows = model::rule(model::Rule::TableauCount);
  // The grid's cards by rank, as dealt.
  std::map<int, std::vector<int>> byRank;
  for (int i = 0; i < rows; ++i)
    for (int k = 0; k < model::pileGroupCount(tableau(i)); ++k) {
      const int card = model::pileCardAt(tableau(i), k);
      ASSERT_TRUE(model::fnIsFaceDown(card));
      byRank[model::fnCardRank(card)].push_back(card);
    }
  ASSERT_EQ(byRank.size(), 13u);

  // A miss: an Ace and a King stay up for 200 ms each before they turn back.
  const int ace = byRank[1][0], king = byRank[13][0];
  press(ace);
  EXPECT_FALSE(model::fnIsFaceDown(ace));
  const QDateTime before = clock.now();
  press(king);
  EXPECT_GE(before.msecsTo(clock.now()), 400);
  EXPECT_TRUE(model::fnIsFaceDown(ace));
  EXPECT_TRUE(model::fnIsFaceDown(king));
  EXPECT_EQ(model::MainGame().slot(model::Slot::MemoryTurns), 1);

  // Every pair leaves; the holes keep the rows' places, so the last card still lies where it was dealt.
  const int last = byRank[13].back();
  const QPoint lastPlace = onCard(last);
  int pairs = 0;
  for (auto& [rank, cards] : byRank) {
    for (size_t k = 0; k + 1 < cards.size(); k += 2) {
      if (cards[k + 1] == last) { EXPECT_EQ(onCard(last), lastPlace); }
      press(cards[k]);
      press(cards[k + 1]);
      ++pairs;
      if (pairs < 26) {
        ASSERT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 1) << pairs;
        EXPECT_EQ(model::pileGroupCount(model::PileLists().stock[2]), 2 * pairs);
        EXPECT_EQ(model::fnGetSetting(model::Setting::Score, 6), std::to_string(-52 - 1 + 7 * pairs));
      }
    }
  }
  EXPECT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 0);
  EXPECT_EQ(model::pileGroupCount(model::PileLists().stock[2]), 52);
  for (int i = 0; i < rows; ++i) EXPECT_EQ(tableau(i), std::string(39, '0')) << i;
  // The result window came before the records' windows, with the game's page and its real figures.
  const auto result = std::find(modalWindows.begin(), modalWindows.end(), "frmMemoryEnd");
  const auto won = std::find(modalWindows.begin(), modalWindows.end(), "frmGameWon");
  ASSERT_NE(result, modalWindows.end());
  ASSERT_NE(won, modalWindows.end());
  EXPECT_LT(result, won);
  EXPECT_EQ(resultShown["caption"], "Game Won");
  EXPECT_EQ(resultShown["page"], "Concentration");
  EXPECT_EQ(resultShown["lblMatchesCon"], "26");
  EXPECT_EQ(resultShown["lblMissesCon"], "1");
  EXPECT_EQ(resultShown["lblTotMatchesCon"], "182");
  EXPECT_EQ(resultShown["lblTotMissesCon"], "-1");
  EXPECT_EQ(resultShown["lblTotalCon"], "129");
  EXPECT_EQ(resultShown["lblScoreToWinCon"], "70)");
}

// The clock's one face-up card that is not at its hour, or 0 when there is none.
int clockCardToPlay(int& hourPile) {
  for (int i = 0; i < 13; ++i) {
    const std::string& pile = model::PileLists().tableau[static_cast<size_t>(i)];
    const int top = model::pileTopCard(pile);
    if (top <= 0 || model::fnIsFaceDown(top) || model::fnCardRank(top) == i + 1) continue;
    hourPile = model::fnCardRank(top) - 1;
    return top;
  }
  return 0;
}

// Plays the deal to its end by dragging the face-up card to its hour; the number of drags.
int playClock(MemoryClockWindowTest& test, const std::function<void(int, int)>& dragTo) {
  int moves = 0;
  int pile = 0;
  for (int card = clockCardToPlay(pile); card > 0 && model::fnGetFlag(model::Flag::GameInProgress) != 0 && moves < 60;
       card = clockCardToPlay(pile)) {
    dragTo(card, pile);
    ++moves;
  }
  (void)test;
  return moves;
}

TEST_F(MemoryClockWindowTest, ClockIsWonAndLostByDraggingEachCardToItsHour) {
  struct Case {
    const char* number;
    bool won;
  } cases[] = {{"39", true}, {"1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    notes.entries.clear();
    startGame("Clock", c.number);
    const int moves = playClock(*this, [&](int card, int pile) { drag(card, pile); });
    EXPECT_GT(moves, 0);
    EXPECT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 0);
    const bool wonWindow = std::find(modalWindows.begin(), modalWindows.end(), "frmGameWon") != modalWindows.end();
    EXPECT_EQ(wonWindow, c.won);
    modalWindows.clear();
    if (c.won) {
      // Every card lies face up on its hour.
      for (int i = 0; i < 13; ++i)
        for (int k = 0; k < 4; ++k) {
          const int card = model::pileCardAt(tableau(i), k);
          EXPECT_FALSE(model::fnIsFaceDown(card));
          EXPECT_EQ(model::fnCardRank(card), i + 1);
        }
      EXPECT_EQ(model::fnGetSetting(model::Setting::Score, 6), "208");
    } else {
      EXPECT_TRUE(notes.saw(engine::kGameLostMessage));  // the loss is told
    }
  }
}

}  // namespace
