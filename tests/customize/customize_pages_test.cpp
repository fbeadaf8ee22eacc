// Tools > Customize in the running program: the General, Animations and Sounds pages. Each option
// chosen and kept with OK changes what it names, Cancel changes nothing, and OK keeps the choice
// across a restart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "customize/customize_dialog.h"
#include "customize/display_options.h"
#include "customize/preference_pages.h"
#include "customize/random_marks.h"
#include "customize/sound_events.h"
#include "engine/driver.h"
#include "engine/headless.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "support/program_fixture.h"
#include "table/card_metrics.h"
#include "table/random_appearance.h"
#include "ui/main_window/table_view.h"

namespace {

using customize::TfrmCustomize;
using Kind = platform::SoundMode;

// Passed to SoundsPage::leaf. Leaf numbers start at 1: the restart test switches leaf(1) on and
// reads the result in events[0].
constexpr int kUndoEvent = 4;

// The tests share one cycle: withDialog opens the dialog and edits it, then the test reads the
// outcome outside it, from the stored preference, the running window, the virtual clock or the
// recorded sounds. A choice counts as kept only when it shows there, not when the dialog's own
// widgets show it.
class CustomizePagesTest : public testsupport::ProgramRunTest {
 protected:
  // The preview player is shared static state, and one test replaces it with a lambda that
  // captures that test's locals by reference. Putting the saved one back here stops a later
  // preview from calling into a stack frame that is gone.
  void TearDown() override {
    TfrmCustomize::winningPreviewPlayer() = savedPlayer;
    ProgramRunTest::TearDown();
  }
  // Opens the dialog with Ctrl+U and runs `work` on it once it shows; `work` closes it (else
  // Cancel does).
  void withDialog(const std::function<void(TfrmCustomize&)>& work) {
    // The window has to be active before the timer below is queued. key() waits for activation
    // too, and if that wait had to process events, the timer could fire before the dialog exists.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    bool ran = false;
    // The timer is queued ahead of the shortcut because the work must run while the dialog is up,
    // from inside the event processing that key() sets off.
    QTimer::singleShot(0, &window(), [&] {
      auto* dialog = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
      // A fatal assertion in here leaves only the lambda, so `ran` stays false and the check after
      // key() fails as well.
      ASSERT_NE(dialog, nullptr);
      ran = true;
      work(*dialog);
      // Work that already accepted or rejected the dialog leaves it hidden, and then this does
      // nothing. Otherwise the dialog is cancelled, so that no modal window outlives the helper.
      if (dialog->isVisible()) dialog->reject();
    });
    key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(ran);
  }
  // Keys go straight to the table widget. settle() then lets their effects finish, so a caller can
  // check the result on its next line.
  void key(Qt::Key k, Qt::KeyboardModifier modifiers = Qt::NoModifier) {
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(window().table(), k, modifiers);
    settle();
  }
  // Uses click() rather than setChecked() so that the box reacts as it does to the player. A
  // disabled box ignores the click, and the last assertion reports it.
  static void tick(TfrmCustomize& d, const char* name, bool on) {
    auto* box = d.findChild<QCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name;
    if (box->isChecked() != on) box->click();
    ASSERT_EQ(box->isChecked(), on) << name;
  }
  // The "?" default tells a key that was never stored from one stored as "N"; the Cancel checks
  // rely on that difference.
  static std::string preference(const char* key) { return model::PreferencesFile().readString("Preference", key, "?"); }
  // Plays the first legal move in the list; which one it is does not matter, as the callers only
  // need something to undo.
  static void playOneMove() {
    const auto moves = engine::fnListLegalMoves();
    ASSERT_FALSE(moves.empty());
    ASSERT_TRUE(engine::fnPlayMove(moves.front()));
  }
  // The virtual time a new deal takes.
  long long dealTime() {
    // Queues a yes for up to three questions, so that no prompt holds up the deal being timed.
    notes.yesNoAnswers = {true, true, true};
    const uint32_t before = clock.tickCount();
    key(Qt::Key_F2);
    return clock.tickCount() - before;
  }
  static bool played(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  std::vector<std::string> soundsOfUndo() {
    playOneMove();
    // Clearing after the move drops the move's own sounds, so the returned names come from Ctrl+Z
    // alone.
    sounds.clear();
    key(Qt::Key_Z, Qt::ControlModifier);
    std::vector<std::string> names;
    for (const auto& entry : sounds.entries) names.push_back(entry.name);
    return names;
  }

  // Initialised while the fixture is built, before a test body can install its own player.
  std::function<void(const std::string&, int)> savedPlayer = TfrmCustomize::winningPreviewPlayer();
};

TEST_F(CustomizePagesTest, TheDialogShowsItsPagesInOrderAndOpensOnGeneral) {
  withDialog([](TfrmCustomize& d) {
    QStringList titles;
    for (int i = 0; i < d.pages()->count(); ++i) titles << d.pages()->tabText(i);
    // Captions are compared raw: an ampersand marks the shortcut letter, and the padding spaces
    // are part of the text.
    EXPECT_EQ(titles, (QStringList{"&General", "  &Cards  ", " Dec&ks  ", "&Backgrounds", "Anima&tions", " &Sounds "}));
    EXPECT_EQ(d.pages()->currentIndex(), 0);
    // The toolbar has only the flat look, so its box shows ticked and cannot be changed.
    auto* flat = d.findChild<QCheckBox*>("chkTBFlatBtn");
    EXPECT_TRUE(flat->isChecked());
    EXPECT_FALSE(flat->isEnabled());
  });
}

// The rows run in order in one running program and nothing is reset between them, so a row starts
// from what the earlier rows left. Moving a row can break those after it.
TEST_F(CustomizePagesTest, EachOptionKeptWithOkChangesWhatItNames) {
  struct Row {
    const char* option;
    std::function<void(TfrmCustomize&)> choose;
    std::function<void()> expectEffect;
  };
  // Filled by the "slowest cards" row and compared in two later rows. It lives outside the table
  // because the lambdas capture it by reference.
  long long slowDeal = 0;
  const std::vector<Row> rows = {
      {"time panel hidden", [](auto& d) { tick(d, "chkShowTime", false); },
       [&] {
         EXPECT_FALSE(window().timePanel()->isVisible());
         EXPECT_EQ(preference("Show_Time"), "N");
       }},
      {"time panel shown", [](auto& d) { tick(d, "chkShowTime", true); },
       [&] { EXPECT_TRUE(window().timePanel()->isVisible()); }},
      {"score panel hidden", [](auto& d) { tick(d, "chkShowScore", false); },
       [&] { EXPECT_FALSE(window().scorePanel()->isVisible()); }},
      {"small buttons", [](auto& d) { tick(d, "chkTBLargeIcons", false); },
       [&] {
         EXPECT_FALSE(window().largeToolBar()->isVisible());
         EXPECT_TRUE(window().smallToolBar()->isVisible());
       }},
      {"large buttons", [](auto& d) { tick(d, "chkTBLargeIcons", true); },
       [&] { EXPECT_TRUE(window().largeToolBar()->isVisible()); }},
      {"no status bar", [](auto& d) { tick(d, "chkStatusbar", false); },
       [&] { EXPECT_FALSE(window().statusBar()->isVisible()); }},
      {"status bar", [](auto& d) { tick(d, "chkStatusbar", true); },
       [&] { EXPECT_TRUE(window().statusBar()->isVisible()); }},
      {"cards without shadow", [](auto& d) { tick(d, "chkShadowed", false); },
       [&] { EXPECT_EQ(table::ShadowOffset(), 0); }},
      {"cards with shadow", [](auto& d) { tick(d, "chkShadowed", true); },
       [&] { EXPECT_GT(table::ShadowOffset(), 0); }},
      {"slowest cards", [](auto& d) { d.animationsPage()->speed()->setValue(1); },
       [&] {
         // The stored number falls as the slider rises: position 1 stores 50, position 5 stores 0,
         // and the restart test sees position 4 stored as 3.
         EXPECT_EQ(preference("Speed_Move_Card"), "50");
         slowDeal = dealTime();
       }},
      {"fastest cards", [](auto& d) { d.animationsPage()->speed()->setValue(5); },
       [&] {
         EXPECT_EQ(model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, -1), 0);
         EXPECT_LT(dealTime(), slowDeal);
       }},
      {"slow cards without deal animation",
       [](auto& d) {
         // The speed goes back to 1, the setting slowDeal was measured at, so a shorter deal can
         // only come from the animation being off.
         d.animationsPage()->speed()->setValue(1);
         tick(d, "chkDealAnimation", false);
       },
       [&] { EXPECT_LT(dealTime(), slowDeal); }},
      {"all sounds off", [](auto& d) { tick(d, "chkSoundsEnabled", true); },
       [&] { EXPECT_TRUE(soundsOfUndo().empty()); }},
      {"all sounds on", [](auto& d) { tick(d, "chkSoundsEnabled", false); },
       [&] {
         // Despite its object name, chkSoundsEnabled silences the program when ticked, so this row
         // unticks it. On failure the message gives the number of sounds heard and of moves left.
         const auto names = soundsOfUndo();
         EXPECT_TRUE(played(names, "Undo")) << names.size() << " " << engine::fnListLegalMoves().size();
       }},
      {"the undo sound off",
       [](auto& d) {
         customize::SoundsPage* page = d.soundsPage();
         // The Delete button acts on the current tree item, so the undo leaf must be selected
         // first.
         page->events()->setCurrentItem(page->leaf(kUndoEvent));
         page->findChild<QPushButton*>("btnSounds_Delete")->click();
       },
       [&] {
         EXPECT_FALSE(played(soundsOfUndo(), "Undo"));
         EXPECT_EQ(preference("Sounds_Undo"), "N");
         // Redo reads "Y" because the row before unticked the master switch, which turned every
         // event on; only Undo was switched off since.
         EXPECT_EQ(preference("Sounds_Redo"), "Y");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.option);
    withDialog([&](TfrmCustomize& d) {
      row.choose(d);
      d.accept();
    });
    // Runs after the dialog has closed, because several effects send Ctrl+Z or F2 to the main
    // window.
    row.expectEffect();
  }
}

TEST_F(CustomizePagesTest, CancelKeepsEveryValueAndOkKeepsTheChoiceAcrossARestart) {
  const customize::DisplayOptions before = customize::fnReadDisplayOptions();
  // Shared by both passes, so Cancel and OK face exactly the same edits and differ only in how the
  // dialog closes.
  const auto choose = [](TfrmCustomize& d) {
    tick(d, "chkShowScore", false);
    tick(d, "chkPilesSize", true);
    tick(d, "chkDoubleTableaus", true);
    tick(d, "chkIrregularPiles", true);
    tick(d, "chkAutomaticFaceUp", false);
    d.animationsPage()->speed()->setValue(4);
    d.animationsPage()->winningAnimation()->setCurrentText("Circles");
    d.animationsPage()->winningTime()->setValue(60);
    d.soundsPage()->setEventOn(d.soundsPage()->leaf(1), true);
  };
  withDialog([&](TfrmCustomize& d) {
    choose(d);
    d.reject();
  });
  EXPECT_EQ(customize::fnReadDisplayOptions(), before);
  EXPECT_TRUE(window().scorePanel()->isVisible());
  // Still "?", so Cancel did not even write a default for a key that was never stored.
  EXPECT_EQ(preference("ShowPilesSize"), "?");

  withDialog([&](TfrmCustomize& d) {
    choose(d);
    d.accept();
  });
  const customize::DisplayOptions chosen = customize::fnReadDisplayOptions();
  EXPECT_NE(chosen, before);
  EXPECT_EQ(model::fnGetSetting(model::Setting::IrregularPiles, 1), "Y");

  // The old program goes first, then the game model, and only then is a new program built. The
  // choices therefore have to come back from storage, not from objects left in memory.
  program.reset();
  model::resetGameModel();
  program = std::make_unique<ui::Program>();
  program->start();
  settle();
  const customize::DisplayOptions restarted = customize::fnReadDisplayOptions();
  EXPECT_EQ(restarted, chosen);
  EXPECT_FALSE(restarted.showScore);
  EXPECT_TRUE(restarted.pilesSize);
  EXPECT_TRUE(restarted.doubleTableaus);
  EXPECT_FALSE(restarted.automaticFaceUp);
  EXPECT_EQ(restarted.speed, 4);
  // The dialog's position 4 and the stored 3 are two forms of one speed; the line above reads the
  // first, this one the second.
  EXPECT_EQ(model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, -1), 3);
  EXPECT_EQ(restarted.winningAnimation, "Circles");
  EXPECT_EQ(restarted.winningTime, 60);
  EXPECT_TRUE(restarted.events[0]) << "New game";
  EXPECT_FALSE(window().scorePanel()->isVisible());
}

TEST_F(CustomizePagesTest, TheMasterSoundSwitchDecidesEveryEventOnlyWhenThePlayerMovesIt) {
  struct Case {
    const char* name;
    bool storedOff;                       // "Disable all sounds" as the dialog opens
    std::function<void(TfrmCustomize&)> act;
    std::string enabled;                  // Sounds_Enabled stored by OK
    std::string undoLetter, redoLetter;   // two events stored by OK
  };
  // In the first two rows the player moves the switch and both events take its value. In the last
  // two it stays put, and the stored Undo "N" and Redo "Y" survive OK, even with the master off.
  const std::vector<Case> cases = {
      {"ticked before OK", false, [](auto& d) { tick(d, "chkSoundsEnabled", true); }, "N", "N", "N"},
      {"unticked before OK", true, [](auto& d) { tick(d, "chkSoundsEnabled", false); }, "Y", "Y", "Y"},
      {"left ticked", true, [](auto&) {}, "N", "N", "Y"},
      {"left unticked", false, [](auto&) {}, "Y", "N", "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::fnSetSetting(model::Setting::SoundsEnabled, 1, c.storedOff ? "N" : "Y");
    // Undo and Redo start with opposite letters so that an unwanted overwrite shows either way:
    // all "Y" would change Undo, all "N" would change Redo.
    model::fnSetSetting(model::SoundSwitch::Undo, 1, "N");
    model::fnSetSetting(model::SoundSwitch::Redo, 1, "Y");
    withDialog([&](TfrmCustomize& d) {
      c.act(d);
      d.accept();
    });
    EXPECT_EQ(preference("Sounds_Enabled"), c.enabled);
    EXPECT_EQ(preference("Sounds_Undo"), c.undoLetter);
    EXPECT_EQ(preference("Sounds_Redo"), c.redoLetter);
  }
}

TEST_F(CustomizePagesTest, TheSoundButtonsFollowTheSelectedEventAndPlayItsSound) {
  withDialog([&](TfrmCustomize& d) {
    customize::SoundsPage* page = d.soundsPage();
    auto* enable = page->findChild<QPushButton*>("btnSounds_Add");
    auto* disable = page->findChild<QPushButton*>("btnSounds_Delete");
    auto* play = page->findChild<QPushButton*>("btnSoundGo");
    // isVisible() is true only when every parent is visible too, so the Sounds page must be the
    // current tab before the play button is checked.
    d.pages()->setCurrentWidget(page);
    page->events()->setCurrentItem(page->events()->topLevelItem(0));  // a group
    EXPECT_FALSE(enable->isEnabled());
    EXPECT_FALSE(disable->isEnabled());
    EXPECT_FALSE(play->isVisible());
    page->events()->setCurrentItem(page->leaf(18));  // Game won, on by default
    EXPECT_TRUE(disable->isEnabled());
    EXPECT_FALSE(enable->isEnabled());
    EXPECT_TRUE(play->isVisible());
    // Leaves only what the play button starts for the exact comparison below.
    sounds.clear();
    play->click();
    EXPECT_EQ(sounds.played(Kind::Async), std::vector<std::string>{"Won"});
    page->findChild<QPushButton*>("btnSoundStop")->click();
    EXPECT_EQ(sounds.stops(), 1);
    // Switching the event off swaps which of the two buttons is enabled. The dialog is then left
    // open, and withDialog cancels it.
    disable->click();
    EXPECT_TRUE(enable->isEnabled());
    EXPECT_FALSE(page->eventOn(page->leaf(18)));
  });
}

TEST_F(CustomizePagesTest, TheWinningAnimationIsPreviewedWithTheDialogAwayAndThenShownAgain) {
  std::vector<std::pair<std::string, int>> played;
  int speedDuring = -1;
  bool hiddenDuring = false, shownAgain = false;
  // Stands in for the real player and records what it is given, along with the state of the
  // program at that moment.
  TfrmCustomize::winningPreviewPlayer() = [&](const std::string& name, int seconds) {
    played.emplace_back(name, seconds);
    speedDuring = model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, -1);
    // No active modal widget means the dialog is out of the way while the animation plays.
    hiddenDuring = QApplication::activeModalWidget() == nullptr;
    // Looks for the dialog from the event loop, once this player has returned, and cancels it
    // there so that nothing chosen is stored.
    QTimer::singleShot(0, &window(), [&] {
      auto* again = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
      shownAgain = again != nullptr;
      if (again) again->reject();
    });
  };
  const int speedBefore = model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, -1);
  withDialog([&](TfrmCustomize& d) {
    customize::AnimationsPage* page = d.animationsPage();
    page->winningAnimation()->setCurrentText("(None)");
    EXPECT_FALSE(page->winningTime()->isEnabled());
    page->winningAnimation()->setCurrentText("Lines");
    page->winningTime()->setValue(0);
    // With an animation chosen, the 0 set above is raised to 10, the number of seconds the player
    // must then receive.
    EXPECT_EQ(page->winningTime()->value(), 10) << "no animation lasts no time";
    page->speed()->setValue(5);
    page->findChild<QPushButton*>("btnWinningPreview")->click();
  });
  settle();
  EXPECT_EQ(played, (std::vector<std::pair<std::string, int>>{{"Lines", 10}}));
  // The preview runs at the page's slider position 5, stored as 0, although OK was never pressed.
  // The check further down shows the old speed put back.
  EXPECT_EQ(speedDuring, 0);
  EXPECT_TRUE(hiddenDuring);
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, -1), speedBefore);
  EXPECT_EQ(preference("Winning_Animations"), "?") << "Cancel after the preview stores nothing";
}

