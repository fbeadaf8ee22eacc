#include "ui/choosing/favorite_dialogs.h"

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/notifier.h"
#include "ui/choosing/game_name_lists.h"
#include "ui/choosing/game_selection.h"
#include "ui/choosing/game_trees.h"
#include "ui/modal.h"

namespace ui {
namespace {

std::string captionOf(const QTreeWidgetItem* item) { return item->text(0).toLatin1().toStdString(); }

QTreeWidgetItem* makeFolder(const QString& name, int code) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, name);
  setNodeCode(item, code);
  item->setIcon(0, groupIcon("S", false));
  return item;
}

// The folder a new game goes into for a highlighted node: the node's folder, the node itself when
// it is a top-level folder, or null for the top level.
QTreeWidgetItem* targetFolder(QTreeWidgetItem* node) {
  if (!node) return nullptr;
  if (node->parent()) return node->parent();
  return nodeCode(node) < 0 ? node : nullptr;
}

int childCount(QTreeWidget* tree, QTreeWidgetItem* folder) {
  return folder ? folder->childCount() : tree->topLevelItemCount();
}
QTreeWidgetItem* childAt(QTreeWidget* tree, QTreeWidgetItem* folder, int i) {
  return folder ? folder->child(i) : tree->topLevelItem(i);
}
void insertChild(QTreeWidget* tree, QTreeWidgetItem* folder, int at, QTreeWidgetItem* item) {
  if (folder) folder->insertChild(at, item);
  else tree->insertTopLevelItem(at, item);
}

// The place of a game named `name` in the folder: before the first game whose caption sorts after
// it, else at the end. `met` tells whether a game of that very name came before the place.
int placeOf(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name, bool& met) {
  met = false;
  const int n = childCount(tree, folder);
  for (int i = 0; i < n; ++i) {
    QTreeWidgetItem* item = childAt(tree, folder, i);
    if (nodeCode(item) < 0) continue;
    if (model::fnNameLessIgnoringCase(name, captionOf(item))) return i;
    if (model::fnSameNameIgnoringCase(name, captionOf(item))) met = true;
  }
  return n;
}

QTreeWidgetItem* makeGame(const std::string& name, int id) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  setNodeCode(item, id);
  setGameIcon(item, id);
  return item;
}

// A new folder goes before the first top-level game.
void insertFolder(QTreeWidget* tree, QTreeWidgetItem* folder) {
  int at = 0;
  while (at < tree->topLevelItemCount() && nodeCode(tree->topLevelItem(at)) < 0) ++at;
  tree->insertTopLevelItem(at, folder);
  tree->setRootIsDecorated(true);
  tree->setCurrentItem(folder);
}

}  // namespace

// ---- Folder name

