#pragma once
// The dialogs of the favourite games: the organizer "Favorite games" (every game on the left, the
// favourites tree with its folders on the right), the folder name dialog and "Add Favorite" for the
// game in play. Each works on its own tree and writes the favourites only on OK.
#include <QDialog>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

// "Create New Folder" (or "Rename Folder"): OK with an empty name is refused.
class TfrmFavoriteAddFolder : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmFavoriteAddFolder(QWidget* owner, const QString& caption = "Create New Folder",
                                 const QString& name = "New folder");
  QLineEdit* edtFolderName = nullptr;
  QPushButton* btnOK = nullptr;
  void btnOKClick();
};

class TfrmFavorite : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmFavorite(QWidget* owner = nullptr);
  QListWidget* lbAll = nullptr;
  QTreeWidget* trvSelected = nullptr;
  QToolButton* btnAdd = nullptr;
  QToolButton* btnRemove = nullptr;
  QToolButton* btnRemoveAll = nullptr;
  QPushButton* btnCreateFolder = nullptr;
  QPushButton* btnRenameFolder = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  // The games selected in the list, placed relative to `node` (see the target rule in the .cpp).
  void addSelectedGames(QTreeWidgetItem* node);
  void btnRemoveClick();
  void btnRemoveAllClick();
  void btnCreateFolderClick();
  void btnRenameFolderClick();
  // Moves a favourite onto a drop target: before the first node of a game's level, into a folder
  // as its last child, or to the top level (null target). A folder never goes into a folder.
  void moveNode(QTreeWidgetItem* dragged, QTreeWidgetItem* target);
  void btnOKClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// "Add Favorite": the game in play into the favourites, in the folder highlighted.
class TfrmFavoriteAdd : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmFavoriteAdd(QWidget* owner = nullptr);
  QTreeWidget* trvGames = nullptr;
  QPushButton* btnNewFolder = nullptr;
  QPushButton* btnOK = nullptr;
  void btnOKClick();

 private:
  bool askedAgain_ = false;
};

// The organizer shown modally from the main window or the chooser.
void fnOrganizeFavorites(QWidget* owner);
// "Add Favorite" shown modally for the game in play.
void fnAddFavorite(QWidget* owner);

}  // namespace ui
