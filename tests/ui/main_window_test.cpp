/*
 * Drives a real main window through Google Test and checks what a user would see: menus, panels,
 * caption, clock, pause, input hooks, closing and scrolling. A fixture creates and activates the
 * window on a controllable clock, and the tests then trigger actions, send Qt events or call the
 * window's handlers directly. Results are read back from widgets, from the model's flags and
 * slots, or from the preferences file. The model is reached through free functions, so test and
 * window work on the same state. Pausing runs a nested event loop, so input for a pause has to be
 * queued before the pause is triggered.
 */
#include "ui/main_window/main_window.h"

#include <gtest/gtest.h>

#include <set>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include "controls/advanced_form.h"
#include "engine/undo.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/startup.h"
#include "platform/core/clock.h"
#include "support/delivering_clock.h"
#include "platform/core/help_viewer.h"
#include "support/model_files_fixture.h"
#include "table/canvas.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/table_view.h"

namespace {

using platform::RecordingNotifier;

using testsupport::DeliveringClock;

// Counts the input that reaches the table.
class InputCounter final : public QObject {
 public:
  // Returning false passes the event on, so counting does not change what the table does with it.
  // An event swallowed before it reaches the table leaves the counters alone, and that is how the
  // hook tests recognise a blocked key or click.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    if (event->type() == QEvent::MouseMove) ++moves;
    if (event->type() == QEvent::KeyPress) ++keys;
    return false;
  }
  int presses = 0;
  int moves = 0;
  int keys = 0;
};

class MainWindowTest : public testsupport::ModelFilesTest {
 protected:
  // The preferences file is named before the window exists, so creation and FormCreate already run
  // with that name. The waits are ASSERTs because a fatal failure here makes Google Test skip the
  // test body, which would otherwise send keys to a window without focus.
  void SetUp() override {
    model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
    window = controls::C_TAdvancedForm::Create<ui::TfrmMain>(nullptr);
    window->FormCreate();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A late activation change would end a suggestion a test has just set up.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // The saved hook is put back while the window still exists, since a test may end with a blocking
  // or interrupting hook installed. Resetting the pointer here destroys the window before the
  // fixture's clock members go.
  void TearDown() override {
    window->hooks().restoreSaved();
    window.reset();
  }

  // The game clock starts now.
  void startClock() {
    // The start is stored as a full date and time in days, not as a time of day, which is what
    // lets a game run past midnight and still show the right span.
    model::fnSetClockValue(model::ClockValue::GameStart, model::fnDateTimeToDays(clock.now()));
    model::fnSetFlag(model::Flag::ClockRuns, 1);
  }
  // Moves the test clock on by 1000 ms and then calls the timer handler itself, once per round. No
  // real time passes, so tick(3600) plays a whole hour with 3600 handler calls.
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      clock.advance(1000);
      window->Timer1Timer();
    }
  }
  QString shownTime() const { return window->timeLabel()->text(); }
  // The "<missing>" default tells a key that was never written from one stored with an empty
  // value.
  std::string preference(const char* key) const {
    return model::PreferencesFile().readString("Preference", key, "<missing>");
  }
  void setPreference(const char* key, const char* value) {
    model::PreferencesFile().writeString("Preference", key, value);
  }
  // Runs the posted events until the window has closed or `limit` rounds have passed.
  void settle(int limit = 20) {
    // Stops as soon as the window is hidden. The limit makes a window that refuses to close fail
    // the following expectation instead of hanging the test run.
    for (int i = 0; i < limit && window->isVisible(); ++i) QCoreApplication::processEvents();
  }

  // The order of these members matters: the clock is built before the scope that refers to it, and
  // destruction runs in reverse, so the clock outlives both the scope and the window.
  DeliveringClock clock;
  platform::ScopedClock scopedClock{clock};
  std::unique_ptr<ui::TfrmMain> window;
};

// ---- Menus, toolbars and panels

TEST(MainMenuTest, ShortcutCodesBecomeTheirKeys) {
  struct Case {
    int code;
    const char* keys;
  };
  // A code is a key number plus modifier bits: 16384 for Ctrl and 8192 for Shift. So 16507 is
  // 16384 + 123, Ctrl+F12, and 24646 is 16384 + 8192 + 70, Ctrl+Shift+F. Code 0 gives an empty key
  // sequence, which stands for no shortcut.
  for (const Case& c : {Case{113, "F2"}, Case{16507, "Ctrl+F12"}, Case{16497, "Ctrl+F2"}, Case{24646, "Ctrl+Shift+F"},
                        Case{24641, "Ctrl+Shift+A"}, Case{24699, "Ctrl+Shift+F12"}, Case{16460, "Ctrl+L"},
                        Case{16474, "Ctrl+Z"}, Case{16473, "Ctrl+Y"}, Case{77, "M"}, Case{122, "F11"}, Case{0, ""}})
    EXPECT_EQ(ui::fnShortcutKeys(c.code).toString(), c.keys) << c.code;
}

