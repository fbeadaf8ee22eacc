#include "customize/preference_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string_view>
#include <tuple>

#include "customize/sound_events.h"
#include "model/sounds.h"
#include "platform/ui/resource_image.h"
#include "table/library_pictures.h"

namespace customize {
namespace {

constexpr int kEventRole = Qt::UserRole;     // the event number; 0 for a group
constexpr int kEventOnRole = Qt::UserRole + 1;

QCheckBox* note(QVBoxLayout* layout, QCheckBox* box, const char* text) {
  auto* row = new QHBoxLayout;
  row->addWidget(box);
  row->addWidget(new QLabel(text));
  row->addStretch();
  layout->addLayout(row);
  return box;
}

QIcon soundIcon() {
  QImage picture;
  if (!table::fnLoadLibraryBitmap(picture, "SOUND_ENABLED")) return {};
  // The corner pixel's colour is the picture's transparent colour.
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb clear = masked.pixel(0, 0);
  for (int y = 0; y < masked.height(); ++y)
    for (int x = 0; x < masked.width(); ++x)
      if (masked.pixel(x, y) == clear) masked.setPixel(x, y, qRgba(0, 0, 0, 0));
  return QIcon(QPixmap::fromImage(masked));
}

}  // namespace

QCheckBox* OptionsPage::box(const char* name, const char* caption, bool DisplayOptions::*field, const DisplayOptions& options) {
  auto* check = new QCheckBox(caption, this);
  check->setObjectName(name);
  check->setChecked(options.*field);
  boxes_.emplace_back(check, field);
  return check;
}

void OptionsPage::collect(DisplayOptions& options) const {
  for (const auto& [check, field] : boxes_) options.*field = check->isChecked();
}

GeneralPage::GeneralPage(const DisplayOptions& o) {
  using D = DisplayOptions;
  auto* layout = new QVBoxLayout(this);
  auto* bars = new QGroupBox("Toolbar and panels", this);
  auto* barsLayout = new QVBoxLayout(bars);
  barsLayout->addWidget(box("chkTBLargeIcons", "&Large buttons", &D::toolBarLarge, o));
  QCheckBox* flat = box("chkTBFlatBtn", "&Flat buttons", &D::toolBarFlat, o);
  flat->setEnabled(false);  // the only look of the toolbar
  barsLayout->addWidget(flat);
  barsLayout->addWidget(box("chkShowToolTips", "Sho&w ScreenTips on toolbar", &D::showToolTips, o));
  barsLayout->addWidget(box("chkShowTime", "Show tim&e", &D::showTime, o));
  barsLayout->addWidget(box("chkShowScore", "S&how score", &D::showScore, o));
  QCheckBox* moves = box("chkShowMoves", "Show tot. mo&ves", &D::showMoves, o);
  moves->setVisible(false);
  moves->setEnabled(false);
  barsLayout->addWidget(moves);
  barsLayout->addWidget(box("chkVertScrollBar", "Vertic&al scroll bar", &D::vertScrollBar, o));
  barsLayout->addWidget(box("chkPilesSize", "P&ile info after the pointer", &D::pilesSize, o));
  barsLayout->addWidget(box("chkStatusbar", "Status bar", &D::statusBar, o));
  layout->addWidget(bars);

  auto* clicks = new QHBoxLayout;
  auto* right = new QGroupBox("Right click", this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->addWidget(box("chkRightFoundations", "&Move cards to the foundations", &D::rightFoundations, o));
  rightLayout->addWidget(box("chkRightTableaus", "M&ove cards to the tableau piles", &D::rightTableaus, o));
  auto* twice = new QGroupBox("Double click", this);
  auto* twiceLayout = new QVBoxLayout(twice);
  twiceLayout->addWidget(box("chkDoubleFoundations", "Move cards to the fou&ndations", &D::doubleFoundations, o));
  twiceLayout->addWidget(box("chkDoubleTableaus", "Move cards to the tablea&u piles", &D::doubleTableaus, o));
  clicks->addWidget(right);
  clicks->addWidget(twice);
  layout->addLayout(clicks);

  note(layout, box("chkMainPopupMenu", "Popup menu in main play a&rea", &D::mainPopupMenu, o), "(Ctrl + Right click on the area)");
  note(layout, box("chkPartialHiddenCard", "Reveal a partially hidden card", &D::partialHiddenCard, o),
       "(Ctrl + Right click on the card)");
  layout->addStretch();
}

AnimationsPage::AnimationsPage(const DisplayOptions& o) {
  using D = DisplayOptions;
  auto* layout = new QVBoxLayout(this);
  auto* speedBox = new QGroupBox("Speed", this);
  auto* speedLayout = new QHBoxLayout(speedBox);
  speed_ = new QSlider(Qt::Horizontal, speedBox);
  speed_->setObjectName("trbSpeed");
  speed_->setRange(1, 5);
  speed_->setPageStep(1);
  speed_->setTickPosition(QSlider::TicksBelow);
  speed_->setValue(o.speed);
  speedLayout->addWidget(new QLabel("Slow"));
  speedLayout->addWidget(speed_);
  speedLayout->addWidget(new QLabel("Fast"));
  layout->addWidget(speedBox);

  layout->addWidget(box("chkAutomaticFaceUp", "&Automatic face-up tableau cards", &D::automaticFaceUp, o));
  layout->addWidget(box("chkRedealAnimation", "&Redeal animation", &D::redealAnimation, o));
  layout->addWidget(box("chkDealAnimation", "D&eal animation", &D::dealAnimation, o));

  auto* effects = new QGroupBox("Card effects", this);
  auto* effectsLayout = new QHBoxLayout(effects);
  auto* effectBoxes = new QVBoxLayout;
  preview_ = new QStackedWidget(effects);
  preview_->setObjectName("nbkTruePlay");
  shadowPicture_ = new QLabel;
  shadowPicture_->setObjectName("Shadowed");
  animatedText_ = new QLabel;
  animatedText_->setObjectName("Animated");
  animatedText_->setWordWrap(true);
  irregularPicture_ = new QLabel;
  irregularPicture_->setObjectName("IrregularPiles");
  for (QLabel* page : {shadowPicture_, animatedText_, irregularPicture_}) preview_->addWidget(page);
  const struct {
    const char* name;
    const char* caption;
    bool D::*field;
  } effectRows[] = {{"chkShadowed", "S&hadowed", &D::shadowed},
                    {"chkIrregularPiles", "&Irregular piles", &D::irregularPiles},
                    {"chkAnimated", "A&nimated", &D::animated}};
  for (const auto& row : effectRows) {
    QCheckBox* check = box(row.name, row.caption, row.field, o);
    effectBoxes->addWidget(check);
    const char* page = row.name + 3;  // the preview page is named after the box
    connect(check, &QCheckBox::toggled, this, [this, page] { showPreview(page); });
    connect(check, &QCheckBox::pressed, this, [this, page] { showPreview(page); });
  }
  effectBoxes->addStretch();
  effectsLayout->addLayout(effectBoxes);
  effectsLayout->addWidget(preview_, 1);
  layout->addWidget(effects);

  auto* winningBox = new QGroupBox("Winning animation", this);
  auto* winningLayout = new QHBoxLayout(winningBox);
  winning_ = new QComboBox(winningBox);
  winning_->setObjectName("cboWinningAnim");
  for (const char* name : winningAnimationChoices()) winning_->addItem(name);
  winning_->setCurrentIndex(std::max(0, winning_->findText(QString::fromStdString(o.winningAnimation))));
  time_ = new QSpinBox(winningBox);
  time_->setObjectName("edtWinningTime");
  time_->setRange(0, 990);
  time_->setSingleStep(10);
  time_->setValue(o.winningTime);
  // No animation lasts no time at all.
  connect(time_, &QSpinBox::valueChanged, this, [this](int value) {
    if (value == 0) time_->setValue(10);
  });
  winningPreview_ = new QPushButton("Pre&view", winningBox);
  winningPreview_->setObjectName("btnWinningPreview");
  connect(winningPreview_, &QPushButton::clicked, this, [this] {
    if (onWinningPreview) onWinningPreview();
  });
  connect(winning_, &QComboBox::currentIndexChanged, this, [this] { winningChanged(); });
  winningLayout->addWidget(winning_);
  winningLayout->addWidget(time_);
  winningLayout->addWidget(new QLabel("seconds"));
  winningLayout->addWidget(winningPreview_);
  winningLayout->addStretch();
  layout->addWidget(winningBox);
  layout->addStretch();
  winningChanged();
  showPreview("Shadowed");
}

void AnimationsPage::showPreview(const char* page) {
  const auto ticked = [this](const char* name) { return findChild<QCheckBox*>(name)->isChecked(); };
  const std::string which = page;
  if (which == "Shadowed") {
    platform::fnImageFromResource(*shadowPicture_, ticked("chkShadowed") ? "CARD_WITH_SHADOW" : "CARD_WITHOUT_SHADOW");
    preview_->setCurrentWidget(shadowPicture_);
  } else if (which == "IrregularPiles") {
    platform::fnImageFromResource(*irregularPicture_, ticked("chkIrregularPiles") ? "CARD_IRR_PILES_YES" : "CARD_IRR_PILES_NO");
    preview_->setCurrentWidget(irregularPicture_);
  } else {
    animatedText_->setText(ticked("chkAnimated") ? "A card played flies from its pile to its new place."
                                                 : "A card played jumps to its new place at once.");
    preview_->setCurrentWidget(animatedText_);
  }
}

void AnimationsPage::winningChanged() {
  const bool none = winning_->currentText() == "(None)";
  for (QWidget* control : {static_cast<QWidget*>(winningPreview_), static_cast<QWidget*>(time_)}) control->setEnabled(!none);
}

void AnimationsPage::collect(DisplayOptions& options) const {
  OptionsPage::collect(options);
  options.speed = speed_->value();
  options.winningAnimation = winning_->currentText().toStdString();
  options.winningTime = time_->value();
}

SoundsPage::SoundsPage(const DisplayOptions& o) {
  auto* layout = new QVBoxLayout(this);
  off_ = box("chkSoundsEnabled", "&Disable all sounds", &DisplayOptions::soundsOff, o);
  layout->addWidget(off_);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("trvSounds");
  tree_->setHeaderHidden(true);
  for (const char* group : soundGroups()) {
    auto* node = new QTreeWidgetItem(tree_, {group});
    node->setData(0, kEventRole, 0);
    const auto events = soundEvents();
    for (size_t i = 0; i < events.size(); ++i) {
      if (std::string_view(events[i].group) != group) continue;
      auto* leaf = new QTreeWidgetItem(node, {events[i].caption});
      leaf->setData(0, kEventRole, events[i].number);
      setEventOn(leaf, o.events[i]);
    }
  }
  tree_->expandAll();
  layout->addWidget(tree_);

  auto* buttons = new QHBoxLayout;
  disable_ = new QPushButton("D&isable this sound", this);
  disable_->setObjectName("btnSounds_Delete");
  enable_ = new QPushButton("E&nable this sound", this);
  enable_->setObjectName("btnSounds_Add");
  play_ = new QPushButton(this);
  play_->setObjectName("btnSoundGo");
  stop_ = new QPushButton(this);
  stop_->setObjectName("btnSoundStop");
  for (auto [button, picture, tip] : {std::tuple{play_, "BTN_PLAY", "Play"}, std::tuple{stop_, "BTN_STOP", "Stop"}}) {
    QImage image;
    if (table::fnLoadLibraryBitmap(image, picture)) button->setIcon(QPixmap::fromImage(image));
    else button->setText(tip);
    button->setToolTip(tip);
  }
  connect(disable_, &QPushButton::clicked, this, [this] {
    setEventOn(tree_->currentItem(), false);
    updateButtons();
  });
  connect(enable_, &QPushButton::clicked, this, [this] {
    setEventOn(tree_->currentItem(), true);
    updateButtons();
  });
  connect(play_, &QPushButton::clicked, this, [this] {
    const int number = tree_->currentItem() ? tree_->currentItem()->data(0, kEventRole).toInt() : 0;
    if (number > 0) model::fnPlaySound(soundEvents()[static_cast<size_t>(number - 1)].sound, true);
  });
  connect(stop_, &QPushButton::clicked, this, [] { model::fnStopSound(); });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
  connect(off_, &QCheckBox::toggled, this, [this](bool off) { masterSwitched(off); });
  buttons->addWidget(disable_);
  buttons->addWidget(enable_);
  buttons->addStretch();
  buttons->addWidget(play_);
  buttons->addWidget(stop_);
  layout->addLayout(buttons);
  tree_->setEnabled(!o.soundsOff);
  updateButtons();
}

QTreeWidgetItem* SoundsPage::leaf(int number) const {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if ((*it)->data(0, kEventRole).toInt() == number) return *it;
  return nullptr;
}

bool SoundsPage::eventOn(const QTreeWidgetItem* leaf) const { return leaf && leaf->data(0, kEventOnRole).toBool(); }

void SoundsPage::setEventOn(QTreeWidgetItem* leaf, bool on) {
  if (!leaf || leaf->data(0, kEventRole).toInt() <= 0) return;
  static const QIcon icon = soundIcon();
  leaf->setData(0, kEventOnRole, on);
  leaf->setIcon(0, on ? icon : QIcon());
}

void SoundsPage::masterSwitched(bool off) {
  // Switching all sounds on or off switches every event with them.
  tree_->setEnabled(!off);
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) setEventOn(*it, !off);
  updateButtons();
  if (off) {
    for (QPushButton* button : {disable_, enable_}) button->setEnabled(false);
    for (QPushButton* button : {play_, stop_}) button->setVisible(false);
  }
}

void SoundsPage::updateButtons() {
  const QTreeWidgetItem* item = tree_->currentItem();
  const bool event = item && item->data(0, kEventRole).toInt() > 0 && !off_->isChecked();
  enable_->setEnabled(event && !eventOn(item));
  disable_->setEnabled(event && eventOn(item));
  play_->setVisible(event);
  stop_->setVisible(event);
}

void SoundsPage::collect(DisplayOptions& options) const {
  OptionsPage::collect(options);
  const auto events = soundEvents();
  for (size_t i = 0; i < events.size(); ++i) options.events[i] = eventOn(leaf(events[i].number));
}

}  // namespace customize