TEST_F(CustomizePagesTest, TheRandomMarksAreKeptByOkAndTheNextGameDrawsOnlyFromTheMarkedItems) {
  using table::AppearanceKind;
  // Searches every level of the tree for the exact caption and gives null when it is absent.
  const auto node = [](QTreeWidget* tree, const char* caption) {
    const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  };
  // Clears every mark, then marks Sun alone. It leaves the dialog open, so the caller decides
  // between Cancel and OK.
  const auto onlySun = [&](TfrmCustomize& d) {
    customize::RandomPanel* panel = d.randomDecks();
    d.pages()->setCurrentIndex(2);
    tick(d, "chkRandomDeck", true);
    EXPECT_TRUE(panel->clearButton()->isVisibleTo(&d));
    // The answer has to be queued before the click, because the button asks "Clear all?" first.
    notes.yesNoAnswers = {true};
    panel->clearButton()->click();
    EXPECT_TRUE(notes.saw("Clear all?"));
    EXPECT_FALSE(customize::isIncluded(node(d.decksTree(), "Eagle")));
    d.decksTree()->setCurrentItem(node(d.decksTree(), "Sun"));
    // The button's caption names what the next click will do, so it turns to "Unselect" once Sun
    // is marked.
    EXPECT_EQ(panel->includeButton()->text(), "Select");
    panel->includeButton()->click();
    EXPECT_EQ(panel->includeButton()->text(), "Unselect");
    EXPECT_TRUE(customize::isIncluded(node(d.decksTree(), "Sun")));
  };
  withDialog([&](TfrmCustomize& d) {
    // The card sets have the switch only.
    EXPECT_FALSE(d.randomCards()->clearButton()->isVisibleTo(&d));
    onlySun(d);
    d.reject();
  });
  EXPECT_TRUE(table::fnRandomItemIncluded(AppearanceKind::Decks, "Eagle")) << "Cancel keeps the marks";
  EXPECT_EQ(model::fnGetSetting(188, 1), "N");

  withDialog([&](TfrmCustomize& d) {
    onlySun(d);
    // The current item decides the stored back, "027" for Horse, while the marks decide the draw;
    // the two are independent.
    d.decksTree()->setCurrentItem(node(d.decksTree(), "Horse"));  // the back chosen, left out of the draw
    d.accept();
  });
  EXPECT_FALSE(table::fnRandomItemIncluded(AppearanceKind::Decks, "Eagle"));
  EXPECT_TRUE(table::fnRandomItemIncluded(AppearanceKind::Decks, "Sun"));
  EXPECT_EQ(preference("Random_Deck"), "Y");
  EXPECT_EQ(model::fnGetSetting(model::Setting::BackCard, 3), "027");
  notes.yesNoAnswers = {true, true, true};
  // The draw takes Sun, the one back of the list left in it, or a back of the add-on package,
  // which the list does not show and so keeps its own mark.
  for (int game = 0; game < 4; ++game) {
    key(Qt::Key_F2);
    // Refills the answers so that the next F2 also starts with three.
    notes.yesNoAnswers = {true, true, true};
    const bool addOn = model::fnSettingIsYes(259);
    // Sun is stored as "010". Horse was the back before the first deal, so a draw that ignored the
    // marks and kept "027" would fail here.
    EXPECT_TRUE(addOn || model::fnGetSetting(model::Setting::BackCard, 3) == "010") << model::fnGetSetting(21, 3);
  }

  // Opens the dialog once more to show that it reads the stored marks and the switch back into its
  // widgets.
  withDialog([&](TfrmCustomize& d) {
    EXPECT_TRUE(customize::isIncluded(node(d.decksTree(), "Sun")));
    EXPECT_FALSE(customize::isIncluded(node(d.decksTree(), "Eagle")));
    EXPECT_TRUE(d.findChild<QCheckBox*>("chkRandomDeck")->isChecked());
  });
}

}  // namespace