TEST_F(MainWindowTest, EveryMenuItemExistsWithItsCaptionAndNoShortcutIsTakenTwice) {
  std::set<QString> shortcuts;
  int items = 0;
  for (const ui::MenuItemSpec& item : ui::mainMenuItems()) {
    // Rows without a name have nothing that could be looked up in the window, so they are neither
    // checked nor counted.
    if (!item.name) continue;
    ++items;
    if (item.submenu) {
      ASSERT_NE(window->menu(item.name), nullptr) << item.name;
      EXPECT_EQ(window->menu(item.name)->title().toStdString(), model::fnFillPlaceholders(item.caption));
      continue;
    }
    const QAction* command = window->action(item.name);
    ASSERT_NE(command, nullptr) << item.name;
    EXPECT_EQ(command->text().toStdString(), model::fnFillPlaceholders(item.caption));
    if (!command->shortcut().isEmpty()) {
      // The set's insert reports false for a key sequence it already holds, so the second command
      // claiming a shortcut fails here and is named in the message.
      EXPECT_TRUE(shortcuts.insert(command->shortcut().toString()).second) << item.name;
    }
    // Menu hints start with a blank: that is what sends them to the status bar.
    if (!command->statusTip().isEmpty()) {
      EXPECT_TRUE(command->statusTip().startsWith(' ')) << item.name;
    }
  }
  // An exact count, so adding or removing a shortcut in the menu table means changing this number
  // too. The item count below is only a lower bound.
  EXPECT_EQ(shortcuts.size(), 24u);
  EXPECT_GT(items, 90);
  // The "From game type" submenu: 26 types, each tagged with its game type.
  const QList<QAction*> types = window->menu("mnuRandomGameType")->actions();
  ASSERT_EQ(types.size(), 26);
  EXPECT_EQ(types.front()->text(), "Adding games type");
  EXPECT_EQ(types.front()->data().toInt(), 15);
  EXPECT_EQ(types.back()->text(), "Stripped Deck games type");
  EXPECT_EQ(types.back()->data().toInt(), 23);
}

TEST_F(MainWindowTest, TheProgramsTitleStandsInTheHelpMenusCaptions) {
  EXPECT_EQ(window->menu("mnuKavelundontheWeb")->title(), "Kavelund 2003 on the &Web...");
  EXPECT_EQ(window->action("mnuKavelundHomePage")->text(), "Kavelund 2003 &Home Page");
  EXPECT_EQ(window->action("mnuUpdate")->text(), "Kavelund 2003 &Update");
  EXPECT_EQ(window->action("mnuAbout")->text(), "A&bout Kavelund 2003...");
}

TEST_F(MainWindowTest, EveryCommandWithACheckMarkIsASwitchThatMovesItOncePerTrigger) {
  // A checkable command connected as a plain command would be toggled by the toolkit and then
  // again by its handler: every one of them is registered as a switch.
  std::set<std::string> switches;
  for (const ui::TfrmMain::SwitchCommand& command : ui::TfrmMain::switchCommands()) switches.insert(command.name);
  for (const ui::MenuItemSpec& item : ui::mainMenuItems()) {
    if (!item.name || item.submenu) continue;
    // Compared in both directions: a checkable command that is not registered as a switch fails,
    // and so does a registered switch that cannot be checked.
    EXPECT_EQ(window->action(item.name)->isCheckable(), switches.count(item.name) == 1) << item.name;
  }
  // The switches that work now (the pause has tests of its own: it returns when it has ended; the
  // multi-player mark follows the mode the players' dialog starts, tested with that dialog).
  for (const ui::TfrmMain::SwitchCommand& command : ui::TfrmMain::switchCommands()) {
    QAction* action = window->action(command.name);
    // The series display is switched only while a series runs (its own tests cover it).
    if (std::string(command.name) == "mnuSeriesDisplay") {
      EXPECT_FALSE(action->isEnabled());
      continue;
    }
    // A switch without a setter has no effect to offer and must be disabled; one with a setter
    // must be enabled.
    EXPECT_EQ(action->isEnabled(), command.set != nullptr) << command.name;
    if (!command.set || std::string(command.name) == "mnuPause" || std::string(command.name) == "mnuMultiPlayersStart")
      continue;
    // Both expected values are computed before the first trigger. A command that starts unchecked
    // gives true, then false, so the second trigger also restores the initial state. A mark
    // toggled twice per trigger would stay where it was and fail on the first round.
    for (bool expected : {!action->isChecked(), action->isChecked()}) {
      action->trigger();
      EXPECT_EQ(action->isChecked(), expected) << command.name;
    }
  }
  EXPECT_TRUE(switches.count("mnuAutoPlay") == 1 && switches.count("mnuFullScreen") == 1);
}

