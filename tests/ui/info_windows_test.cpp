// The tip of the day, About, newsletter and game information windows from their menu commands on
// the real main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "model/data_folder.h"
#include "model/settings_record.h"
#include "platform/core/link_opener.h"
#include "records/statistics.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"
#include "ui/records/game_information.h"
#include "ui/main_window/info_windows.h"
#include "ui/modal.h"

namespace {

using Kind = platform::RecordingNotifier::Kind;

// Opens the program's information dialogs from the menu and checks what they show, store and send.
// A test first queues a handler for each dialog it expects, then triggers the command; the handler
// receives the dialog, works its widgets and returns the result it closes with. Mail links are
// recorded instead of opened, so their text can be read afterwards. The second fixture catches the
// dialogs that the program opens by itself while starting.
class InfoWindowsTest : public testsupport::ProgramRunTest {
 protected:
  void SetUp() override {
    ProgramRunTest::SetUp();
    // A skip in the base SetUp leaves only that function, so it has to be asked for here before
    // the script is made.
    if (IsSkipped()) return;
    script_ = std::make_unique<testsupport::ModalScript>();
  }
  void TearDown() override {
    script_.reset();
    ProgramRunTest::TearDown();
  }
  testsupport::ModalScript& script() { return *script_; }
  std::unique_ptr<testsupport::ModalScript> script_;
  platform::RecordingLinkOpener links;
  // Must stay below links: members are built in order and destroyed in reverse, so the recorder
  // outlives the opener that refers to it.
  platform::ScopedLinkOpener scopedLinks{links};
};

TEST_F(InfoWindowsTest, TipsFollowTheLastTipSeenAndWrapBothWays) {
  // The pages run from 0 to 27. With 27 stored as the last one seen, the window opens on the next,
  // which wraps to 0.
  model::PreferencesFile().writeInteger("Preference", "Tips_Num", 27);
  script().then<ui::TfrmTips>([](ui::TfrmTips& d) {
    EXPECT_EQ(d.page(), 0) << "after the last tip the first";
    EXPECT_FALSE(d.chkStartup->isChecked());
    // From page 0 back wraps to 27; the two clicks forward then give 0 and 1.
    d.btnPrevious->click();
    EXPECT_EQ(d.page(), 27);
    d.btnNext->click();
    d.btnNext->click();
    EXPECT_EQ(d.page(), 1);
    d.chkStartup->setChecked(true);
    return int(QDialog::Rejected);
  });
  window().action("mnuTips")->trigger();
  ASSERT_TRUE(script().done());
  const platform::ProfileFile ini = model::PreferencesFile();
  // Closing with Rejected still stores both values: the page left open and the start-up check box.
  EXPECT_EQ(ini.readInteger("Preference", "Tips_Num", -1), 1);
  EXPECT_EQ(ini.readString("Preference", "Tips_StartUp", ""), "Y");
  EXPECT_STREQ(ui::fnTipText(1), "You can restart the current game by pressing Ctrl+F2.");
}

TEST_F(InfoWindowsTest, TheNewsletterRefusesABadAddressAndKeepsTheTypedNameInsideTheSubject) {
  script().then<ui::TfrmAbout>([](ui::TfrmAbout& d) {
    EXPECT_EQ(d.windowTitle(), "About Kavelund 2003");
    d.btnNewsletter->click();
    return int(QDialog::Accepted);
  });
  script().then<ui::TfrmNews>([](ui::TfrmNews& d) {
    // isHidden asks about the box itself; isVisible would also be false whenever its dialog is not
    // on the screen.
    EXPECT_TRUE(d.chkNotDisplay->isHidden());
    d.btnSend->click();
    return d.result();
  });
  script().then<ui::TfrmNews2>([](ui::TfrmNews2& d) {
    d.edtEmail->setText("nobody.example");
    d.btnOKClick();
    // A refused address leaves the result at 0, and the same dialog then takes the second attempt.
    EXPECT_EQ(d.result(), 0);
    // The characters &, = and ? have a meaning in a mail link. Left unescaped, this name would add
    // a cc field of its own.
    d.edtName->setText("x&cc=evil@example.com?");
    d.edtEmail->setText("ann@example.com");
    d.btnOKClick();
    return d.result();
  });
  window().action("mnuAbout")->trigger();
  ASSERT_TRUE(script().done());
  EXPECT_EQ(notes.texts(Kind::Information), (std::vector<std::string>{"Email address is not correct."}));
  ASSERT_EQ(links.opened.size(), 1u);
  const std::string mail = links.opened[0];
  EXPECT_EQ(mail.rfind("mailto:newsletter@kavelund.example?subject=", 0), 0u) << mail;
  EXPECT_EQ(mail.find("&cc="), std::string::npos) << mail;
  // An empty name leaves the spaces on both sides of it, hence the doubled %20 before Email.
  EXPECT_EQ(ui::fnNewsletterMailLink("", "a@b.c"),
            "newsletter@kavelund.example?subject=Subscribe%20Kavelund%20Newsletter%20-%20%20Email%3A%20a%40b.c");
}

TEST_F(InfoWindowsTest, GameInformationShowsThePlayersAndEverybodysResults) {
  // Player 1 wins 1 of 3 games, 33% against 67%. With Player 2's win the total is 2 of 4, so both
  // global shares are 50%.
  for (const auto& [player, won] : {std::pair{"Player 1", true}, {"Player 1", false}, {"Player 1", false}, {"Player 2", true}}) {
    records::FinishedGame g = records::fnFinishedGameFromSettings(won, 30, clock.now());
    g.player = player;
    ASSERT_TRUE(records::fnRecordGameResult(g));
  }
  script().then<ui::TfrmAboutGame>([](ui::TfrmAboutGame& d) {
    EXPECT_EQ(d.label("lblCUTotalPlayed")->text(), "3");
    EXPECT_EQ(d.label("lblCUGamesWon")->text(), "1 (33%)");
    EXPECT_EQ(d.label("lblCUGamesLosses")->text(), "2 (67%)");
    EXPECT_EQ(d.label("lblGloGamesWon")->text(), "2 (50%)");
    EXPECT_EQ(d.label("lblGloGamesLosses")->text(), "2 (50%)");
    EXPECT_FALSE(d.label("lblChanceWin")->text().contains("-99"));
    return int(QDialog::Rejected);
  });
  QTest::keyClick(&window(), Qt::Key_F5);
  EXPECT_TRUE(script().done());
}

TEST(GameShares, RoundHalfUpAndAddUpToAHundred) {
  struct Case {
    int won, lost;
    const char *wonText, *lostText;
  };
  // One win in three is 33.3%, shown as 33, and two losses are 66.7%, shown as 67. With no games
  // at all both texts are empty, while 0 of 3 still shows 0%.
  for (const Case& c : {Case{1, 2, "(33%)", "(67%)"}, Case{1, 1, "(50%)", "(50%)"}, Case{2, 1, "(67%)", "(33%)"},
                        Case{0, 0, "", ""}, Case{0, 3, "(0%)", "(100%)"}}) {
    const ui::Shares s = ui::fnShares(c.won, c.lost);
    EXPECT_EQ(s.won, c.wonText) << c.won << "/" << c.lost;
    EXPECT_EQ(s.lost, c.lostText) << c.won << "/" << c.lost;
  }
}

}  // namespace

