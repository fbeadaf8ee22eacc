#include "ui/choosing/game_name_lists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "support/model_files_fixture.h"

namespace {

class GameNameListsTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override {
    tools::GamesDat data;
    const char* names[] = {"Spider", "Klondike", "Golf"};
    for (int id = 0; id < 3; ++id) {
      tools::CatalogueGame g;
      g.type = 5;
      g.id = id;
      g.name = names[id];
      data.games.push_back(g);
    }
    installGamesDat(data);
    std::string file = "[R-0301]\r\n8000Aces High" + std::string(41, ' ') + "0001\r\n001001000000000000\r\n";
    for (int i = 0; i < 28; ++i) file += "\r\n";
    writeDataFile("GAM_CUST.DAT", file);
  }
  static QStringList trimmedItems(const QStringList& items) {
    QStringList out;
    for (const QString& item : items) out << item.trimmed();
    return out;
  }
};

TEST_F(GameNameListsTest, BoxesListEveryGameSortedAndSelectTheGameAsked) {
  QComboBox combo;
  combo.addItem("stale");
  ui::FillGameCombo(&combo, 2);
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  EXPECT_EQ(trimmedItems(items), (QStringList{"Aces High", "Golf", "Klondike", "Spider"}));
  EXPECT_EQ(combo.currentText().trimmed(), "Golf");

  QListWidget list;
  ui::FillGameListBox(&list, 8000);
  EXPECT_EQ(list.count(), 4);
  EXPECT_EQ(list.currentRow(), 0);
  ui::FillGameListBox(&list, -1);
  EXPECT_EQ(list.currentRow(), -1);
  ui::FillGameCombo(&combo, 42);
  EXPECT_EQ(combo.currentIndex(), -1);
}

}  // namespace