TEST_F(MainWindowTest, ToolbarButtonsShowTheirToolTipsOnlyWhileToolTipsAreSwitchedOn) {
  QWidget* button = window->largeToolBar()->widgetForAction(window->action("mnuNew"));
  ASSERT_NE(button, nullptr);
  // The second "N" checks that the tips can be switched off again after they have been shown,
  // which a single off and on would not cover.
  for (const char* shown : {"N", "Y", "N"}) {
    // The switch is read where the start-up and the flat-button item apply the buttons' look.
    model::fnSetSetting(model::Setting::ShowToolTips, 1, shown);
    window->SetToolBarFlat(true, false);
    QToolTip::hideText();
    // Qt may hide a tool tip with a short delay. Without this wait a tip left from the round
    // before could be taken for the answer to the event sent below.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    EXPECT_EQ(tip.toStdString(), std::string(shown) == "Y" ? "Start a new game" : "") << shown;
  }
  QToolTip::hideText();
}

TEST_F(MainWindowTest, GameCommandsFollowTheGameAndTheOthersStayAvailable) {
  // A fresh window, before any deal, has nothing to take back or take again.
  EXPECT_FALSE(window->action("mnuUndo")->isEnabled());
  EXPECT_FALSE(window->action("mnuRedo")->isEnabled());
  model::RuleTable()[47] = 1;
  window->fnEnableGameCommands(true);
  // Nothing to take back or take again yet: Undo and Redo wait for a step.
  EXPECT_FALSE(window->action("mnuUndo")->isEnabled());
  EXPECT_FALSE(window->action("mnuRedo")->isEnabled());
  for (const char* name : {"mnuNew", "mnuPause", "mnuQuitGame", "mnuAutoPlay", "mnuEsci",
                           "mnuRestartGame", "mnuSave", "mnuCustomize", "mnuGameStatistics", "mnuHiScores",
                           "mnuSelect", "mnuGameInformation"})
    EXPECT_TRUE(window->action(name)->isEnabled()) << name;
  // Switching the game commands off must leave alone what makes sense without a game, such as
  // opening, searching and the series commands, which the second list checks.
  window->fnEnableGameCommands(false);
  for (const char* name : {"mnuNew", "mnuUndo", "mnuRedo", "mnuPause", "mnuQuitGame", "mnuAutoPlay", "mnuRestartGame",
                           "mnuSave", "mnuSelect", "mnuGameInformation"})
    EXPECT_FALSE(window->action(name)->isEnabled()) << name;
  for (const char* name : {"mnuEsci", "mnuOpen", "mnuGamesFastSearch", "mnuRandomAll", "mnuOrganizeFavorite",
                           "mnuSeriesManager", "mnuSeriesStatistics"})
    EXPECT_TRUE(window->action(name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, EnablingAStateAlreadyShownDoesNotRepaintTheToolbars) {
  // A step on each stack, so that enabling the commands shows them enabled.
  model::fnSetFlag(model::Flag::GameInProgress, 1);
  engine::fnPushUndoState(true, false);
  engine::fnPushUndoState(false, false);
  // This first call only brings the commands into a known disabled state. The repaint count is
  // read after it, so the identical second call has to leave that number unchanged.
  window->fnEnableUndoRedoCommands(false);
  const int repaints = window->toolBarRepaints();
  window->fnEnableUndoRedoCommands(false);
  EXPECT_EQ(window->toolBarRepaints(), repaints);
  EXPECT_FALSE(window->action("mnuUndo")->isEnabled());
  EXPECT_FALSE(window->action("mnuRedo")->isEnabled());
  window->fnEnableUndoRedoCommands(true);
  // Undo and Redo change together here, yet the count rises by one and not by two.
  EXPECT_EQ(window->toolBarRepaints(), repaints + 1);
  EXPECT_TRUE(window->action("mnuRedo")->isEnabled());
  window->fnEnableAutoplayCommand(false);
  EXPECT_FALSE(window->action("mnuAutoPlay")->isEnabled());
  // Only the store is told to empty itself; no enabling function of the window is called
  // afterwards. Undo must still go grey, so the command's state has to follow the store.
  engine::resetUndoStore();
  EXPECT_FALSE(window->action("mnuUndo")->isEnabled()) << "nothing left to take back";
  model::fnSetFlag(model::Flag::GameInProgress, 0);
}

TEST_F(MainWindowTest, OneToolbarShowsAtATimeAndOnlyTheSmallOneCarriesSave) {
  for (bool large : {true, false, true}) {
    window->SetToolBarLarge(large, false);
    EXPECT_EQ(window->largeToolBar()->isVisible(), large);
    EXPECT_EQ(window->smallToolBar()->isVisible(), !large);
    EXPECT_EQ(window->action("Largeicons1")->isChecked(), large);
  }
  EXPECT_FALSE(window->largeToolBar()->actions().contains(window->action("mnuSave")));
  EXPECT_TRUE(window->smallToolBar()->actions().contains(window->action("mnuSave")));
  // The shared commands: one enabling reaches the menu and both toolbars.
  EXPECT_TRUE(window->largeToolBar()->actions().contains(window->action("mnuUndo")));
  // The second argument decides whether the choice is saved. The loop above passes false, and only
  // this call is expected to leave "N" in the preferences file.
  window->SetToolBarLarge(false, true);
  EXPECT_EQ(preference("ToolBar_Large"), "N");
}

TEST_F(MainWindowTest, MenuHintsShowInTheStatusBarAndToolbarHintsDoNot) {
  QStatusTipEvent menuHint(" Start a new game.");
  QApplication::sendEvent(window->menuBar(), &menuHint);
  EXPECT_EQ(window->statusBar()->currentMessage(), " Start a new game.");
  QWidget* button = window->largeToolBar()->widgetForAction(window->action("mnuNew"));
  QStatusTipEvent buttonHint(" Start a new game.");
  // The menu's hint is still showing at this point, so it is cleared first; otherwise the final
  // check could not tell a suppressed button hint from an old message.
  window->statusBar()->clearMessage();
  QApplication::sendEvent(button, &buttonHint);
  EXPECT_EQ(window->statusBar()->currentMessage(), "");
}

// The rightmost shown panel ends 15 before the right edge, and each further one leaves a gap of 5:
// 800 - 100 - 15 = 685 for the time, 685 - 90 - 5 = 590 for the moves, 590 - 80 - 5 = 505 for the
// score. A switched-off panel still gets a position but takes no room, so without moves the score
// stands at 685 - 80 - 5 = 600.
TEST(StatusPanelsTest, PanelsLineUpFromTheRightAndHideOverTheButtons) {
  struct Case {
    bool time, moves, score;
    int buttonsRight;
    int timeLeft, movesLeft, scoreLeft;
    bool timeShown, movesShown, scoreShown;
  };
  // Window 800 wide, panels 100 (time), 90 (moves), 80 (score).
  const Case cases[] = {
      {true, true, true, 300, 685, 590, 505, true, true, true},
      {true, false, true, 300, 685, 590, 600, true, false, true},
      {false, false, true, 300, 685, 695, 705, false, false, true},
      {false, true, true, 300, 685, 695, 610, false, true, true},
      // Narrow: the score panel goes first, then the moves panel.
      {true, true, true, 550, 685, 590, 505, true, true, false},
      {true, true, true, 600, 685, 590, 505, true, false, false},
  };
  for (const Case& c : cases) {
    ui::StatusPanelsInput in;
    in.right = 800;
    in.timeWidth = 100;
    in.movesWidth = 90;
    in.scoreWidth = 80;
    in.showTime = c.time;
    in.showMoves = c.moves;
    in.showScore = c.score;
    in.buttonsRight = c.buttonsRight;
    const ui::StatusPanelsPlace place = ui::fnStatusPanelsPlace(in);
    EXPECT_EQ(place.timeLeft, c.timeLeft);
    EXPECT_EQ(place.movesLeft, c.movesLeft);
    EXPECT_EQ(place.scoreLeft, c.scoreLeft);
    EXPECT_EQ(place.timeVisible, c.timeShown);
    EXPECT_EQ(place.movesVisible, c.movesShown);
    EXPECT_EQ(place.scoreVisible, c.scoreShown);
  }
  ui::StatusPanelsInput skinned;
  skinned.right = 800;
  skinned.timeWidth = 100;
  skinned.skins = true;
  // With skins the margin at the right edge is 18 instead of 15: 800 - 100 - 18 = 682.
  EXPECT_EQ(ui::fnStatusPanelsPlace(skinned).timeLeft, 682);
}

TEST_F(MainWindowTest, PanelsFollowTheirSwitchesAndHidingIsSaved) {
  // Wide enough for the buttons, which show their texts without the picture library.
  window->resize(1600, 500);
  model::fnSetSetting(model::Setting::ShowTime, 1, "Y");
  model::fnSetSetting(model::Setting::ShowScore, 1, "Y");
  window->fnPlaceStatusPanels();
  EXPECT_TRUE(window->timePanel()->isVisible());
  EXPECT_TRUE(window->scorePanel()->isVisible());
  EXPECT_FALSE(window->movesPanel()->isVisible());
  EXPECT_LT(window->scorePanel()->x(), window->timePanel()->x());
  // The first argument shows or hides the panel, the second saves the choice. Saving has to reach
  // both the setting in memory and the preferences file, so both are read back.
  window->fnShowTimePanel(false, true);
  EXPECT_FALSE(window->timePanel()->isVisible());
  EXPECT_EQ(preference("Show_Time"), "N");
  EXPECT_EQ(model::fnGetSetting(model::Setting::ShowTime, 1), "N");
  // The menu command is offered only while its panel is hidden: enabled here after hiding the
  // time, disabled below once the score is shown.
  EXPECT_TRUE(window->action("Showtime1")->isEnabled());
  window->fnShowScorePanel(true, false);
  EXPECT_FALSE(window->action("Showscore1")->isEnabled());
}

TEST_F(MainWindowTest, CaptionShowsGamePlayerAndNumberAndIsNotSetAgainWhenUnchanged) {
  model::fnSetSetting(model::Setting::GameName, 50, "Klondike");
  model::fnSetSetting(model::Setting::UserName, 30, "Player 1");
  window->fnSetMainCaption();
  // No game number is set yet, and the caption then leaves the third pair of brackets out instead
  // of showing it empty.
  EXPECT_EQ(window->windowTitle(), "Kavelund 2003 16.0  [Klondike]  [Player 1]");
  model::fnSetSetting(model::Setting::GameNumber, 15, "0000000012345");
  window->fnSetMainCaption();
  EXPECT_EQ(window->windowTitle(), "Kavelund 2003 16.0  [Klondike]  [Player 1]  [0000000012345]");
  QSignalSpy changes(window.get(), &QWidget::windowTitleChanged);
  window->fnSetMainCaption();
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(MainWindowTest, F1ShowsTheRulesOfTheGameInPlay) {
  platform::RecordingHelpViewer help;
  platform::ScopedHelpViewer scopedHelp(help);
  model::fnSetSetting(model::Setting::GameId, 4, "17");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window->table(), Qt::Key_F1);
  ASSERT_EQ(help.topics.size(), 1u);
  // The help topic is the game's id plus 3000, so game 17 opens topic 3017.
  EXPECT_EQ(help.topics[0].topic, 3017);
}

TEST_F(MainWindowTest, TheFirstActivationsDutiesRunOnceEvenWhenADutyActivatesAgain) {
  int duties = 0;
  window->setFirstActivationDuty([&] {
    ++duties;
    // This nested call is harmless only if the due flag is already cleared when the duty starts.
    // Clearing it after the duty had returned would let the two call each other without end.
    window->m_AppActivate();  // a dialog of the duties activates the application again
  });
  model::fnSetFlag(model::Flag::FirstActivationDue, 1);
  window->m_AppActivate();
  window->m_AppActivate();
  EXPECT_EQ(duties, 1);
  EXPECT_EQ(model::fnGetFlag(model::Flag::FirstActivationDue), 0);
}

TEST_F(MainWindowTest, AResizeEndsAShownSuggestionButNotTheDemo) {
  // A reference to the live slot, so later reads see what the window has written. Here 1 is a
  // shown suggestion, 3 the running demo and 0 neither.
  auto& demoMode = model::MainGame().slot(model::Slot::DemoMode);
  demoMode = 3;
  window->FormResize();
  EXPECT_EQ(demoMode, 3);
  demoMode = 1;
  window->repaint();
  EXPECT_EQ(demoMode, 1);  // painting changes nothing
  window->FormResize();
  EXPECT_EQ(demoMode, 0);
}

// ---- Timer, pause and hooks

TEST_F(MainWindowTest, FiveTicksShowFiveSecondsAndAStoppedClockShowsNothingNew) {
  EXPECT_EQ(shownTime(), "0:00:00");
  startClock();
  tick(5);
  EXPECT_EQ(shownTime(), "0:00:05");
  model::fnSetFlag(model::Flag::ClockRuns, 0);
  tick(3);
  EXPECT_EQ(shownTime(), "0:00:05");
  model::fnSetFlag(model::Flag::ClockRuns, 1);
  // The clock stood still only on the label: the next tick shows the whole span again.
  tick();
  // The label is worked out from the start time, not counted up per tick: 5 + 3 + 1 seconds have
  // passed, including the three during which it stood still.
  EXPECT_EQ(shownTime(), "0:00:09");
  // Nine seconds are already on the clock, so 3590 more make 3599, the last second before the hour
  // digit changes. The 3601 after that add up to 7200, exactly two hours.
  tick(3600 - 9 - 1);
  EXPECT_EQ(shownTime(), "0:59:59");
  tick(3601);
  EXPECT_EQ(shownTime(), "2:00:00");
}

TEST_F(MainWindowTest, AGameAcrossMidnightKeepsItsTrueTime) {
  // Five seconds from 23:59:58 end at 00:00:03 on the next day. A span taken from the time of day
  // alone would come out negative.
  clock.startAt(QDateTime(QDate(2003, 5, 1), QTime(23, 59, 58)));
  startClock();
  tick(5);
  EXPECT_EQ(shownTime(), "0:00:05");
}

TEST_F(MainWindowTest, ASuggestionEndsAfterThreeTicksButTheDemoRunsOn) {
  startClock();
  auto& demoMode = model::MainGame().slot(model::Slot::DemoMode);
  demoMode = 1;
  tick(2);
  EXPECT_EQ(demoMode, 1);
  tick();
  EXPECT_EQ(demoMode, 0);
  demoMode = 3;
  tick(10);
  EXPECT_EQ(demoMode, 3);
}

TEST_F(MainWindowTest, APauseKeepsTheTimeAndEndsOnAKeyButNotOnAnAltKey) {
  startClock();
  tick(7);
  EXPECT_EQ(shownTime(), "0:00:07");
  bool pausedAfterAltKey = false;
  // Triggering the pause does not return until the pause has ended, so the keys are queued first
  // and delivered by the event loop inside it. Alt+X comes first and must leave the pause running;
  // the plain A then ends it.
  QTimer::singleShot(0, window.get(), [&] {
    QTest::keyClick(window->table(), Qt::Key_X, Qt::AltModifier);
    pausedAfterAltKey = window->paused();
    QTest::keyClick(window->table(), Qt::Key_A);
  });
  window->action("mnuPause")->trigger();
  EXPECT_TRUE(pausedAfterAltKey);
  EXPECT_FALSE(window->paused());
  EXPECT_FALSE(window->action("mnuPause")->isChecked());
  EXPECT_FALSE(window->hooks().hooked());
  EXPECT_EQ(model::fnGetFlag(model::Flag::ClockRuns), 1);
  // The paused span (the animation's frames) does not count.
  EXPECT_GT(clock.tickCount(), 7000u);
  // Called without advancing the clock, so the label can only stay at seven seconds if the paused
  // span was taken out of the game time.
  window->Timer1Timer();
  EXPECT_EQ(shownTime(), "0:00:07");
}

TEST_F(MainWindowTest, APauseEndsOnAClickAndAStoppedClockStaysStopped) {
  QTimer::singleShot(0, window.get(), [&] { QTest::mouseClick(window->table(), Qt::LeftButton); });
  window->action("mnuPause")->trigger();
  EXPECT_FALSE(window->paused());
  // The game clock was never started in this test. Ending a pause must bring back the state from
  // before it, not simply switch the clock on.
  EXPECT_EQ(model::fnGetFlag(model::Flag::ClockRuns), 0);
}

TEST_F(MainWindowTest, TheBlockingHookSwallowsClicksKeysAndShortcutsButNotMovesOrAModalDialog) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // A local object that is destroyed before the window. Qt drops a destroyed event filter by
  // itself, so it needs no removal.
  InputCounter counter;
  window->table()->installEventFilter(&counter);
  // A step to take back, so that Ctrl+Z reaches Undo.
  model::fnSetFlag(model::Flag::GameInProgress, 1);
  engine::fnPushUndoState(true, false);
  window->fnEnableUndoRedoCommands(true);
  QSignalSpy undo(window->action("mnuUndo"), &QAction::triggered);
  QTest::keyClick(window->table(), Qt::Key_Z, Qt::ControlModifier);
  // Proves that the shortcut works before the hook is installed; without this, the unchanged count
  // further down could just as well mean that Ctrl+Z never reached Undo. The key counter is then
  // reset so that only later keys count.
  ASSERT_EQ(undo.count(), 1);
  counter.keys = 0;

  window->m_AppMessageBlockInput();
  QTest::keyClick(window->table(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(counter.keys, 0);
  QTest::keyClick(window->table(), Qt::Key_Space);
  EXPECT_EQ(counter.keys, 0);
  QTest::mouseClick(window->table(), Qt::LeftButton);
  // A move sent straight to the table: QTest's synthetic moves can be merged away on a busy
  // machine, and the point here is only that the hook lets a move through.
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), window->table()->mapToGlobal(QPointF(40, 40)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window->table(), &move);
  EXPECT_EQ(undo.count(), 1);
  EXPECT_EQ(counter.presses, 0);
  EXPECT_EQ(counter.keys, 0);
  EXPECT_GT(counter.moves, 0);

  QDialog dialog(window.get());
  auto* edit = new QLineEdit(&dialog);
  dialog.setModal(true);
  dialog.show();
  // The hook must not lock the user out of a modal dialog, so a key typed there has to arrive
  // although the table is still blocked.
  QTest::keyClick(edit, Qt::Key_Q);
  EXPECT_EQ(edit->text(), "q");
  dialog.hide();

  // Puts the ordinary handling back. The next click must reach the table, which shows that the
  // earlier zero came from the hook.
  window->SavedAppMessage();
  QTest::mouseClick(window->table(), Qt::LeftButton);
  EXPECT_EQ(counter.presses, 1);
  engine::resetUndoStore();
  model::fnSetFlag(model::Flag::GameInProgress, 0);
}

TEST_F(MainWindowTest, TheInterruptHookStopsTheOperationAndSwallowsTheKey) {
  InputCounter counter;
  window->table()->installEventFilter(&counter);
  model::fnSetFlag(model::Flag::InterruptibleRuns, 1);
  model::MainGame().slot(model::Slot::PauseWait) = 2;
  window->m_AppMessageInterrupt();
  QTest::keyClick(window->table(), Qt::Key_A);
  EXPECT_EQ(model::fnGetFlag(model::Flag::InterruptibleRuns), 0);
  EXPECT_EQ(model::MainGame().slot(model::Slot::PauseWait), 0);
  EXPECT_EQ(counter.keys, 0);
  // Returns false because the key press has already stopped the operation and there is nothing
  // left to interrupt.
  EXPECT_FALSE(window->StopInterruptible());
}

// ---- Closing

TEST_F(MainWindowTest, WithoutConfirmQuitTheWindowClosesWithoutAQuestionAndStoresItsState) {
  window->resize(640, 480);
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(notes.entries.empty());
  EXPECT_EQ(preference("MainWindowState_Maximized"), "N");
  EXPECT_EQ(preference("MainWindowState_Width"), "640");
  EXPECT_EQ(preference("MainWindowState_Height"), "480");
  EXPECT_EQ(preference("Full_Screen"), "N");
}

TEST_F(MainWindowTest, AGameInProgressEndsWhenTheWindowCloses) {
  model::fnSetFlag(model::Flag::GameInProgress, 1);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 0);
}

TEST_F(MainWindowTest, ConfirmQuitAsksAndCancelKeepsTheWindow) {
  setPreference("ConfirmQuit", "Y");
  // The answers are used in order, one per question: the first close is declined, the second
  // confirmed.
  notes.yesNoAnswers = {false, true};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(notes.texts(RecordingNotifier::Kind::YesNo).size(), 1u);
  EXPECT_EQ(notes.texts(RecordingNotifier::Kind::YesNo)[0], "Exit Kavelund 2003?");
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, AMaximizedWindowStoresOnlyThatItIsMaximized) {
  window->showMaximized();
  EXPECT_TRUE(window->close());
  EXPECT_EQ(preference("MainWindowState_Maximized"), "Y");
  // The position key is not written at all, so the numbers of a maximized window do not end up as
  // its normal place.
  EXPECT_EQ(preference("MainWindowState_Left"), "<missing>");
}

TEST_F(MainWindowTest, ACloseWhileASuggestionShowsEndsItAndASecondCloseProceeds) {
  model::MainGame().slot(model::Slot::DemoMode) = 1;
  // The first close is spent on ending the suggestion and is refused; only the next one, with the
  // slot back at 0, goes through.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), 0);
  EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, ACloseDuringThePauseIsRefusedAndCompletesWhenThePauseHasEnded) {
  setPreference("ConfirmQuit", "Y");
  notes.yesNoAnswers = {true};
  int closed = 0;
  window->setOnClosed([&] { ++closed; });
  bool refused = false;
  QTimer::singleShot(0, window.get(), [&] {
    // Refused without a question, because the window is still inside the pause's nested event
    // loop. The request is kept and carried out later, and the question is then asked exactly
    // once.
    refused = !window->close();
    EXPECT_TRUE(notes.entries.empty());
  });
  window->action("mnuPause")->trigger();
  EXPECT_TRUE(refused);
  EXPECT_FALSE(window->paused());
  // The trigger has returned, but the postponed close still waits in the event queue; settle()
  // delivers it.
  EXPECT_EQ(closed, 0);
  settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(notes.texts(RecordingNotifier::Kind::YesNo).size(), 1u);
}

TEST_F(MainWindowTest, ExitClosesOnceTheHandlerHasReturned) {
  int closed = 0;
  window->setOnClosed([&] { ++closed; });
  window->action("mnuEsci")->trigger();
  // Exit only posts the close, so the window is not torn down while the action's own handler is
  // still running.
  EXPECT_EQ(closed, 0);
  settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace

// ---- The scroll bar

class MainWindowScrollTest : public MainWindowTest {
 protected:
  // The base fixture comes first because it builds the window. The card height of 96 set here
  // enters the expected sizes below, and TearDown undoes the two parts in reverse order.
  void SetUp() override {
    MainWindowTest::SetUp();
    table::fnCreateTablePictures(800, 600);
    table::setCardSize(71, 96);
    model::fnSetSetting(model::Setting::VertScrollBar, 1, "Y");
    model::RuleTable()[3] = 1;  // the tableau fans downwards
  }
  void TearDown() override {
    table::fnFreeTablePictures();
    MainWindowTest::TearDown();
  }
  // Stands in for drawing a layout: it records how far down the cards reach and lets the window
  // decide whether it needs the scroll bar.
  void layOutTo(int lowest) {
    model::MainGame().slot(model::Slot::LowestDrawnY) = static_cast<int16_t>(lowest);
    window->fnUpdateScrollBar();
  }
};

TEST_F(MainWindowScrollTest, ATallTableShowsTheScrollBarOnceAndTheWheelMovesIt) {
  const int client = window->clientHeight();
  const int pictureHeight = table::TableBitmap().height();
  // Without a visible scroll bar the wheel has nothing to move and reports false.
  EXPECT_FALSE(window->wheelScroll(1));
  layOutTo(client - 10);
  EXPECT_FALSE(window->scrollBarVisible());

  layOutTo(client + 200);
  ASSERT_TRUE(window->scrollBarVisible());
  // The pictures grow by the part that does not fit plus two card heights: 200 + 2 * 96 = 392. The
  // scroll bar's maximum is then 100 + 392 - 30 = 462.
  const int overflow = 2 * 96 + 200;
  EXPECT_EQ(table::TableBitmap().height(), pictureHeight + overflow);
  EXPECT_EQ(table::BackgroundBitmap().height(), pictureHeight + overflow);
  EXPECT_EQ(window->scrollBar()->maximum(), 100 + overflow - 30);
  // Laying out the same table again grows nothing.
  layOutTo(client + 200);
  EXPECT_EQ(window->scrollBar()->maximum(), 100 + overflow - 30);
  EXPECT_EQ(table::TableBitmap().height(), pictureHeight + overflow);

  model::MainGame().slot(model::Slot::FoundationYCopy) = 300;
  // One notch moves 60, so two give an offset of 120. The scrolled copy of the foundation position
  // follows from it: 300 - 120 = 180.
  EXPECT_TRUE(window->wheelScroll(2));
  EXPECT_EQ(window->scrollBarPosition(), 120);
  EXPECT_EQ(model::MainGame().slot(model::Slot::ScrollOffset), 120);
  EXPECT_EQ(model::MainGame().slot(model::Slot::FoundationYScrolledCopy), 180);

  // A table that fits again hides it and scrolls back to the top.
  layOutTo(client - 10);
  EXPECT_FALSE(window->scrollBarVisible());
  EXPECT_EQ(model::MainGame().slot(model::Slot::ScrollOffset), 0);
}

TEST_F(MainWindowScrollTest, FineWheelTurnsAddUpToANotchAndATurnBackStartsAfresh) {
  layOutTo(window->clientHeight() + 500);
  ASSERT_TRUE(window->scrollBarVisible());
  auto turn = [this](int delta) {
    const QPointF at(40, 40);
    QWheelEvent wheel(at, window->table()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::ScrollUpdate, false);
    QApplication::sendEvent(window->table(), &wheel);
  };
  struct Step {
    int delta;
    int position;  // the scroll bar's position after the turn
  };
  // A touchpad's small deltas (negative: down), a turn back, a classic notch up.
  const Step steps[] = {{-40, 0}, {-40, 0}, {-40, 60}, {-100, 60}, {30, 60}, {-100, 60},
                        {-20, 120}, {-240, 240}, {120, 180}};
  for (const Step& step : steps) {
    turn(step.delta);
    EXPECT_EQ(window->scrollBarPosition(), step.position) << step.delta;
  }
}

TEST_F(MainWindowScrollTest, GamesThatDoNotGrowDownwardsAndTheSwitchOffNeverScroll) {
  model::RuleTable()[3] = 2;
  layOutTo(window->clientHeight() + 500);
  EXPECT_FALSE(window->scrollBarVisible());
  // The scroll bar is brought up first, so that the last check sees the setting hide a visible bar
  // and not one that had never appeared.
  model::RuleTable()[3] = 1;
  layOutTo(window->clientHeight() + 500);
  ASSERT_TRUE(window->scrollBarVisible());
  model::fnSetSetting(model::Setting::VertScrollBar, 1, "N");
  layOutTo(window->clientHeight() + 500);
  EXPECT_FALSE(window->scrollBarVisible());
}
