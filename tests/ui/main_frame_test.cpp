// The main window's frame as the player meets it: the skinned toolbars, the windows repainted with
// the table, the Open button's drop-down, Game information with the statistics switched off, the
// first start's check of the player names, and the table's own background before the first game
// and during the pause.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "customize/customize_dialog.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "support/program_fixture.h"
#include "table/canvas.h"
#include "table/library_pictures.h"
#include "ui/main_window/card_counter.h"
#include "ui/choosing/fast_search.h"
#include "ui/choosing/game_chooser.h"
#include "ui/records/game_information.h"
#include "ui/choosing/game_preview.h"
#include "ui/main_window/info_windows.h"
#include "ui/modal.h"
#include "ui/choosing/players_dialog.h"
#include "ui/main_window/table_view.h"

namespace {

using testsupport::ProgramRunTest;

// Checks what the main window shows around the cards: which toolbar is up, what is repainted,
// which dialogs a command opens and what background lies behind it all. Fixtures pass a
// preferences text to the program before it starts. Scoped answers close the modal dialogs, which
// would otherwise hold the test, and often count them on the way. Backgrounds are compared pixel
// by pixel with the library bitmap, and repaints are counted by an event filter.
class PaintCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the watched widget still paints itself.
    return false;
  }
  int paints = 0;
};

// Gives the names of the visible bars in the window's order. Comparing the whole list with a
// single name also proves that the other bars are hidden.
std::vector<std::string> shownToolBars(const ui::TfrmMain& window) {
  std::vector<std::string> names;
  for (const QToolBar* bar : window.toolBars())
    if (bar->isVisible()) names.push_back(bar->objectName().toStdString());
  return names;
}

using MainFrameTest = ProgramRunTest;

class SkinnedToolbars : public ProgramRunTest {
 protected:
  std::string startPreferences() const override { return "[Preference]\r\nUse_Skins=Y\r\n"; }
  // Tools > Customize, left with Cancel: the toolbars follow the preferences afterwards.
  void customizeAndCancel() {
    window().activateWindow();
    // Activation arrives later from the window system, and the shortcut below needs the active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // Queued before the key press, because the modal dialog holds keyClick until it closes. The
    // timer then fires inside the dialog's own event loop and rejects it there.
    QTimer::singleShot(0, &window(), [] {
      if (auto* dialog = qobject_cast<customize::TfrmCustomize*>(QApplication::activeModalWidget())) dialog->reject();
    });
    QTest::keyClick(window().table(), Qt::Key_U, Qt::ControlModifier);
    settle();
  }
};

TEST_F(SkinnedToolbars, OneToolbarShowsOfTheSizeAndLookChosenAndTheButtonsAndPanelsWorkOnIt) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(shownToolBars(window()), Names{"ToolBarLarge_Skin"});
  window().action("Smallicons1")->trigger();
  settle();
  EXPECT_EQ(shownToolBars(window()), Names{"toolBarSmall_Skin"});

  // The skinned bar carries the commands: its New button deals a new game.
  QToolBar* bar = window().smallSkinToolBar();
  const std::string number = model::fnGetSetting(model::Setting::GameNumber, 15);
  // A changed game number is the sign that the click on the skinned bar reached the New command.
  QTest::mouseClick(bar->widgetForAction(window().action("mnuNew")), Qt::LeftButton);
  settle();
  EXPECT_NE(model::fnGetSetting(model::Setting::GameNumber, 15), number);
  // The time panel stands in the skinned bar's row, right of its buttons.
  const QRect panel = window().timePanel()->geometry();
  const QWidget* exit = bar->widgetForAction(window().action("mnuEsci"));
  EXPECT_TRUE(window().timePanel()->isVisible());
  EXPECT_GE(panel.center().y(), bar->geometry().top());
  EXPECT_LE(panel.center().y(), bar->geometry().bottom());
  // The button's rectangle is relative to its bar, so the bar's x is added before it is compared
  // with the panel.
  EXPECT_GT(panel.left(), bar->x() + exit->geometry().right());

  // Skins switched off in the preferences take effect when Customize closes.
  model::PreferencesFile().writeString("Preference", "Use_Skins", "N");
  customizeAndCancel();
  EXPECT_EQ(shownToolBars(window()), Names{"toolBarSmall"});
  window().action("Largeicons1")->trigger();
  EXPECT_EQ(shownToolBars(window()), Names{"toolBarLarge"});
  // Size and look are separate choices: large icons were picked while the skins were off, and
  // switching the skins on again must give the large skinned bar.
  model::PreferencesFile().writeString("Preference", "Use_Skins", "Y");
  customizeAndCancel();
  EXPECT_EQ(shownToolBars(window()), Names{"ToolBarLarge_Skin"});
  EXPECT_EQ(model::MainGame().slot(model::Slot::SkinsActive), 1);
}

