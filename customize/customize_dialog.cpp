#include "customize/customize_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "customize/advanced_dialog.h"
#include "customize/appearance_catalogue.h"
#include "customize/preference_pages.h"
#include "customize/random_marks.h"
#include "table/random_appearance.h"
#include "engine/game_autoplay.h"
#include "model/message_boxes.h"
#include "model/settings_record.h"

namespace customize {
namespace {

constexpr int kStateRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;
constexpr int kCustomizedGroup = -100;
constexpr int kPlaceholder = -101;
constexpr int kCustomizedItem = -102;

QString q(const std::string& text) { return QString::fromStdString(text); }

QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& caption, int state,
                         const std::string& text = {}) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  item->setText(0, q(caption));
  item->setData(0, kStateRole, state);
  item->setData(0, kTextRole, q(text));
  return item;
}

// The group of that caption, made on first use.
QTreeWidgetItem* group(QTreeWidget* tree, std::map<std::string, QTreeWidgetItem*>& groups, const std::string& caption) {
  auto& node = groups[caption];
  if (!node) node = addNode(tree, nullptr, caption, 0);
  return node;
}

QTreeWidgetItem* customizedGroup(QTreeWidget* tree) { return addNode(tree, nullptr, "Customized", kCustomizedGroup); }

QTreeWidgetItem* findNode(QTreeWidget* tree, int state, const std::string& text) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    const int s = (*it)->data(0, kStateRole).toInt();
    if (s == state && (state != kCustomizedItem || (*it)->data(0, kTextRole).toString().compare(q(text), Qt::CaseInsensitive) == 0))
      return *it;
  }
  return nullptr;
}

void select(QTreeWidget* tree, QTreeWidgetItem* item) {
  if (!item) return;
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  tree->setCurrentItem(item);
  tree->scrollToItem(item);
}

}  // namespace

std::function<std::string(const std::string&)>& TfrmCustomize::pictureChooser() {
  static std::function<std::string(const std::string&)> chooser = [](const std::string& title) {
    return QFileDialog::getOpenFileName(nullptr, q(title), {}, "Pictures (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)")
        .toStdString();
  };
  return chooser;
}

std::function<void(const std::string&, int)>& TfrmCustomize::winningPreviewPlayer() {
  static std::function<void(const std::string&, int)> player;
  return player;
}

TfrmCustomize::TfrmCustomize(QWidget* parent)
    : QDialog(parent), choice_(fnCurrentAppearance()), advanced_(fnReadAdvancedOptions()), display_(fnReadDisplayOptions()) {
  setObjectName("frmCustomize");
  setWindowTitle("Customize");
  pages_ = new QTabWidget(this);
  general_ = new GeneralPage(display_);
  pages_->addTab(general_, "&General");
  const auto page = [this](const char* title, const char* label, QTreeWidget*& tree, const char* addText, auto add) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new QLabel(label));
    tree = makeTree();
    layout->addWidget(tree);
    auto* button = new QPushButton(addText);
    connect(button, &QPushButton::clicked, this, add);
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    pages_->addTab(widget, title);
    return layout;
  };
  QVBoxLayout* cardsPage = page("  &Cards  ", "Select a card type:", cards_, "A&dd a card set...", [this] { addCardSet(); });
  QVBoxLayout* decksPage = page(" Dec&ks  ", "Select a card back:", decks_, "A&dd a deck...", [this] { addDeck(); });
  QVBoxLayout* backgroundPage =
      page("&Backgrounds", "Select a background:", backgrounds_, "A&dd a background...", [this] { addBackground(); });
  fade_ = new QCheckBox("&Fade background");
  fade_->setChecked(choice_.fade);
  backgroundPage->addWidget(fade_);
  connect(fade_, &QCheckBox::toggled, this, [this](bool on) {
    choice_.fade = on;
    preview();
  });
  animations_ = new AnimationsPage(display_);
  animations_->onWinningPreview = [this] {
    // The opener plays it with the dialog out of the way, then shows the dialog again.
    winningPreview_ = true;
    QDialog::done(QDialog::Rejected);
  };
  pages_->addTab(animations_, "Anima&tions");
  sounds_ = new SoundsPage(display_);
  pages_->addTab(sounds_, " &Sounds ");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QPushButton* advanced = buttons->addButton("A&dvanced...", QDialogButtonBox::ActionRole);
  advanced->setObjectName("btnAdvanced");
  connect(advanced, &QPushButton::clicked, this, [this] { btnAdvancedClick(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
  resize(520, 560);

  filling_ = true;
  fillCards();
  fillDecks();
  fillBackgrounds();
  selectCurrent();
  filling_ = false;

  using table::AppearanceKind;
  randomCards_ = new RandomPanel(cards_, AppearanceKind::Cards, 187, "Random_Card", "chkRandomCard", "&Random cards", false);
  cardsPage->addWidget(randomCards_);
  randomDecks_ = new RandomPanel(decks_, AppearanceKind::Decks, 188, "Random_Deck", "chkRandomDeck", "Random &decks", true);
  decksPage->addWidget(randomDecks_);
  randomBackgrounds_ = new RandomPanel(backgrounds_, AppearanceKind::Backgrounds, model::Setting::RandomBackground,
                                       "Random_Background", "chkRandomBackground", "&Random backgrounds", true);
  backgroundPage->addWidget(randomBackgrounds_);
}

TfrmCustomize::~TfrmCustomize() {
  // Destroyed without closing (the program ending): the look from before comes back.
  if (!finished_) saved_.restore();
}

QTreeWidget* TfrmCustomize::makeTree() {
  auto* tree = new QTreeWidget;
  tree->setHeaderHidden(true);
  connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree](QTreeWidgetItem* item) { chosen(tree, item); });
  return tree;
}

