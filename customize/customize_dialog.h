#pragma once
// The Customize dialog: the General, card set, card back, background, Animations and Sounds pages.
// Choosing a card set, back or background shows it on the table at once; Cancel (or closing)
// brings back the look from before, OK keeps and stores every page. "A&dvanced..." opens the
// advanced options.
#include <QDialog>
#include <functional>
#include <string>

#include "customize/advanced_options.h"
#include "customize/appearance.h"
#include "customize/display_options.h"

class QCheckBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace customize {

class AnimationsPage;
class GeneralPage;
class RandomPanel;
class SoundsPage;

class TfrmCustomize : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCustomize(QWidget* parent = nullptr);
  ~TfrmCustomize() override;

  // The picture file the player picks to add (a file dialog unless a test replaces it); "" for none.
  static std::function<std::string(const std::string& title)>& pictureChooser();
  // Plays a winning animation by name for some seconds over the table (the main window installs it).
  static std::function<void(const std::string& name, int seconds)>& winningPreviewPlayer();

  // The dialog as its opener runs it: shown until it is closed, and shown again after each
  // preview of a winning animation the player asks for.
  int run();

  QTabWidget* pages() const { return pages_; }
  QTreeWidget* cardsTree() const { return cards_; }
  QTreeWidget* decksTree() const { return decks_; }
  QTreeWidget* backgroundsTree() const { return backgrounds_; }
  QCheckBox* fadeBox() const { return fade_; }
  GeneralPage* generalPage() const { return general_; }
  AnimationsPage* animationsPage() const { return animations_; }
  SoundsPage* soundsPage() const { return sounds_; }
  RandomPanel* randomCards() const { return randomCards_; }
  RandomPanel* randomDecks() const { return randomDecks_; }
  RandomPanel* randomBackgrounds() const { return randomBackgrounds_; }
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
  GeneralPage* general_ = nullptr;
  AnimationsPage* animations_ = nullptr;
  SoundsPage* sounds_ = nullptr;
  RandomPanel* randomCards_ = nullptr;
  RandomPanel* randomDecks_ = nullptr;
  RandomPanel* randomBackgrounds_ = nullptr;
  DisplayOptions display_;
  bool winningPreview_ = false;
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
