#include "ui/choosing/game_name_lists.h"

#include <QComboBox>
#include <QListWidget>

#include "model/game_model.h"
#include "model/text_helpers.h"
#include "platform/core/text.h"

namespace ui {
namespace {

// The names, and the index of the game to select (-1 for none).
int gameNames(int selectId, model::StringList& names) {
  model::MainGame().AllGameNames(names);
  if (selectId < 0) return -1;
  return model::fnIndexOfTrimmed(names, model::MainGame().GameNameOf(selectId));
}

}  // namespace

void FillGameCombo(QComboBox* combo, int selectId) {
  model::StringList names;
  const int selected = gameNames(selectId, names);
  combo->clear();
  for (const std::string& name : names) combo->addItem(platform::fromBytes(name));
  combo->setCurrentIndex(selected);
}

void FillGameListBox(QListWidget* list, int selectId) {
  model::StringList names;
  const int selected = gameNames(selectId, names);
  list->clear();
  for (const std::string& name : names) list->addItem(platform::fromBytes(name));
  list->setCurrentRow(selected);
}

}  // namespace ui
