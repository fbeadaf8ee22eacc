#include "customize/advanced_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/color_combo_box.h"
#include "engine/game_autoplay.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "platform/core/paths.h"

namespace customize {
namespace {

// The highlight colours as the program's colour values (blue in the high byte).
struct NamedColour {
  const char* name;
  platform::TColor colour;
};
constexpr NamedColour kHighlightColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},  {"Olive", 0x008080}, {"Navy", 0x800000},
    {"Purple", 0x800080}, {"Teal", 0x808000},   {"Gray", 0x808080},   {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},
    {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF}, {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},
};
constexpr const char* kMarks[] = {"None", "Dots", "Solid", "Diagonal", "Cross", "Diagonal Cross"};

QVBoxLayout* addPage(QTabWidget* pages, const char* title) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  pages->addTab(page, title);
  return layout;
}

QButtonGroup* radios(QWidget* owner, QVBoxLayout* layout, std::initializer_list<const char*> captions, int checked) {
  auto* group = new QButtonGroup(owner);
  int id = 0;
  for (const char* caption : captions) {
    auto* button = new QRadioButton(caption);
    group->addButton(button, id);
    button->setChecked(id == checked);
    layout->addWidget(button);
    ++id;
  }
  return group;
}

QCheckBox* box(QVBoxLayout* layout, const char* caption, bool on) {
  auto* check = new QCheckBox(caption);
  check->setChecked(on);
  layout->addWidget(check);
  return check;
}

}  // namespace

TfrmOptionsAdvanced::TfrmOptionsAdvanced(const AdvancedOptions& options, QWidget* parent)
    : QDialog(parent), options_(options) {
  setObjectName("frmOptionsAdvanced");
  setWindowTitle("Advanced options");
  pages_ = new QTabWidget(this);

  QVBoxLayout* undo = addPage(pages_, "Undo");
  undo->addWidget(new QLabel("Undo and Redo of moves:"));
  undo_ = radios(this, undo, {"&Unlimited", "&Only the last move", "&Disabled"}, options.undoLevel);
  undo->addStretch();

  QVBoxLayout* dialogs = addPage(pages_, "Dialog boxes");
  confirmQuit_ = box(dialogs, "Confirm &exit from the program", options.confirmQuit);
  confirmQuitGame_ = box(dialogs, "Confirm &quitting a game in play", options.confirmQuitGame);
  confirmHiScores_ = box(dialogs, "Ask before entering the &Hi-Scores", options.confirmHiScores);
  tips_ = box(dialogs, "Show the &tips at start-up", options.tips);
  dialogs->addStretch();

  QVBoxLayout* highlights = addPage(pages_, "Highlights");
  highlights->addWidget(new QLabel("Mark of the complete foundations:"));
  mark_ = new QComboBox;
  for (const char* mark : kMarks) mark_->addItem(mark);
  mark_->setCurrentIndex(std::clamp(options.highlightMark, 0, 5));
  highlights->addWidget(mark_);
  highlights->addWidget(new QLabel("Colour:"));
  colour_ = new controls::C_TColorComboBox;
  for (const NamedColour& c : kHighlightColours) colour_->AddColor(c.name, c.colour);
  colour_->SelectColor(options.highlightColour);
  highlights->addWidget(colour_);
  highlights->addStretch();

  QVBoxLayout* autoplay = addPage(pages_, "Autoplay");
  autoplay_ = radios(this, autoplay, {"The same for &all the games", "&Each game its own choice", "&Off at the beginning"},
                     options.autoplayMode - 1);
  games_ = new QListWidget;
  const model::TMainGame& game = model::MainGame();
  for (int id = 0; id < static_cast<int>(game.GameCatalogue.size()); ++id) {
    auto* item = new QListWidgetItem(QString::fromStdString(game.GameNameOf(id)), games_);
    item->setData(Qt::UserRole, id);
    const size_t at = static_cast<size_t>(id) + 1;
    const bool on = at > options.autoplayGames.size() || options.autoplayGames[at - 1] != 'N';
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  games_->setEnabled(options.autoplayMode == engine::kPerGameAutoplayMode);
  connect(autoplay_, &QButtonGroup::idClicked, this, [this](int id) { games_->setEnabled(id + 1 == engine::kPerGameAutoplayMode); });
  autoplay->addWidget(games_);

  QVBoxLayout* statistics = addPage(pages_, "Statistics");
  statistics_ = box(statistics, "&Disable the statistics (games are not recorded)", options.statisticsDisabled);
  drag_ = box(statistics, "Move the cards by &drag and drop (else by two clicks)", options.dragAndDrop);
  statistics->addStretch();

  QVBoxLayout* store = addPage(pages_, "Store Folder");
  store->addWidget(new QLabel("Folder of the statistics, the preferences and the saved games:"));
  const std::string current = model::DataFolder();
  const bool isDefault = current == platform::withTrailingSlash(model::fnDefaultDataFolder());
  defaultFolder_ = new QRadioButton("&Default Data Folder");
  otherFolder_ = new QRadioButton("&Other Folder:");
  (isDefault ? defaultFolder_ : otherFolder_)->setChecked(true);
  folder_ = new QLineEdit(QString::fromStdString(current));
  auto* browse = new QPushButton("&Browse...");
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, "Data folder", folder_->text());
    if (chosen.isEmpty()) return;
    folder_->setText(chosen);
    otherFolder_->setChecked(true);
  });
  store->addWidget(defaultFolder_);
  store->addWidget(otherFolder_);
  auto* row = new QHBoxLayout;
  row->addWidget(folder_);
  row->addWidget(browse);
  store->addLayout(row);
  store->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
  resize(640, 440);
}

void TfrmOptionsAdvanced::accept() {
  // The data folder first: a folder that cannot be used keeps the window open.
  const std::string wanted = otherFolder_->isChecked() ? folder_->text().trimmed().toStdString() : "";
  const std::string current = model::DataFolder();
  const bool isDefault = current == platform::withTrailingSlash(model::fnDefaultDataFolder());
  if (otherFolder_->isChecked() && wanted.empty()) {
    model::fnShowMessage("Please choose the data folder.");
    return;
  }
  if ((wanted.empty() && !isDefault) || (!wanted.empty() && platform::withTrailingSlash(wanted) != current)) {
    const FolderChange change = fnChangeDataFolder(wanted);
    model::fnShowMessage(change.message);
    if (!change.ok) return;
    folder_->setText(QString::fromStdString(change.folder));
  }
  options_.undoLevel = undo_->checkedId();
  options_.confirmQuit = confirmQuit_->isChecked();
  options_.confirmQuitGame = confirmQuitGame_->isChecked();
  options_.confirmHiScores = confirmHiScores_->isChecked();
  options_.tips = tips_->isChecked();
  options_.highlightMark = mark_->currentIndex();
  if (colour_->GetSelectedColor() >= 0) options_.highlightColour = colour_->GetSelectedColor();
  options_.autoplayMode = autoplay_->checkedId() + 1;
  std::string games = options_.autoplayGames;
  for (int row = 0; row < games_->count(); ++row) {
    const QListWidgetItem* item = games_->item(row);
    games = engine::fnAutoplayGamesWith(games, item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked ? 'Y' : 'N');
  }
  options_.autoplayGames = games;
  options_.statisticsDisabled = statistics_->isChecked();
  options_.dragAndDrop = drag_->isChecked();
  QDialog::accept();
}

}  // namespace customize