void TfrmCustomize::fillCards() {
  cards_->clear();
  QTreeWidgetItem* custom = customizedGroup(cards_);
  for (const std::string& name : fnCustomCardSetNames()) addNode(cards_, custom, name, kCustomizedItem, name);
  std::map<std::string, QTreeWidgetItem*> groups;
  for (const BuiltInCardSet& set : builtInCardSets())
    if (set.number != 5) addNode(cards_, group(cards_, groups, set.group), set.caption, set.number);
}

void TfrmCustomize::fillDecks() {
  decks_->clear();
  QTreeWidgetItem* custom = customizedGroup(decks_);
  const auto names = fnCustomDeckNames();
  if (names.empty()) addNode(decks_, custom, "(Double click to add a deck)", kPlaceholder);
  for (const std::string& name : names) addNode(decks_, custom, name, kCustomizedItem, name);
  std::map<std::string, QTreeWidgetItem*> groups;
  for (const BuiltInItem& back : builtInBacks()) addNode(decks_, group(decks_, groups, back.group), back.caption, back.number);
}

void TfrmCustomize::fillBackgrounds() {
  backgrounds_->clear();
  QTreeWidgetItem* custom = customizedGroup(backgrounds_);
  const auto files = fnCustomBackgroundFiles();
  if (files.empty()) addNode(backgrounds_, custom, "(Double click to add a background)", kPlaceholder);
  for (const std::string& file : files) addNode(backgrounds_, custom, fnBackgroundCaption(file), kCustomizedItem, file);
  std::map<std::string, QTreeWidgetItem*> groups;
  for (const BuiltInItem& item : builtInBackgrounds())
    addNode(backgrounds_, group(backgrounds_, groups, item.group), item.caption, item.number);
}

void TfrmCustomize::selectCurrent() {
  select(cards_, choice_.customCardSet.empty() ? findNode(cards_, choice_.cardSet, "")
                                               : findNode(cards_, kCustomizedItem, choice_.customCardSet));
  select(decks_, choice_.customDeck.empty() ? findNode(decks_, choice_.back, "") : findNode(decks_, kCustomizedItem, choice_.customDeck));
  QTreeWidgetItem* background = nullptr;
  switch (choice_.background) {
    case BackgroundChoiceKind::PlayerFile: background = findNode(backgrounds_, kCustomizedItem, choice_.backgroundFile); break;
    case BackgroundChoiceKind::Default: background = findNode(backgrounds_, 32768, ""); break;
    case BackgroundChoiceKind::CustomColour: background = findNode(backgrounds_, kCustomColourNode, ""); break;
    default: background = findNode(backgrounds_, choice_.backgroundValue, ""); break;
  }
  select(backgrounds_, background);
}

void TfrmCustomize::chosen(QTreeWidget* tree, QTreeWidgetItem* item) {
  if (filling_ || !item) return;
  const int state = item->data(0, kStateRole).toInt();
  const std::string text = item->data(0, kTextRole).toString().toStdString();
  if (tree == cards_) {
    if (state <= 0 && state != kCustomizedItem) return;
    choice_.customCardSet = state == kCustomizedItem ? text : "";
    if (state > 0) choice_.cardSet = state;
  } else if (tree == decks_) {
    if (state <= 0 && state != kCustomizedItem) return;
    choice_.customDeck = state == kCustomizedItem ? text : "";
    if (state > 0) choice_.back = state;
  } else {
    if (state == kCustomizedItem) {
      choice_.background = BackgroundChoiceKind::PlayerFile;
      choice_.backgroundFile = text;
    } else if (state == kCustomColourNode) {
      choice_.background = BackgroundChoiceKind::CustomColour;
    } else if (state > 1000) {
      choice_.background = BackgroundChoiceKind::Colour;
      choice_.backgroundValue = state;
    } else if (state > 1) {
      choice_.background = BackgroundChoiceKind::Picture;
      choice_.backgroundValue = state;
    } else if (state == 0) {
      choice_.background = BackgroundChoiceKind::Default;
    } else {
      return;  // the placeholder is no choice
    }
  }
  preview();
}