TfrmFavoriteAddFolder::TfrmFavoriteAddFolder(QWidget* owner, const QString& caption, const QString& name)
    : QDialog(owner) {
  setObjectName("frmFavoriteAddFolder");
  setWindowTitle(caption);
  resize(282, 119);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Kavelund 2003 will create the following folder.", this));
  auto* label = new QLabel("&Folder name:", this);
  edtFolderName = new QLineEdit(name, this);
  label->setBuddy(edtFolderName);
  layout->addWidget(label);
  layout->addWidget(edtFolderName);
  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  auto* btnAnnulla = new QPushButton("Cancel", this);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFavoriteAddFolder::btnOKClick() {
  if (edtFolderName->text().isEmpty()) {
    model::fnShowMessage("Please enter at least 1 character.");
    edtFolderName->setFocus();
    return;
  }
  accept();
}

// ---- Organizer

TfrmFavorite::TfrmFavorite(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFavorite");
  setWindowTitle("Favorite games");
  resize(409, 272);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns, 1);

  auto* left = new QVBoxLayout;
  auto* allLabel = new QLabel("&Games list:", this);
  lbAll = new QListWidget(this);
  lbAll->setObjectName("lbAll");
  lbAll->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbAll->setDragEnabled(true);
  lbAll->setAcceptDrops(true);
  lbAll->viewport()->installEventFilter(this);
  allLabel->setBuddy(lbAll);
  left->addWidget(allLabel);
  left->addWidget(lbAll);
  columns->addLayout(left, 1);
  FillGameListBox(lbAll, -1);
  lbAll->clearSelection();

  auto* middle = new QVBoxLayout;
  const auto tool = [&](const char* hint, const char* picture, const char* text) {
    auto* button = new QToolButton(this);
    button->setToolTip(hint);
    button->setIcon(libraryIcon(picture));
    if (button->icon().isNull()) button->setText(text);
    middle->addWidget(button);
    return button;
  };
  middle->addStretch(1);
  btnAdd = tool("Add the selected game(s)", "MN_ARROW_RIGHT", ">");
  btnRemove = tool("Remove the selected game(s)", "MN_ARROW_LEFT", "<");
  btnRemoveAll = tool("Remove all games", "MN_ARROW_LEFT_ALL", "<<");
  middle->addStretch(1);
  columns->addLayout(middle);

  auto* right = new QVBoxLayout;
  auto* selectedLabel = new QLabel("&Favorite games:", this);
  trvSelected = new QTreeWidget(this);
  trvSelected->setObjectName("trvSelected");
  trvSelected->setHeaderHidden(true);
  trvSelected->setRootIsDecorated(false);
  trvSelected->setDragEnabled(true);
  trvSelected->setAcceptDrops(true);
  trvSelected->setDragDropMode(QAbstractItemView::DragDrop);
  trvSelected->viewport()->installEventFilter(this);
  trvSelected->installEventFilter(this);
  selectedLabel->setBuddy(trvSelected);
  right->addWidget(selectedLabel);
  right->addWidget(trvSelected);
  columns->addLayout(right, 1);

  auto* buttons = new QHBoxLayout;
  btnCreateFolder = new QPushButton("Ne&w Folder...", this);
  btnRenameFolder = new QPushButton("&Rename Folder...", this);
  btnRenameFolder->setEnabled(false);
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  buttons->addWidget(btnCreateFolder);
  buttons->addWidget(btnRenameFolder);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnAdd, &QToolButton::clicked, this, [this] { addSelectedGames(trvSelected->currentItem()); });
  connect(lbAll, &QListWidget::itemDoubleClicked, this, [this] { addSelectedGames(trvSelected->currentItem()); });
  connect(btnRemove, &QToolButton::clicked, this, [this] { btnRemoveClick(); });
  connect(btnRemoveAll, &QToolButton::clicked, this, [this] { btnRemoveAllClick(); });
  connect(btnCreateFolder, &QPushButton::clicked, this, [this] { btnCreateFolderClick(); });
  connect(btnRenameFolder, &QPushButton::clicked, this, [this] { btnRenameFolderClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(trvSelected, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    btnRenameFolder->setEnabled(item && nodeCode(item) < 0);
  });

  fnLoadFavoritesTree(trvSelected, nullptr, -1);
  if (trvSelected->topLevelItemCount() > 0) trvSelected->setCurrentItem(trvSelected->topLevelItem(0));
  trvSelected->expandAll();
}

void TfrmFavorite::addSelectedGames(QTreeWidgetItem* node) {
  const QList<QListWidgetItem*> chosen = lbAll->selectedItems();
  if (chosen.isEmpty()) return;
  QTreeWidgetItem* folder = targetFolder(node);
  // In list order.
  std::vector<std::string> names;
  for (int i = 0; i < lbAll->count(); ++i)
    if (lbAll->item(i)->isSelected()) names.push_back(model::fnTrimRight(lbAll->item(i)->text().toLatin1().toStdString()));
  for (const std::string& name : names) {
    bool met = false;
    const int at = placeOf(trvSelected, folder, name, met);
    insertChild(trvSelected, folder, at, makeGame(name, model::MainGame().GameIdOfName(name)));
  }
  if (folder) folder->setExpanded(true);
}

void TfrmFavorite::btnRemoveClick() { delete trvSelected->currentItem(); }

void TfrmFavorite::btnRemoveAllClick() { trvSelected->clear(); }

void TfrmFavorite::btnCreateFolderClick() {
  TfrmFavoriteAddFolder dialog(this);
  if (fnShowModal(dialog) != QDialog::Accepted) return;
  insertFolder(trvSelected, makeFolder(dialog.edtFolderName->text(), kNewFolderCode));
}

void TfrmFavorite::btnRenameFolderClick() {
  QTreeWidgetItem* folder = trvSelected->currentItem();
  if (!folder || nodeCode(folder) >= 0) return;
  TfrmFavoriteAddFolder dialog(this, "Rename Folder", folder->text(0));
  if (fnShowModal(dialog) == QDialog::Accepted) folder->setText(0, dialog.edtFolderName->text());
}

void TfrmFavorite::moveNode(QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
  if (!dragged || dragged == target) return;
  for (QTreeWidgetItem* up = target; up; up = up->parent())
    if (up == dragged) return;
  const bool folder = nodeCode(dragged) < 0;
  QTreeWidgetItem* taken = dragged->parent() ? dragged->parent()->takeChild(dragged->parent()->indexOfChild(dragged))
                                             : trvSelected->takeTopLevelItem(trvSelected->indexOfTopLevelItem(dragged));
  if (!target) {
    trvSelected->addTopLevelItem(taken);
  } else if (nodeCode(target) >= 0) {
    // Dropped on a game: first of that game's level (a folder stays at the top level).
    QTreeWidgetItem* level = folder ? nullptr : target->parent();
    insertChild(trvSelected, level, 0, taken);
  } else if (folder) {
    // A folder dropped on a folder goes to the top level just before it.
    const QTreeWidgetItem* top = target->parent() ? target->parent() : target;
    trvSelected->insertTopLevelItem(trvSelected->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(top)), taken);
  } else {
    target->addChild(taken);
    target->setExpanded(true);
  }
  taken->setExpanded(true);
  trvSelected->setCurrentItem(taken);
}

