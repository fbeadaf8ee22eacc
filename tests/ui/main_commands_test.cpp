// The main window's commands as the player reaches them in the running program: the menu, the
// toolbar buttons and the keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <functional>
#include <string>

#include "engine/engine_host.h"
#include "engine/game_autoplay.h"
#include "engine/life_cycle.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "support/program_fixture.h"
#include "ui/main_window/table_view.h"

namespace {

using MainCommandsTest = testsupport::ProgramRunTest;

// Works the main window's commands by menu, mouse and key, and compares the window with the engine
// and the stored preferences. Autoplay is switched by three routes, and the demo runs on the test
// clock, whose waits give the test its chance to interrupt. The last two fixtures supply the
// preferences text that the program starts with, so their tests look at the state that start-up
// leaves behind.
constexpr int kKlondike = 0;

// The letter stored as Klondike's own Autoplay choice ("" when none is stored).
std::string storedKlondikeChoice() {
  // Games holds one letter per game, placed by game id. Klondike has id 0, so its choice is the
  // first letter: "NYY" gives "N".
  const std::string games = model::PreferencesFile().readString("Autoplay", "Games", "");
  return games.empty() ? "" : games.substr(0, 1);
}

TEST_F(MainCommandsTest, AutoplaySwitchesOncePerClickOrKeyAndTheEngineFollowsTheCheckMark) {
  ASSERT_TRUE(engine::fnStartGame(kKlondike, model::MainGame().GameNameOf(kKlondike), "Player 1",
                                  engine::NumberMode::Random, false));
  settle();
  // Each game keeps its own choice: every switch is stored for the game in play.
  model::MainGame().slot(model::Slot::AutoplayMode) = engine::kPerGameAutoplayMode;
  QAction* autoplay = window().action("mnuAutoPlay");
  ASSERT_TRUE(autoplay->isEnabled());

  QMenu* gameMenu = window().menu("mnuGameMenu");
  const std::function<void()> ways[] = {
      [&] {
        // The click needs the action's place in a menu that is on the screen, so the menu is
        // opened and waited for first. A failed ASSERT here leaves only the lambda, not the test.
        gameMenu->popup(window().mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gameMenu));
        QTest::mouseClick(gameMenu, Qt::LeftButton, {}, gameMenu->actionGeometry(autoplay).center());
      },
      [&] { QTest::mouseClick(window().largeToolBar()->widgetForAction(autoplay), Qt::LeftButton); },
      [&] { QTest::keyClick(window().table(), Qt::Key_F7); },
  };
  // Same order as ways; the names serve only the failure messages.
  const char* names[] = {"Game menu", "toolbar button", "F7"};
  for (int way = 0; way < 3; ++way) {
    // Two rounds per way cover switching both on and off. The state is read again before each one,
    // so a command that fired twice for one click would end where it began and fail.
    for (int time = 0; time < 2; ++time) {
      const bool before = autoplay->isChecked();
      ways[way]();
      settle();
      EXPECT_EQ(autoplay->isChecked(), !before) << names[way] << " #" << time + 1;
      EXPECT_EQ(engine::engineHost().autoplayOn(), !before) << names[way] << " #" << time + 1;
      EXPECT_EQ(storedKlondikeChoice(), before ? "N" : "Y") << names[way] << " #" << time + 1;
    }
  }
  EXPECT_FALSE(gameMenu->isVisible());
}

TEST_F(MainCommandsTest, GameDemoAfterAGameHasEndedDealsANewGameAndPlaysIt) {
  ASSERT_EQ(model::rule(47), 1);
  // Ctrl+Q ends the game in play, which the demo below needs as its starting point.
  QTest::keyClick(window().table(), Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 0);
  QAction* demo = window().action("mnuTutorDemo");
  ASSERT_TRUE(demo->isEnabled());
  // Kept for comparison: the demo must play the same game, but from another deal.
  const std::string ended = model::fnGetSetting(model::Setting::GameNumber, 15);
  const int game = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);

  const int start = clock.waits;
  // The demo runs inside trigger(), so the click that stops it has to come from a wait of the
  // clock. The sixth wait from here leaves room for some moves first.
  clock.onWait = [&](int waits) {
    if (waits == start + 6) QTest::mouseClick(window().table(), Qt::LeftButton, {}, QPoint(5, 5));
  };
  demo->trigger();
  // The callback refers to the local start, so it must not stay behind after the test.
  clock.onWait = nullptr;
  EXPECT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 1);
  EXPECT_EQ(model::fnGetSettingInteger(model::Setting::GameId, 4, -1), game);
  EXPECT_NE(model::fnGetSetting(model::Setting::GameNumber, 15), ended);
  EXPECT_GT(model::fnGetGameInteger(model::Integer::MovesMade), 0);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), 0);
  EXPECT_TRUE(demo->isEnabled());
}

TEST_F(MainCommandsTest, TheToolkitAddsNothingToTheWindowCaption) {
  // Message boxes take the program's title from the application...
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Kavelund 2003");
  // ...which has no display name of its own: on X11 the toolkit appends one to every caption.
  const QString name = QCoreApplication::applicationName();
  // Qt returns the application name as the display name when none was set. A display name that
  // follows the probe therefore shows that none is set.
  QCoreApplication::setApplicationName("probe");
  const QString followed = QGuiApplication::applicationDisplayName();
  // Restored before the check, so that the probe name does not outlast it.
  QCoreApplication::setApplicationName(name);
  EXPECT_EQ(followed, "probe");
  EXPECT_TRUE(window().windowTitle().startsWith("Kavelund 2003 16.0  ["));
}

// The program started with the tool-tips switched off in the preferences.
class NoToolTipsTest : public testsupport::ProgramRunTest {
 protected:
  std::string startPreferences() const override { return "[Preference]\r\nShow_ToolTips=N\r\n"; }
};

TEST_F(NoToolTipsTest, TheToolbarButtonsShowNoToolTips) {
  QWidget* button = window().largeToolBar()->widgetForAction(window().action("mnuNew"));
  ASSERT_NE(button, nullptr);
  // The event is sent straight to the button, so there is no hover delay to wait for.
  QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(button, &help);
  // Only the button's own text counts; some other tip on the screen would not fail the test.
  EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == "Start a new game");
}

// The program started with Autoplay kept per game and Klondike last played.
class FirstGameAutoplayTest : public testsupport::ProgramRunTest, public ::testing::WithParamInterface<char> {
 protected:
  std::string startPreferences() const override {
    // The general AutoPlay is N in both runs, so with Y only Klondike's own letter can switch it
    // on.
    return "[Preference]\r\nGame=0\r\nGame_name=Klondike\r\nAutoPlay_All_Games=2\r\nAutoPlay=N\r\n"
           "[Autoplay]\r\nGames=" +
           std::string(1, GetParam()) + "NNNNNNNNNN\r\n";
  }
};

TEST_P(FirstGameAutoplayTest, TheFirstGameOfARunStartsWithItsOwnAutoplayChoice) {
  // Start-up itself has dealt the last game played; the test starts none.
  ASSERT_EQ(model::fnGetSettingInteger(model::Setting::GameId, 4, -1), kKlondike);
  ASSERT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 1);
  const bool wanted = GetParam() == 'Y';
  EXPECT_EQ(window().action("mnuAutoPlay")->isChecked(), wanted);
  EXPECT_EQ(engine::engineHost().autoplayOn(), wanted);
}

INSTANTIATE_TEST_SUITE_P(StoredChoices, FirstGameAutoplayTest, ::testing::Values('Y', 'N'));

}  // namespace
