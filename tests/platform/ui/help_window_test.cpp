#include "platform/ui/help_window.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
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