void TfrmFavorite::btnOKClick() {
  fnSaveFavoritesTree(trvSelected);
  fnFavoritesChanged();
  accept();
}

bool TfrmFavorite::eventFilter(QObject* watched, QEvent* event) {
  if (watched == trvSelected && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !trvSelected->isPersistentEditorOpen(trvSelected->currentItem())) {
    btnRemoveClick();
    return true;
  }
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDropEvent*>(event);
    drag->acceptProposedAction();
    return true;
  }
  if (event->type() != QEvent::Drop) return QDialog::eventFilter(watched, event);
  auto* drop = static_cast<QDropEvent*>(event);
  if (watched == trvSelected->viewport()) {
    QTreeWidgetItem* target = trvSelected->itemAt(drop->position().toPoint());
    if (drop->source() == lbAll) addSelectedGames(target);
    else if (drop->source() == trvSelected) moveNode(trvSelected->currentItem(), target);
  } else if (watched == lbAll->viewport() && drop->source() == trvSelected) {
    btnRemoveClick();
  }
  drop->setDropAction(Qt::IgnoreAction);
  drop->accept();
  return true;
}

// ---- Add Favorite

TfrmFavoriteAdd::TfrmFavoriteAdd(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFavoriteAdd");
  setWindowTitle("Add Favorite");
  resize(356, 306);
  auto* layout = new QVBoxLayout(this);
  const std::string name = model::fnTrimRight(model::fnGetSetting(model::Setting::GameName, 50));
  layout->addWidget(new QLabel("Kavelund 2003 will add \"" + QString::fromLatin1(name.c_str()) + "\"", this));
  layout->addWidget(new QLabel("to your Favorites list.", this));
  layout->addWidget(new QLabel("Create in:", this));
  trvGames = new QTreeWidget(this);
  trvGames->setObjectName("trvGames");
  trvGames->setHeaderHidden(true);
  trvGames->setRootIsDecorated(false);
  layout->addWidget(trvGames, 1);
  auto* buttons = new QHBoxLayout;
  btnNewFolder = new QPushButton("Ne&w Folder...", this);
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  auto* btnAnnulla = new QPushButton("Cancel", this);
  buttons->addWidget(btnNewFolder);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnNewFolder, &QPushButton::clicked, this, [this] {
    TfrmFavoriteAddFolder dialog(this);
    if (fnShowModal(dialog) != QDialog::Accepted) return;
    QTreeWidgetItem* folder = makeFolder(dialog.edtFolderName->text(), kNewFolderCode);
    insertFolder(trvGames, folder);
    folder->setExpanded(true);
  });

  fnLoadFavoritesTree(trvGames, nullptr, -1);
  trvGames->setCurrentItem(nullptr);
  if (trvGames->topLevelItemCount() == 0)
    insertFolder(trvGames, makeFolder("Favorite games", kPlaceholderFolderCode));
  trvGames->expandAll();
}

void TfrmFavoriteAdd::btnOKClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTreeWidgetItem* node = trvGames->currentItem();
  if (QTreeWidgetItem* placeholder = findNode(trvGames, kPlaceholderFolderCode)) {
    if (node == placeholder) node = nullptr;
    delete placeholder;
  }
  const int id = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  const std::string name = model::fnTrimRight(model::fnGetSetting(model::Setting::GameName, 50));
  QTreeWidgetItem* folder = targetFolder(node);
  bool met = false;
  const int at = placeOf(trvGames, folder, name, met);
  QApplication::restoreOverrideCursor();
  if (met && !askedAgain_) {
    askedAgain_ = true;
    if (!platform::notifier().askYesNo(name + " " + "game is already in the Favorites list. Do you want to add it again?")) {
      reject();
      return;
    }
  }
  auto* item = new QTreeWidgetItem;
  item->setText(0, QString::fromLatin1(name.c_str()));
  setNodeCode(item, id);
  std::string icon;
  model::fnGameTypeIcon(model::MainGame().GameTypeOf(id), icon);
  if (!icon.empty()) item->setIcon(0, libraryIcon(icon));
  insertChild(trvGames, folder, at, item);
  fnSaveFavoritesTree(trvGames);
  fnFavoritesChanged();
  accept();
}

void fnOrganizeFavorites(QWidget* owner) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmFavorite dialog(owner);
  QApplication::restoreOverrideCursor();
  fnShowModal(dialog);
}

void fnAddFavorite(QWidget* owner) {
  if (model::fnGetSettingInteger(model::Setting::GameId, 4, -1) < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmFavoriteAdd dialog(owner);
  QApplication::restoreOverrideCursor();
  fnShowModal(dialog);
}

}  // namespace ui