TEST_F(MainFrameTest, ClosingADialogRepaintsTheCardCounterAndTheFastSearchWindowWithTheTable) {
  window().action("mnuCardCounter")->trigger();
  window().action("mnuGamesFastSearch")->trigger();
  settle();
  // Hidden windows get no paint events, so both must be on the screen before the counting starts.
  ASSERT_TRUE(window().cardCounter()->isVisible());
  ASSERT_NE(ui::frmFastSearch(), nullptr);
  ASSERT_TRUE(ui::frmFastSearch()->isVisible());
  PaintCounter counter, fast;
  // Installed after settle(), so the paints of the windows' first appearance are not counted. Qt
  // drops a filter when its object is destroyed, so the local counters need no removal.
  window().cardCounter()->installEventFilter(&counter);
  ui::frmFastSearch()->installEventFilter(&fast);
  ui::ScopedModalAnswer answer([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  window().action("mnuAbout")->trigger();
  // Nothing is settled after the command: the repaints must have happened by the time trigger()
  // returns, not in some later round of the event loop.
  EXPECT_GT(counter.paints, 0);
  EXPECT_GT(fast.paints, 0);
}

TEST_F(MainFrameTest, TheOpenButtonsArrowShowsTheFastSearchWindowAndTheButtonTheChooser) {
  int choosers = 0;
  ui::ScopedModalAnswer answer([&](QDialog& dialog) {
    if (qobject_cast<ui::TfrmOpenGame*>(&dialog)) ++choosers;
    return static_cast<int>(QDialog::Rejected);
  });
  for (const bool large : {true, false}) {
    SCOPED_TRACE(large ? "large icons" : "small icons");
    // The two sizes are separate toolbars with their own buttons, so the Open button is looked up
    // again in each round.
    window().SetToolBarLarge(large, false);
    settle();
    auto* open = qobject_cast<QToolButton*>(window().visibleToolBar()->widgetForAction(window().action("mnuOpen")));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->popupMode(), QToolButton::MenuButtonPopup);
    // The first round leaves the window open; hidden again, it can only be shown by the new click.
    if (ui::frmFastSearch()) ui::frmFastSearch()->hide();
    // Three pixels from the right edge lies on the arrow part of the button; the later click, four
    // pixels from the left, lies on the button proper.
    QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(open->width() - 3, open->height() / 2));
    settle();
    ASSERT_NE(ui::frmFastSearch(), nullptr);
    EXPECT_TRUE(ui::frmFastSearch()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu instead of the window";
    // Read after the arrow was clicked, so the difference belongs to the click on the button
    // alone.
    const int before = choosers;
    QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(4, open->height() / 2));
    settle();
    EXPECT_EQ(choosers, before + 1);
  }
}

TEST_F(MainFrameTest, F5ShowsTheGameInformationOnlyWhileTheStatisticsAreOn) {
  struct Case {
    int disabled;
    int windows;
    bool message;
  };
  // The disabled case comes first: a message and no window, then a window and no message.
  for (const Case c : {Case{1, 0, true}, Case{0, 1, false}}) {
    SCOPED_TRACE(c.disabled);
    model::MainGame().slot(model::Slot::StatisticsDisabled) = static_cast<int16_t>(c.disabled);
    int windows = 0;
    ui::ScopedModalAnswer answer([&](QDialog& dialog) {
      if (qobject_cast<ui::TfrmAboutGame*>(&dialog)) ++windows;
      return static_cast<int>(QDialog::Rejected);
    });
    // Without this the message of the first round would still be found in the second.
    notes.clear();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(window().table(), Qt::Key_F5);
    settle();
    EXPECT_EQ(windows, c.windows);
    EXPECT_EQ(notes.saw("The Statistics are disabled."), c.message);
  }
}

// A preferences file of an older version: no mark that the names were checked, and a name the
// record files cannot take.
class OldPlayerNames : public ProgramRunTest {
 protected:
  // The Players_Names_V01 mark is missing, and the bar in Bob|Carl is what the check has to find.
  std::string startPreferences() const override {
    return "[Preference]\r\nUserDefault=Ann\r\n[Users]\r\nUser001=Ann\r\nUser002=Bob|Carl\r\n";
  }
  int playersWindows = 0;
  // Built with the fixture, before the program starts, so it also meets the dialogs of start-up.
  // The chooser is answered by starting the last game.
  ui::ScopedModalAnswer answer{[this](QDialog& dialog) {
    if (qobject_cast<ui::TfrmPlayers*>(&dialog)) ++playersWindows;
    if (qobject_cast<ui::TfrmOpenGame*>(&dialog)) ui::fnStartLastGame();
    return static_cast<int>(QDialog::Rejected);
  }};
};

TEST_F(OldPlayerNames, TheFirstStartWithoutTheMarkChecksTheNamesOnce) {
  EXPECT_EQ(playersWindows, 1);
  EXPECT_EQ(model::PreferencesFile().readString("Parameters", "Players_Names_V01", ""), "Y");
  // The counter is not reset, so 1 after the second start means that the stored mark kept the
  // window away.
  restartProgram();
  EXPECT_EQ(playersWindows, 1) << "checked once";
}

