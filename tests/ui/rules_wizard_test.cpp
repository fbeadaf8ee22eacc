// The rules wizard and the menu look on the program's real main window (offscreen platform).
#include "ui/customizing/rules_wizard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "engine/drag_drop.h"
#include "engine/driver.h"
#include "engine/life_cycle.h"
#include "engine/headless.h"
#include "engine/table_input.h"
#include "model/custom_games.h"
#include "model/custom_rule_choices.h"
#include "model/game_catalogue.h"
#include "model/data_folder.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/rules_help.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/recording_notifier.h"
#include "platform/core/sound.h"
#include "records/record_files.h"
#include "records/statistics.h"
#include "support/program_fixture.h"
#include "ui/main_window/flat_menu.h"
#include "ui/choosing/game_chooser.h"
#include "ui/choosing/game_selection.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"
#include "ui/program.h"
#include "table/table_host.h"
#include "ui/main_window/table_view.h"
#include <QDir>

namespace {

// Folder of the built program files, with a trailing slash so that file names can be appended
// directly. Only the headless test reads from it, and it skips itself when GAMES.DAT is absent
// there.
const std::string kStage = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/";
constexpr int kKlondike = 0;

using WizardAnswer = std::function<void(ui::TfrmWizardRules&)>;

// Fixture that runs the real program and answers its modal dialogs from callbacks. A test stores
// what it wants done in chooserAnswer or wizardAnswer, then triggers the dialog by keyboard.
// modalAnswer receives the dialog, runs the matching callback and closes whatever is still open,
// so a callback may simply return without dismissing its dialog.
class RulesWizardTest : public testsupport::ProgramRunTest {
 protected:
  // The chooser answer is set before the base class starts the program, because the game is picked
  // in a dialog during start-up. The look test calls this a second time to restart, so it must
  // leave a usable Klondike game each time.
  void startProgram() override {
    chooserAnswer = [](ui::TfrmOpenGame& c) {
      c.showView(ui::kViewAllGames);
      c.selectGame(kKlondike);
      c.btnOKClick();
    };
    ProgramRunTest::startProgram();
    // A fatal assertion in the base method returns only from that method, so the failure has to be
    // checked here before the settings are read.
    if (HasFatalFailure()) return;
    ASSERT_EQ(gameId(), kKlondike);
  }
  static int gameId() { return model::fnGetSettingInteger(model::Setting::GameId, 4, -1); }
  // Reads the whole custom games file as raw bytes, line ends included. A file that cannot be
  // opened gives an empty string, the same as an empty file.
  std::string customFile() const {
    QFile f(QString::fromStdString(model::fnCustomGamesFilePath()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  // The rule string of the customized game `id` as stored.
  static std::string storedRules(int id) {
    // base and rules are filled in by ReadCustomGame. The base game is dropped, as callers compare
    // the rule string alone.
    int base = -1;
    std::string rules;
    model::MainGame().ReadCustomGame(id, base, rules);
    return rules;
  }
  // Ctrl+R on the main window; `answer` works in the wizard, which is then closed.
  void openWizard(const WizardAnswer& answer) {
    // Must be in place before the key press, since the wizard opens and is answered before this
    // method returns. The callback stays stored afterwards, so one that captures locals by
    // reference must be replaced before the wizard opens again.
    wizardAnswer = answer;
    ASSERT_TRUE(window().action("mnuCustomizeRules")->isEnabled());
    // The shortcut reaches the active window only.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    const int before = wizardOpenings;
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    settle();
    // Exactly one more opening is expected. This catches a shortcut that did nothing, in which
    // case the callback and its expectations would never have run. A failure here leaves this
    // helper only, not the calling test.
    ASSERT_EQ(wizardOpenings, before + 1);
  }
  // Clicks without checking that the page changed: a page that refuses its input stays put, and
  // several tests rely on that.
  static void next(ui::TfrmWizardRules& w, int times = 1) {
    for (int i = 0; i < times; ++i) w.button("btnNext")->click();
  }
  // Walks from whichever page is showing to the finish page, enters the name and presses the
  // button once more to finish. Five clicks cover the longest way: three from the first page to
  // the stock page, one to the redeal page and one to the finish page. If the name is refused, the
  // wizard is still on the finish page on return.
  static void finishAs(ui::TfrmWizardRules& w, const QString& name) {
    for (int i = 0; i < 5 && w.page() != ui::TfrmWizardRules::kFinish; ++i) next(w);
    ASSERT_EQ(w.page(), ui::TfrmWizardRules::kFinish);
    w.edit("edtName")->setText(name);
    next(w);
  }
  // A pile is a string with four characters for each card, so 24 cards are 96 characters. Pile 0
  // is the stock and pile 1 the waste.
  static int stockCards() { return static_cast<int>(model::PileLists().stock[0].size() / 4); }
  static int wasteCards() { return static_cast<int>(model::PileLists().stock[1].size() / 4); }

  std::function<void(ui::TfrmOpenGame&)> chooserAnswer;
  WizardAnswer wizardAnswer;
  // Counted before the callback runs, so an opening is recorded even when the callback fails
  // early.
  int wizardOpenings = 0;
  // Declared last so that it is built after, and destroyed before, the callbacks and the counter
  // its lambda reaches through this. Dialogs are shown and settled before the callback because
  // tests check visibility and send keys to them. Any dialog other than the chooser and the wizard
  // is answered as rejected.
  ui::ScopedModalAnswer modalAnswer{[this](QDialog& dialog) {
    if (auto* chooser = qobject_cast<ui::TfrmOpenGame*>(&dialog)) {
      chooser->show();
      settle();
      if (chooserAnswer) chooserAnswer(*chooser);
      if (chooser->isVisible()) chooser->reject();
      return chooser->result();
    }
    if (auto* wizard = qobject_cast<ui::TfrmWizardRules*>(&dialog)) {
      ++wizardOpenings;
      wizard->show();
      settle();
      if (wizardAnswer) wizardAnswer(*wizard);
      if (wizard->isVisible()) wizard->reject();
      return wizard->result();
    }
    return static_cast<int>(QDialog::Rejected);
  }};
};

// Follows one customized game through its whole life: made in the wizard, stored, started at once,
// played, compared with its base game, and finally deleted in the chooser. Each part needs the
// state left by the one before, so the order matters.
TEST_F(RulesWizardTest, CtrlRMakesADrawThreeOnePassKlondikeThatIsListedStartsAndPlaysByItsRules) {
  const model::CustomizableRules permitted = model::fnCustomizableRules(kKlondike);
  // The wizard steps below change both of these rules. Without permission for them the stored
  // fields could not be expected to follow the choices.
  ASSERT_TRUE(permitted.stockTurn && permitted.redeals);
  notes.yesNoAnswers = {true};  // start the new game now
  openWizard([](ui::TfrmWizardRules& w) {
    EXPECT_EQ(w.windowTitle(), "Rules Wizard [Klondike]");
    EXPECT_FALSE(w.button("btnBack")->isEnabled());
    next(w, 3);
    ASSERT_EQ(w.page(), ui::TfrmWizardRules::kStock);
    EXPECT_EQ(w.edit("edtCardsShuffeled")->text(), "1") << "Klondike turns one card";
    w.edit("edtCardsShuffeled")->setText("3");
    next(w);
    w.radio("rb_Redeal_None")->click();
    EXPECT_EQ(w.totalDealsLabel()->text(), "(1 deal in all)");
    next(w);
    EXPECT_EQ(w.button("btnNext")->text(), "&Finish");
    EXPECT_EQ(w.edit("edtName")->text(), "Klondike");
    w.edit("edtName")->setText("Klondike Three");
    next(w);
    EXPECT_GE(w.storedGameId(), model::kFirstCustomGameId);
  });
  ASSERT_EQ(wizardOpenings, 1);
  const int id = model::MainGame().CustomGameIdOfName("Klondike Three");
  ASSERT_EQ(id, model::kFirstCustomGameId);
  // The first three characters are the cards turned per click, 003, and the next three are the
  // redeal field, where 000 stands for no redeals.
  EXPECT_EQ(storedRules(id).substr(0, 6), "003000");
  // The name is padded to 50 characters: "Klondike Three" has 14, so 36 spaces follow. Four more
  // digits end that line, and the rule string starts the next one after a CR LF pair.
  EXPECT_NE(customFile().find("8000Klondike Three" + std::string(36, ' ') + "0000\r\n003000"), std::string::npos);

  // The new game is in play, by its own rules.
  EXPECT_EQ(gameId(), id);
  // The rule table in play must carry the same two values as the stored string: 3 cards per click
  // and 0 redeals.
  EXPECT_EQ(model::RuleTable()[24], 3);
  EXPECT_EQ(model::RuleTable()[16], 0);
  EXPECT_TRUE(window().windowTitle().contains("[Klondike Three]"));
  const int stock = stockCards();
  // At least six cards guarantee that the first click can turn a full three and still leave a
  // stock to go on with.
  ASSERT_GE(stock, 6);
  // Three cards a click (Autoplay may carry an ace on from the waste at once).
  window().FormKeyPress(' ');
  EXPECT_EQ(stockCards(), stock - 3);
  EXPECT_GE(wasteCards(), 1);
  // One press per original card is more than needed. With 24 cards the first press leaves 21,
  // seven more empty the stock, and the remaining presses already fall on an empty one.
  for (int i = 0; i < stock; ++i) window().FormKeyPress(' ');
  EXPECT_EQ(stockCards(), 0);
  // Taken only after the stock has run out, so that cards carried off the waste during the deal do
  // not disturb the comparison after the next press.
  const int waste = wasteCards();
  window().FormKeyPress(' ');
  EXPECT_EQ(stockCards(), 0) << "one pass: the waste never goes back";
  EXPECT_EQ(wasteCards(), waste);

  // Its rules window compares it with Klondike.
  const platform::CustomRulesPage page = model::fnCustomRulesPage(id, "Klondike Three");
  // Entry 0 of each pair belongs to the customized game. Entry 1 must differ for both rules that
  // were changed in the wizard.
  EXPECT_EQ(page.gameFrom, "Klondike");
  EXPECT_EQ(page.cardsPerTurn[0], "3");
  EXPECT_NE(page.cardsPerTurn[0], page.cardsPerTurn[1]);
  EXPECT_NE(page.redeals[0], page.redeals[1]);

  // It is listed under the customized games; deleting it there removes it and its records.
  records::FinishedGame lost = records::fnFinishedGameFromSettings(false, 0, clock.now());
  records::fnRecordGameResult(lost);
  const std::string player = lost.player;
  ASSERT_EQ(lost.gameId, id);
  ASSERT_EQ(records::fnReadGameStatistics(id, player).record.lost, 1);
  // Replaces the answer used at start-up, so that the next chooser deletes the game instead of
  // choosing one. The yes has to be queued before the Delete key, which raises the question.
  chooserAnswer = [&](ui::TfrmOpenGame& c) {
    c.showView(ui::kViewGroups);
    QTreeWidgetItem* group = c.groupNode(ui::kCustomizedGroupCode);
    ASSERT_EQ(group->childCount(), 1);
    EXPECT_EQ(group->child(0)->text(0), "Klondike Three");
    c.tree(ui::kViewGroups)->setCurrentItem(group->child(0));
    notes.yesNoAnswers = {true};
    QTest::keyClick(c.tree(ui::kViewGroups), Qt::Key_Delete);
    c.reject();
  };
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QTest::keyClick(&window(), Qt::Key_F12, Qt::ControlModifier);
  settle();
  EXPECT_EQ(model::MainGame().CustomGameIdOfName("Klondike Three"), -1);
  // Deleting the only customized game takes out both of its lines and leaves the header line, so
  // the file does not become empty.
  EXPECT_EQ(customFile(), "[R-0301]\r\n");
  EXPECT_EQ(records::fnReadGameStatistics(id, player).record.lost, 0);
}

// Makes one customized game per row, changing a single setting each time, and checks the
// characters that setting owns in the stored rule string. The first opening only checks the
// starting choices and is closed without saving.
TEST_F(RulesWizardTest, EverySettingIsWrittenToItsRuleField) {
  // Klondike as shown: one card, unlimited passes, king spaces, down in alternating colours on the
  // tableau, up in suit on the foundations.
  openWizard([](ui::TfrmWizardRules& w) {
    EXPECT_TRUE(w.radio("rb_Redeal_Unlimited")->isChecked());
    EXPECT_FALSE(w.edit("edtRedealsNumber")->isEnabled());
    EXPECT_TRUE(w.radio("rb_Tabl_Spaces_King")->isChecked());
    EXPECT_TRUE(w.radio("rb_Tabl_Down")->isChecked());
    EXPECT_TRUE(w.radio("rb_Tabl_Alternating")->isChecked());
    EXPECT_TRUE(w.radio("rb_Found_Up")->isChecked());
    EXPECT_TRUE(w.radio("rb_Found_Suit")->isChecked());
  });
  const model::CustomizableRules permitted = model::fnCustomizableRules(kKlondike);
  // One setting: the action that chooses it in the wizard, the column where its field starts in
  // the rule string, and the text expected there.
  struct Row {
    const char* name;
    std::function<void(ui::TfrmWizardRules&)> set;
    size_t column;
    const char* stored;
  };
  const auto click = [](const char* radio) {
    return [radio](ui::TfrmWizardRules& w) { w.radio(radio)->click(); };
  };
  // Returns an action that first picks the radio button, if one is given, and then fills the box.
  // The returned lambda copies the pointers because the parameters are gone by the time it runs.
  const auto type = [](const char* box, const char* radio, const char* text) {
    return [=](ui::TfrmWizardRules& w) {
      if (radio) w.radio(radio)->click();
      w.edit(box)->setText(text);
    };
  };
  // The fields fill 17 characters: cards at 0 to 2, redeals at 3 to 5, spaces at 6, tableau
  // direction at 7 and 8, tableau suit at 9 to 11, foundation direction at 12 and 13, foundation
  // suit at 14 to 16. A given number of redeals is stored one higher, so 2 becomes 003. 999 stays
  // as it is, since 1000 would need a fourth digit, and an empty box gives 001.
  std::vector<Row> rows = {
      {"cards 5", type("edtCardsShuffeled", nullptr, "5"), 0, "005"},
      {"cards 0 becomes 1", type("edtCardsShuffeled", nullptr, "0"), 0, "001"},
      {"cards 104", type("edtCardsShuffeled", nullptr, "104"), 0, "104"},
      {"unlimited", click("rb_Redeal_Unlimited"), 3, "-01"},
      {"no redeals", click("rb_Redeal_None"), 3, "000"},
      {"two redeals", type("edtRedealsNumber", "rb_Redeal_Specified", "2"), 3, "003"},
      {"999 redeals stay in three digits", type("edtRedealsNumber", "rb_Redeal_Specified", "999"), 3, "999"},
      {"empty specified", type("edtRedealsNumber", "rb_Redeal_Specified", ""), 3, "001"},
      {"spaces king", click("rb_Tabl_Spaces_King"), 6, "1"},
      {"spaces any", click("rb_Tabl_Spaces_Any"), 6, "2"},
      {"spaces none", click("rb_Tabl_Spaces_None"), 6, "3"},
      {"tableau up", click("rb_Tabl_Up"), 7, "00"},
      {"tableau down", click("rb_Tabl_Down"), 7, "01"},
      {"tableau both", click("rb_Tabl_UpOrDown"), 7, "02"},
      {"tableau suit", click("rb_Tabl_Suit"), 9, "000"},
      {"tableau alternating", click("rb_Tabl_Alternating"), 9, "001"},
      {"tableau regardless", click("rb_Tabl_Regardl"), 9, "002"},
      {"tableau colour", click("rb_Tabl_Color"), 9, "003"},
      {"tableau any but own", click("rb_Tabl_AnyButOwn"), 9, "004"},
      {"foundation down", click("rb_Found_Down"), 12, "01"},
      {"foundation both", click("rb_Found_UpOrDown"), 12, "02"},
      {"foundation regardless", click("rb_Found_Regardl"), 14, "002"},
      {"foundation colour", click("rb_Found_Color"), 14, "003"},
      {"foundation alternating", click("rb_Found_Alternating"), 14, "001"},
      {"foundation any but own", click("rb_Found_AnyButOwn"), 14, "004"},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own name, because the earlier games stay stored and the wizard refuses a
    // name already in use.
    const QString name = QString("Row game %1").arg(++n);
    notes.yesNoAnswers = {false};  // keep the game in play
    // row and name are captured by reference. That holds because the wizard closes within this
    // call and the next row installs a new callback before opening it again.
    openWizard([&](ui::TfrmWizardRules& w) {
      row.set(w);
      finishAs(w, name);
    });
    const int id = model::MainGame().CustomGameIdOfName(name.toStdString());
    ASSERT_GE(id, model::kFirstCustomGameId);
    const std::string rules = storedRules(id);
    ASSERT_EQ(rules.size(), 17u) << rules;
    // Whether Klondike lets this field be customized. The two direction fields also depend on
    // their suit permission. A field that may not be changed is not compared with the row.
    const bool groupPermitted = row.column == 0    ? permitted.stockTurn
                                : row.column == 3  ? permitted.redeals
                                : row.column == 6  ? permitted.spaces
                                : row.column == 7  ? permitted.tableauDirection && permitted.tableauSuit
                                : row.column == 9  ? permitted.tableauSuit
                                : row.column == 12 ? permitted.foundationDirection && permitted.foundationSuit
                                                   : permitted.foundationSuit;
    if (groupPermitted) { EXPECT_EQ(rules.substr(row.column, std::string(row.stored).size()), row.stored) << rules; }
    // Checked for every row, permitted or not: no asterisk may be left in a stored rule string.
    EXPECT_EQ(rules.find('*'), std::string::npos);
    EXPECT_EQ(gameId(), kKlondike);
  }
}

// The loop steps through the page values one by one, so the pages must be numbered in the order
// the wizard shows them. It stops clicking on the last page, where another click would try to save
// the game.
TEST_F(RulesWizardTest, EveryPageKeepsTheSidePictureAndItsTextsHaveNoSlips) {
  openWizard([](ui::TfrmWizardRules& w) {
    const QWidget* side = w.findChild<QWidget*>("pnlSide");
    ASSERT_NE(side, nullptr);
    for (int page = ui::TfrmWizardRules::kStart; page <= ui::TfrmWizardRules::kFinish; ++page) {
      SCOPED_TRACE(page);
      ASSERT_EQ(w.page(), page);
      EXPECT_TRUE(side->isVisible());
      EXPECT_GT(side->width(), 50);
      if (page < ui::TfrmWizardRules::kFinish) next(w);
    }
    // findChildren searches the whole widget tree, so this collects the texts of hidden pages as
    // well as the one showing.
    QStringList texts;
    for (const QLabel* label : w.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QString& text : texts) {
      // Two spaces in a row are refused inside a text. A text that begins with two spaces is
      // exempt as a whole.
      EXPECT_FALSE(text.contains("  ") && !text.startsWith("  ")) << text.toStdString();
      EXPECT_FALSE(text.contains("mantain")) << text.toStdString();
    }
    EXPECT_TRUE(texts.contains("In a&lternating colors"));
    w.reject();
  });
}

// First stores a game called Mine, then tries names and numbers that must be turned down,
// comparing the whole file with its state after Mine each time.
TEST_F(RulesWizardTest, BadNamesAndNumbersAreRefusedAndWriteNothing) {
  notes.yesNoAnswers = {false};
  openWizard([](ui::TfrmWizardRules& w) { finishAs(w, "Mine"); });
  const std::string before = customFile();
  ASSERT_NE(before.find("Mine"), std::string::npos);
  // Names are compared without regard to case, against both the catalogue and the stored games. In
  // the long name the x is the 65th character, beyond the 50 the file keeps, so it counts as Mine
  // again. The escaped bytes are UTF-8 for letters that Latin-1 lacks.
  const std::pair<QString, const char*> refused[] = {
      {"", "Please enter at least 3 characters."},
      {"ab", "Please enter at least 3 characters."},
      {"KLONDIKE", "This game name already exists."},
      {"mine", "This game name already exists."},
      {"Mine" + QString(60, ' ') + "x", "This game name already exists."},
      {QString::fromUtf8("\xce\x9a\xce\xbb\xce\xbf\xce\xbd"), "Latin-1"},
      {"a/b", "may not hold"},
      {"[Section]", "may not hold"},
      {"What?", "may not hold"},
  };
  for (const auto& [name, message] : refused) {
    SCOPED_TRACE(name.toStdString());
    // Several rows expect the same message, so the notes are emptied first. Otherwise a message
    // from an earlier row would satisfy the check.
    notes.clear();
    // name comes from a structured binding, which lambdas could not capture directly before C++20,
    // hence the copy under the same name.
    openWizard([&, name = name](ui::TfrmWizardRules& w) {
      finishAs(w, name);
      EXPECT_EQ(w.page(), ui::TfrmWizardRules::kFinish) << "the wizard stays on its page";
      EXPECT_EQ(w.storedGameId(), -1);
    });
    EXPECT_TRUE(notes.saw(message)) << (notes.entries.empty() ? std::string("none") : notes.entries.back().text);
    EXPECT_EQ(customFile(), before);
  }
  // A number box holding other characters keeps the wizard on its page.
  notes.clear();
  openWizard([](ui::TfrmWizardRules& w) {
    next(w, 3);
    w.edit("edtCardsShuffeled")->setText("3a");
    next(w);
    EXPECT_EQ(w.page(), ui::TfrmWizardRules::kStock);
    w.edit("edtCardsShuffeled")->setText("2");
    next(w);
    w.radio("rb_Redeal_Specified")->click();
    // While the box does not hold a number there is no total to show, so the label is hidden. Once
    // 0 has been raised to 1, the total counts the first deal too: 1 redeal makes 2 deals.
    w.edit("edtRedealsNumber")->setText("x");
    EXPECT_FALSE(w.totalDealsLabel()->isVisible());
    next(w);
    EXPECT_EQ(w.page(), ui::TfrmWizardRules::kRedeal);
    w.edit("edtRedealsNumber")->setText("0");
    EXPECT_EQ(w.edit("edtRedealsNumber")->text(), "1");
    EXPECT_EQ(w.totalDealsLabel()->text(), "(2 deals in all)");
  });
  // One refusal is expected for "3a" on the stock page and one for "x" on the redeal page. The
  // corrected values must pass without adding another.
  int refusals = 0;
  for (const auto& entry : notes.entries) refusals += entry.text == "Numbers only are required." ? 1 : 0;
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(customFile(), before);
}

// Switches from the flat look to the other one, restarts, and switches back. At each stage it
// compares the saved preference, the checked menu item and a pixel of a menu that is actually
// drawn.
TEST_F(RulesWizardTest, TheLookItemsSwitchTheMenuDrawingAndAreKept) {
  const auto look = [] { return model::PreferencesFile().readString("Preference", "ToolBar_XP", "Y"); };
  EXPECT_TRUE(ui::fnMenuLookFlat(window()));
  EXPECT_TRUE(window().findChild<QAction*>("XPstyle1")->isChecked());
  // An open menu shows the flat menu background in the flat look only.
  const auto menuBackground = [&] {
    // The window is looked up on each call, so this also works on the new window after the
    // restart. popup returns at once, unlike exec, which leaves room to settle and grab the open
    // menu. The pixel lies near the right edge, halfway down.
    QMenu* tools = window().menu("mnuOpzioni");
    tools->popup(window().mapToGlobal(QPoint(40, 40)));
    settle();
    const QImage shot = tools->grab().toImage();
    tools->hide();
    return shot.pixelColor(shot.width() - 4, shot.height() / 2);
  };
  // Both the palette and the colour worked out from it are held by value, since the colour is
  // compared again after the first window has been destroyed.
  const QPalette palette = window().menuBar()->palette();
  const QColor flatBackground = ui::fnFlatMenuPalette(palette.color(QPalette::Button), palette.color(QPalette::Highlight),
                                                      palette.color(QPalette::Dark), palette.color(QPalette::WindowText))
                                    .menuBackground;
  EXPECT_EQ(menuBackground(), flatBackground);

  window().findChild<QAction*>("Win98style1")->trigger();
  EXPECT_EQ(look(), "N");
  EXPECT_FALSE(ui::fnMenuLookFlat(window()));
  EXPECT_TRUE(window().findChild<QAction*>("Win98style1")->isChecked());
  EXPECT_FALSE(window().findChild<QAction*>("XPstyle1")->isChecked());
  EXPECT_NE(menuBackground(), flatBackground);

  // Kept across a restart.
  program.reset();
  model::setDataFolder("");
  model::resetGameModel();
  startProgram();
  EXPECT_FALSE(ui::fnMenuLookFlat(window()));
  window().findChild<QAction*>("XPstyle1")->trigger();
  EXPECT_EQ(look(), "Y");
  EXPECT_TRUE(ui::fnMenuLookFlat(window()));
  EXPECT_EQ(menuBackground(), flatBackground);
}

}  // namespace

namespace {

// Lightening adds a percentage of the distance to 255 to each channel. For 212 at 86 percent that
// is 43 * 0.86 = 36.98, rounded to 37, giving 249.
TEST(FlatMenuColours, HalvesRoundToTheEvenNeighbour) {
  struct Row {
    QColor in;
    int p;
    QColor out;
  };
  const Row rows[] = {
      {QColor(0, 0, 0), 50, QColor(128, 128, 128)},      // 127.5 -> 128
      {QColor(2, 2, 2), 50, QColor(128, 128, 128)},      // 2 + 126.5 -> 2 + 126
      {QColor(255, 255, 255), 86, QColor(255, 255, 255)},
      {QColor(10, 20, 30), 150, QColor(255, 255, 255)},  // capped at 100
      {QColor(212, 208, 200), 86, QColor(249, 248, 247)},
  };
  for (const Row& r : rows) EXPECT_EQ(ui::fnLighten(r.in, r.p), r.out) << r.in.name().toStdString();
  // The amount is subtracted from each channel, with green ending 2 higher: 100 - 30 gives 70, and
  // green 72. A negative amount brightens: 5 becomes 45, green 0 becomes 42, and blue 250 stops at
  // 255.
  EXPECT_EQ(ui::fnDarken(QColor(100, 100, 100), 30), QColor(70, 72, 70));
  EXPECT_EQ(ui::fnDarken(QColor(5, 0, 250), -40), QColor(45, 42, 255));
  // The channels are averaged before the amount is added: (30 + 60 + 90) / 3 + 10 = 70. White is
  // expected as 240, neither 265 nor 255.
  EXPECT_EQ(ui::fnGray(QColor(30, 60, 90), 10), QColor(70, 70, 70));
  EXPECT_EQ(ui::fnGray(QColor(255, 255, 255), 10), QColor(240, 240, 240));
}

// Three quarters of the text height is added as room: 13 + 9.75 rounds to 23, 10 + 7.5 to 18 and
// 14 + 10.5 to 24. A picture 20 high needs 26, which wins over 23. A picture 16 wide adds no
// width, while one 30 wide adds 6. A separator has a fixed height of 4 here.
TEST(FlatMenuColours, ItemSizes) {
  struct Row {
    const char* name;
    ui::MenuItemMeasure item;
    QSize size;
  };
  const Row rows[] = {
      {"Tahoma 8: 13 + 10", {100, 0, 13, {}, false, false}, {129, 23}},
      {"half rounds down to even", {100, 6, 10, {}, false, false}, {123, 18}},
      {"14 + 10.5", {100, 0, 14, {}, false, false}, {129, 24}},
      {"a tall picture", {100, 0, 13, {16, 20}, false, false}, {129, 26}},
      {"a wide picture", {100, 0, 13, {30, 16}, false, false}, {135, 23}},
      {"menu bar", {40, 6, 13, {}, true, false}, {47, 23}},
      {"separator", {0, 0, 13, {}, false, true}, {29, 4}},
  };
  for (const Row& r : rows) EXPECT_EQ(ui::fnMeasureMenuItem(r.item), r.size) << r.name;
}

}  // namespace

namespace {

// A customized Klondike played without a window: three cards a click and a single pass.
TEST(CustomizedGameHeadless, DealsThreeAClickAndNeverTurnsTheWasteBack) {
  if (!QFile::exists(QString::fromStdString(kStage + "GAMES.DAT"))) GTEST_SKIP() << "the program's files are not built";
  testsupport::TempFolder root;
  // The program files are read from the stage folder, while the other roots point into the
  // temporary folder, which keeps this run's own files apart from it.
  platform::setFolderRootsForTesting({kStage, root.file("config"), root.file("xdg"), root.file("docs"), root.file("tmp")});
  QDir().mkpath(QString::fromStdString(root.file("data")));
  {
    // The inner block makes the session and the table host end before the folder roots are reset
    // below. The host is declared before its scope object, so it outlives the scope that refers to
    // it.
    engine::HeadlessSession session(engine::HeadlessOptions{7, {}, root.file("data/")});
    table::ScreenFillingHost screen(1280, 1024);
    table::ScopedTableHost screenScope(screen);
    ASSERT_TRUE(model::fnLoadGameCatalogue());
    model::WizardChoices choices;
    choices.cardsPerClick = 3;
    choices.redeal = model::WizardRedeal::None;
    const model::CustomizableRules permitted = model::fnCustomizableRules(kKlondike);
    // Builds the rule string from the choices and stores the game directly, so this covers the
    // rules without the wizard's pages.
    const int id = model::fnAddCustomGame("Klondike Three", kKlondike, model::fnWizardRuleString(choices, permitted));
    ASSERT_EQ(id, model::kFirstCustomGameId);
    // Started as the chooser starts a customized game (the driver's start takes catalogue games).
    model::fnSetSetting(model::Setting::GameNumber, 15, "42");
    ASSERT_TRUE(engine::fnStartGame(id, "Klondike Three", "Player 1", engine::NumberMode::Keep, false));
    ASSERT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 1);
    EXPECT_EQ(model::RuleTable()[24], 3);
    EXPECT_EQ(model::RuleTable()[16], 0);
    const auto stock = [] { return static_cast<int>(model::PileLists().stock[0].size() / 4); };
    // Presses and releases one pixel inside the corner of the stock pile. The position is asked
    // for on each click instead of being remembered.
    const auto clickStock = [] {
      const model::TMainGame& game = model::MainGame();
      engine::fnTableMouseDown(engine::Button::Left, 0, game.GetStockX(0) + 1, game.GetStockY(0) + 1);
      engine::fnTableMouseUp(0, 0);
    };
    const int start = stock();
    ASSERT_GE(start, 6);
    clickStock();
    EXPECT_EQ(stock(), start - 3);
    for (int i = 0; i < start; ++i) clickStock();
    EXPECT_EQ(stock(), 0);
    // The whole pile string is kept, not just its length, so the last click may neither move a
    // card nor change the order of the waste.
    const std::string waste = model::PileLists().stock[1];
    clickStock();
    EXPECT_EQ(stock(), 0) << "a single pass";
    EXPECT_EQ(model::PileLists().stock[1], waste);
  }
  // Roots, data folder and game model are shared by the whole process, so they are put back for
  // the tests that run afterwards.
  platform::setFolderRootsForTesting({});
  model::setDataFolder("");
  model::resetGameModel();
}

}  // namespace