namespace {

// A player's fifth start or later, with the tips switched on at start-up.
class FirstActivationWindowsTest : public testsupport::ProgramRunTest {
 protected:
  // News_First_Display is left out, so the invitation counts as the first one; the test finds N
  // stored there afterwards.
  std::string startPreferences() const override {
    return "[Parameters]\r\nRun_Exe=6\r\n[Preference]\r\nTips_StartUp=Y\r\n";
  }
  std::vector<std::string> shown;
  // Starts as true, so the test also fails if the newsletter window never comes.
  bool newsCheckVisible = true;
  // As a member it is in place before SetUp starts the program. It stands below the two fields
  // that its handler writes.
  ui::ScopedModalAnswer answer{[this](QDialog& d) {
    shown.push_back(d.objectName().toStdString());
    if (auto* news = qobject_cast<ui::TfrmNews*>(&d)) newsCheckVisible = !news->chkNotDisplay->isHidden();
    return int(QDialog::Rejected);
  }};
};

TEST_F(FirstActivationWindowsTest, TheNewsletterInvitationAndTheTipOfTheDayOpenAtTheStart) {
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], "frmNews");
  EXPECT_EQ(shown[1], "frmTips");
  EXPECT_FALSE(newsCheckVisible) << "the first invitation cannot be switched off";
  EXPECT_EQ(model::PreferencesFile().readString("Preference", "News_First_Display", ""), "N");
}

}  // namespace
