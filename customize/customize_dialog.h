#pragma once
// The Customize dialog: the General, card set, card back, background, Animations and Sounds pages.
// Choosing a card set, back or background shows it on the table at once and in the page's sample;
// Cancel (or closing) brings back the look from before, OK keeps and stores every page. The
// player's own items can be added and deleted there. "A&dvanced..." opens the advanced options.
#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "customize/advanced_options.h"
#include "customize/appearance.h"
#include "customize/display_options.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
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
  // The colour the player picks for "(Custom color)" (a colour dialog unless a test replaces it);
  // nullopt when the player cancels.
  static std::function<std::optional<QColor>(QColor current)>& colourChooser();

  // The dialog as its opener runs it: shown until it is closed, and shown again after each
  // preview of a winning animation the player asks for.
  int run();

  QTabWidget* pages() const { return pages_; }
  QTreeWidget* cardsTree() const { return cards_; }
  QTreeWidget* decksTree() const { return decks_; }
  QTreeWidget* backgroundsTree() const { return backgrounds_; }
  QCheckBox* fadeBox() const { return fade_; }
  QPushButton* coloursButton() const { return colours_; }
  // The samples of the three pages, and the captions under the back and background samples.
  QLabel* cardsSample() const { return cardsSample_; }
  QLabel* decksSample() const { return decksSample_; }
  QLabel* backgroundSample() const { return backgroundSample_; }
  QLabel* deckCaption() const { return lblDecks_; }
  QLabel* backgroundCaption() const { return lblBackground_; }
  // The pop-up menus of the three trees (add and delete the player's own items).
  QMenu* cardsMenu() const { return mnuCardsSet_; }
  QMenu* decksMenu() const { return mnuDeck_; }
  QMenu* backgroundsMenu() const { return mnuBackground_; }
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
  // Deletes the selected item of the player's on that page, after the question.
  void deleteOwnItem(OwnItemKind kind);
  // "C&olors...": the colour dialog, whose colour becomes the custom colour.
  void btnColoreClick();
  void btnAdvancedClick();
  const AdvancedOptions& advancedOptions() const { return advanced_; }

  void accept() override;
  void done(int result) override;

 private:
  QTreeWidget* makeTree(OwnItemKind kind);
  QMenu* makeTreeMenu(QTreeWidget* tree, OwnItemKind kind);
  QTreeWidget* treeOf(OwnItemKind kind) const;
  RandomPanel* panelOf(OwnItemKind kind) const;
  void rebuildCustomized(OwnItemKind kind);
  void selectCurrent();
  void chosen(QTreeWidget* tree, QTreeWidgetItem* item);
  void preview();
  void refreshSamples();
  void updateBackgroundButtons();

  QTabWidget* pages_ = nullptr;
  QTreeWidget* cards_ = nullptr;
  QTreeWidget* decks_ = nullptr;
  QTreeWidget* backgrounds_ = nullptr;
  QCheckBox* fade_ = nullptr;
  QPushButton* colours_ = nullptr;
  QLabel* cardsSample_ = nullptr;
  QLabel* decksSample_ = nullptr;
  QLabel* backgroundSample_ = nullptr;
  QLabel* lblDecks_ = nullptr;
  QLabel* lblBackground_ = nullptr;
  QMenu* mnuCardsSet_ = nullptr;
  QMenu* mnuDeck_ = nullptr;
  QMenu* mnuBackground_ = nullptr;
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