void TfrmCustomize::preview() {
  if (filling_) return;
  const AppearanceChoice before = fnCurrentAppearance();
  fnPutAppearance(choice_);
  fnApplyAppearance();
  // A picture that could not be used was reported and replaced by the loaders: the choice follows.
  const AppearanceChoice now = fnCurrentAppearance();
  if (now.customCardSet != choice_.customCardSet || now.customDeck != choice_.customDeck ||
      (choice_.background == BackgroundChoiceKind::PlayerFile && now.background != choice_.background)) {
    choice_ = before;
    fnPutAppearance(choice_);
    fnApplyAppearance();
    filling_ = true;
    selectCurrent();
    filling_ = false;
  }
}

void TfrmCustomize::addCardSet() {
  const std::string file = pictureChooser()("Add a card set");
  if (file.empty()) return;
  const AddedPicture added = fnAddOwnCardSet(file);
  if (!added.ok) return model::fnShowMessage(added.message);
  filling_ = true;
  fillCards();
  filling_ = false;
  randomCards_->readMarks();
  select(cards_, findNode(cards_, kCustomizedItem, added.name));
}

void TfrmCustomize::addDeck() {
  const std::string file = pictureChooser()("Add a deck");
  if (file.empty()) return;
  const AddedPicture added = fnAddOwnDeck(file);
  if (!added.ok) return model::fnShowMessage(added.message);
  filling_ = true;
  fillDecks();
  filling_ = false;
  randomDecks_->readMarks();
  select(decks_, findNode(decks_, kCustomizedItem, added.name));
}

void TfrmCustomize::addBackground() {
  const std::string file = pictureChooser()("Add a background");
  if (file.empty()) return;
  const AddedPicture added = fnAddOwnBackground(file);
  if (!added.ok) return model::fnShowMessage(added.message);
  filling_ = true;
  fillBackgrounds();
  filling_ = false;
  randomBackgrounds_->readMarks();
  select(backgrounds_, findNode(backgrounds_, kCustomizedItem, added.name));
}

void TfrmCustomize::btnAdvancedClick() {
  TfrmOptionsAdvanced dialog(advanced_, this);
  if (dialog.exec() == QDialog::Accepted) {
    advanced_ = dialog.options();
    advancedChanged_ = true;
  }
}

int TfrmCustomize::run() {
  for (;;) {
    const int result = exec();
    if (!winningPreview_) return result;
    winningPreview_ = false;
    DisplayOptions chosen = display_;
    animations_->collect(chosen);
    // The preview runs at the speed chosen on the page.
    const std::string speed = model::fnGetSetting(model::Setting::SpeedMoveCard, 2);
    model::fnSetSetting(model::Setting::SpeedMoveCard, 2, std::to_string(fnSpeedMoveCard(chosen.speed)));
    if (winningPreviewPlayer()) winningPreviewPlayer()(chosen.winningAnimation, chosen.winningTime);
    model::fnSetSetting(model::Setting::SpeedMoveCard, 2, speed);
  }
}

void TfrmCustomize::accept() {
  general_->collect(display_);
  animations_->collect(display_);
  sounds_->collect(display_);
  fnStoreDisplayOptions(display_);
  fnStoreAppearance(choice_);
  for (const RandomPanel* panel : {randomCards_, randomDecks_, randomBackgrounds_}) panel->store();
  // The file takes in the items added since it was last written, with the marks just stored.
  table::fnWriteRandomConfig();
  if (advancedChanged_) fnStoreAdvancedOptions(advanced_);
  finished_ = true;
  QDialog::accept();
}

void TfrmCustomize::done(int result) {
  if (!finished_) saved_.restore();
  finished_ = true;
  QDialog::done(result);
  // The shadow and the irregular piles change the layout, so they come first.
  if (result == QDialog::Accepted) fnApplyDisplayOptions();
  fnApplyAppearance();
  if (result == QDialog::Accepted) {
    const int game = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
    engine::fnApplyGameAutoplay(game, false);
  }
}

void installCustomizeCommand(QAction* command, QWidget* window, std::function<void(const std::function<void()>&)> run) {
  if (!command) return;
  QObject::connect(command, &QAction::triggered, window, [window, run] {
    run([window] {
      TfrmCustomize dialog(window);
      dialog.run();
    });
  });
}

}  // namespace customize