// A player who chose the carved wood: it shows before the first game, behind the chooser and after
// the chooser is left without a game, and behind the pause pictures.
class WoodTable : public ProgramRunTest {
 protected:
  // Must agree with Background_bmp in the preferences below; woodAt builds the bitmap's name,
  // B270, from it.
  static constexpr int kWood = 270;
  std::string startPreferences() const override {
    // Fading is off because the tests compare exact colours with the bitmap.
    return "[Preference]\r\nBackground_def=N\r\nBackground_bmp=270\r\nFade_Background=N\r\n";
  }
  int choosers = 0;
  ui::ScopedModalAnswer answer{[this](QDialog& dialog) {
    if (qobject_cast<ui::TfrmOpenGame*>(&dialog)) ++choosers;
    return static_cast<int>(QDialog::Rejected);
  }};
  // The colour expected at a point when the bitmap is tiled from the top left corner. With a
  // bitmap 128 pixels wide, x = 200 would fall on column 72 of the second tile.
  static QRgb woodAt(QPoint at) {
    QImage wood;
    EXPECT_TRUE(table::fnLoadLibraryBitmap(wood, "B" + std::to_string(kWood)));
    return wood.pixel(at.x() % wood.width(), at.y() % wood.height());
  }
  // The table widget's picture, as the player sees it.
  QImage shown() { return window().table()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(WoodTable, TheEmptyTableAfterStartUpAndAfterTheChooserShowsTheChosenBackground) {
  // The chooser came up once during start-up and was rejected, which leaves the table without a
  // game.
  ASSERT_EQ(choosers, 1);
  ASSERT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 0) << "no game dealt";
  // Points near the corner, further inside and near the right edge, so that the tiling is checked
  // across the table and not just in its first tile.
  for (const QPoint at : {QPoint(3, 4), QPoint(200, 150), QPoint(window().table()->width() - 5, 40)}) {
    EXPECT_EQ(shown().pixel(at), woodAt(at)) << at.x() << "," << at.y();
    EXPECT_NE(shown().pixel(at), qRgb(0, 128, 0));
  }
  // The chooser opened again and left: still the wood.
  window().action("mnuOpen")->trigger();
  settle();
  EXPECT_EQ(choosers, 2);
  EXPECT_EQ(shown().pixel(QPoint(200, 150)), woodAt(QPoint(200, 150)));
}

TEST_F(WoodTable, ThePauseShowsThePicturesOnTheChosenBackground) {
  startGame("Klondike", "1234567890123");
  QRgb corner = 0;
  // The pause holds trigger() until a key arrives, so the look at the surface is queued
  // beforehand. The pixel has to be read before the key press, which ends the pause.
  QTimer::singleShot(0, &window(), [&] {
    corner = table::WindowSurface().image().pixel(2, window().table()->height() - 3);
    QTest::keyClick(window().table(), Qt::Key_A);
  });
  window().action("mnuPause")->trigger();
  EXPECT_FALSE(window().paused());
  EXPECT_EQ(corner, woodAt(QPoint(2, window().table()->height() - 3)));
}

TEST_F(WoodTable, TheChoosersPreviewShowsTheChosenBackgroundAndBack) {
  QImage preview;
  {
    // Takes the place of the fixture's answer until the block ends, to look into the chooser
    // before it is rejected.
    ui::ScopedModalAnswer look([&](QDialog& dialog) {
      if (auto* chooser = qobject_cast<ui::TfrmOpenGame*>(&dialog)) {
        chooser->show();
        // The view is chosen before the game, and settle() lets the preview be drawn before it is
        // copied.
        chooser->showView(ui::kViewAllGames);
        chooser->selectGame(ui::kFirstSelectedGameId);
        settle();
        // Copied out while the dialog is still there; the checks run after it has closed.
        preview = chooser->previewLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
      }
      return static_cast<int>(QDialog::Rejected);
    });
    window().action("mnuOpen")->trigger();
    settle();
  }
  ASSERT_FALSE(preview.isNull());
  EXPECT_EQ(preview.pixel(1, 1), woodAt(QPoint(1, 1)));

  // The piles of the preview are made of the chosen back: a plain red one turns them red.
  ui::PreviewPictures pictures;
  pictures.LoadPreviewPictures();
  QImage red(71, 96, QImage::Format_RGB32);
  red.fill(Qt::red);
  // Taken before useBack, to be compared with the same picture made from the new back.
  const QImage stock = pictures.picture(66);  // a squared face-down stock
  pictures.useBack(red);
  int opaque = 0, redPixels = 0;
  const QImage back = pictures.picture(54);
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x) {
      // Transparent pixels lie outside the drawn cards and say nothing about the back.
      if (qAlpha(back.pixel(x, y)) == 0) continue;
      ++opaque;
      // The mask drops the alpha, so 0xFFFF0000 counts as red; the comparison adds 1 or 0.
      redPixels += (back.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u;
    }
  // Without this an entirely transparent picture would pass the next check with 0 equal to 0.
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(redPixels, opaque);
  EXPECT_NE(pictures.picture(66), stock);
}

}  // namespace
