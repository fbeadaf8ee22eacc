#pragma once
// The Customize dialog: the card set, card back and background pages. Choosing an item shows it on
// the table at once; Cancel (or closing) brings back the look from before, OK keeps and stores it.
// "A&dvanced..." opens the advanced options.
#include <QDialog>
#include <functional>
#include <string>

#include "customize/advanced_options.h"
#include "customize/appearance.h"

class QCheckBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace customize {

class TfrmCustomize : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCustomize(QWidget* parent = nullptr);
  ~TfrmCustomize() override;

  // The picture file the player picks to add (a file dialog unless a test replaces it); "" for none.
  static std::function<std::string(const std::string& title)>& pictureChooser();

  QTabWidget* pages() const { return pages_; }
  QTreeWidget* cardsTree() const { return cards_; }
  QTreeWidget* decksTree() const { return decks_; }
  QTreeWidget* backgroundsTree() const { return backgrounds_; }
  QCheckBox* fadeBox() const { return fade_; }
  const AppearanceChoice& choice() const { return choice_; }
  // The player's own picture files, as the three "Add" buttons add them.
  void addCardSet();
  void addDeck();
  void addBackground();
  void btnAdvancedClick();

  void accept() override;
  void done(int result) override;

 private:
  QTreeWidget* makeTree();
  void fillCards();
  void fillDecks();
  void fillBackgrounds();
  void selectCurrent();
  void chosen(QTreeWidget* tree, QTreeWidgetItem* item);
  void preview();

  QTabWidget* pages_ = nullptr;
  QTreeWidget* cards_ = nullptr;
  QTreeWidget* decks_ = nullptr;
  QTreeWidget* backgrounds_ = nullptr;
  QCheckBox* fade_ = nullptr;
  SavedAppearance saved_;
  AppearanceChoice choice_;
  AdvancedOptions advanced_;
  bool advancedChanged_ = false;
  bool filling_ = false;
  bool finished_ = false;
};

// Connects Tools > Customize to the dialog; `run` runs a command the way the main window runs its own.
void installCustomizeCommand(QAction* command, QWidget* window, std::function<void(const std::function<void()>&)> run);

}  // namespace customize
