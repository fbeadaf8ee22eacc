#include "platform/ui/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "support/temp_folder.h"

namespace {

TEST(HelpWindowTest, ShowsTheTopicPageOrSaysThereIsNoHelp) {
  testsupport::TempFolder folder;
  folder.write("3017.html", "<html><body><h1>Seventeen</h1><p>Build down by suit.</p></body></html>");
  platform::QtHelpViewer viewer(folder.path());
  EXPECT_EQ(viewer.browser("rules"), nullptr);

  viewer.showTopic("rules", 3017);
  QTextBrowser* browser = viewer.browser("rules");
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->window()->isVisible());
  EXPECT_TRUE(browser->toPlainText().contains("Build down by suit."));

  // A page that is not there: a note in the same window, no error box.
  viewer.showTopic("rules", 3999);
  EXPECT_EQ(viewer.browser("rules"), browser);
  EXPECT_TRUE(browser->toPlainText().contains("No help for this game"));
  EXPECT_TRUE(browser->toPlainText().contains("3999"));
  EXPECT_EQ(viewer.pagePath(3017), folder.file("3017.html"));
}

// Where a help window opens on a 1024 x 768 screen: beside the window it was asked from, never
// over the main window's menu bar, always on the screen.
TEST(HelpWindowTest, OpensBesideTheWindowItWasAskedFromAndStaysOnTheScreen) {
  const QRect screen(0, 0, 1024, 768);
  const struct {
    const char* what;
    QRect anchor;
    int clearTop;
    QSize size;
    QRect expected;
  } cases[] = {
      {"room on the right", {0, 0, 400, 300}, 40, {560, 520}, {400, 0, 560, 520}},
      {"room on the left only", {600, 50, 424, 300}, 90, {560, 520}, {40, 50, 560, 520}},
      {"kept above the screen's bottom", {0, 600, 300, 100}, 640, {560, 520}, {300, 248, 560, 520}},
      {"no room beside: below the menu bar", {0, 0, 1024, 768}, 60, {560, 520}, {464, 60, 560, 520}},
      {"no room beside, tall: shortened", {0, 0, 1024, 768}, 60, {560, 740}, {464, 60, 560, 708}},
      {"larger than the screen", {0, 0, 1024, 768}, 0, {1400, 900}, {0, 0, 1024, 768}},
  };
  for (const auto& c : cases) {
    const QRect place = platform::fnPlaceHelpWindow(c.anchor, c.clearTop, c.size, screen);
    EXPECT_EQ(place, c.expected) << c.what;
    EXPECT_TRUE(screen.contains(place)) << c.what;
  }
}

TEST(HelpWindowTest, AHelpWindowClosesWithEscapeAndWithItsCloseButton) {
  testsupport::TempFolder folder;
  folder.write("3017.html", "<html><body><p>Build down by suit.</p></body></html>");
  platform::QtHelpViewer viewer(folder.path());
  for (const bool escape : {true, false}) {
    viewer.showTopic("rules", 3017);
    QWidget* window = viewer.browser("rules")->window();
    ASSERT_TRUE(window->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (escape) {
      QTest::keyClick(viewer.browser("rules"), Qt::Key_Escape);
    } else {
      auto* buttons = window->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      buttons->button(QDialogButtonBox::Close)->click();
    }
    EXPECT_FALSE(window->isVisible()) << (escape ? "Escape" : "Close");
  }
}

TEST(HelpWindowTest, CustomRulesWindowShowsBothColumnsAndOpensTheBaseRules) {
  platform::CustomRulesPage page;
  page.caption = "Help [My Klondike]";
  page.gameFrom = "Klondike";
  page.gameFromRules = "Klondike rules";
  page.customName = "My Klondike";
  page.baseName = "Klondike";
  page.cardsPerTurn = {"3", "1"};
  page.redeals = {"Unlimited", "2"};
  page.tableauSpaces = {"-", "-"};
  page.baseTopic = 3000;
  platform::RecordingHelpViewer viewer;
  std::unique_ptr<QDialog> dialog = platform::makeCustomRulesDialog(page, viewer);
  EXPECT_EQ(dialog->windowTitle(), "Help [My Klondike]");
  const std::pair<const char*, const char*> labels[] = {
      {"lblGameFrom", "Klondike"},     {"lblGameFrom2", "Klondike rules"}, {"lblName1", "My Klondike"},
      {"lblName2", "Klondike"},        {"pnlCardShuffeled1", "3"},         {"pnlCardShuffeled2", "1"},
      {"pnlRedeals1", "Unlimited"},    {"pnlRedeals2", "2"},               {"pnlTableauFirstCard1", "-"},
      {"pnlTableauFirstCard2", "-"},
  };
  for (const auto& [name, text] : labels) {
    auto* label = dialog->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text) << name;
  }
  dialog->findChild<QPushButton*>("btnRules")->click();
  EXPECT_EQ(viewer.topics, (std::vector<platform::RecordingHelpViewer::Topic>{{"rules", 3000}}));
}

}  // namespace
