#include "customize/random_marks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/data_folder.h"
#include "model/settings_record.h"
#include "platform/core/notifier.h"
#include "platform/core/profile_file.h"
#include "table/library_pictures.h"
#include "table/random_appearance.h"

namespace customize {
namespace {

QIcon libraryIcon(const char* name) {
  QImage picture;
  if (!table::fnLoadLibraryBitmap(picture, name)) return {};
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb clear = masked.pixel(0, 0);  // the corner's colour is the transparent one
  for (int y = 0; y < masked.height(); ++y)
    for (int x = 0; x < masked.width(); ++x)
      if (masked.pixel(x, y) == clear) masked.setPixel(x, y, qRgba(0, 0, 0, 0));
  return QIcon(QPixmap::fromImage(masked));
}

}  // namespace

bool isRandomItem(const QTreeWidgetItem* node) {
  if (!node) return false;
  const int state = node->data(0, kItemStateRole).toInt();
  return state > 0 || state == table::kCustomizedItem || state == table::kAddOnItem;
}

std::string randomItemKey(const QTreeWidgetItem* node) {
  // The player's own items are keyed by their name or file, the others by their caption.
  if (node->data(0, kItemStateRole).toInt() == table::kCustomizedItem)
    return node->data(0, kItemTextRole).toString().toStdString();
  return node->text(0).toStdString();
}

bool isIncluded(const QTreeWidgetItem* node) { return node && node->data(0, kIncludedRole).toBool(); }

RandomPanel::RandomPanel(QTreeWidget* tree, table::AppearanceKind kind, int position, const char* key, const char* name,
                         const char* caption, bool withPanel, QWidget* parent)
    : QWidget(parent), tree_(tree), kind_(kind), position_(position), key_(key) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  random_ = new QCheckBox(caption, this);
  random_->setObjectName(name);
  random_->setChecked(model::fnSettingIsYes(position));
  layout->addWidget(random_);
  panel_ = new QWidget(this);
  auto* row = new QHBoxLayout(panel_);
  row->setContentsMargins(0, 0, 0, 0);
  include_ = new QPushButton("Select", panel_);
  include_->setCheckable(true);
  all_ = new QPushButton("All", panel_);
  clear_ = new QPushButton("Clear all", panel_);
  for (QPushButton* button : {include_, all_, clear_}) row->addWidget(button);
  row->addStretch();
  layout->addWidget(panel_);
  panel_->setVisible(withPanel && random_->isChecked());
  connect(random_, &QCheckBox::toggled, this, [this, withPanel](bool on) { panel_->setVisible(withPanel && on); });
  connect(include_, &QPushButton::clicked, this, [this](bool pressed) { setMark(tree_->currentItem(), pressed); });
  connect(all_, &QPushButton::clicked, this, [this] { markAll(true); });
  connect(clear_, &QPushButton::clicked, this, [this] { markAll(false); });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { selected(node); });
  readMarks();
  selected(tree_->currentItem());
}

void RandomPanel::readMarks(QTreeWidgetItem* group) {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if (!isRandomItem(*it)) continue;
    if (group && (*it)->parent() != group) continue;
    setMark(*it, table::fnRandomItemIncluded(kind_, randomItemKey(*it)));
  }
}

void RandomPanel::setMark(QTreeWidgetItem* node, bool included) {
  if (!isRandomItem(node)) return;
  const bool background = kind_ == table::AppearanceKind::Backgrounds;
  static const QIcon icons[2][2] = {{libraryIcon("N_TREE3_DISABLED"), libraryIcon("N_TREE3")},
                                    {libraryIcon("N_TREE4_DISABLED"), libraryIcon("N_TREE4")}};
  node->setData(0, kIncludedRole, included);
  node->setIcon(0, icons[background ? 1 : 0][included ? 1 : 0]);
  // Items left out of the draw are greyed.
  node->setForeground(0, included ? tree_->palette().text() : tree_->palette().brush(QPalette::Disabled, QPalette::Text));
  if (node == tree_->currentItem()) selected(node);
}

void RandomPanel::selected(QTreeWidgetItem* node) {
  const bool item = isRandomItem(node);
  for (QPushButton* button : {include_, all_, clear_}) button->setEnabled(item);
  include_->setChecked(item && isIncluded(node));
  include_->setText(include_->isChecked() ? "Unselect" : "Select");
}

void RandomPanel::markAll(bool included) {
  if (!platform::notifier().askYesNo(included ? "Select all?" : "Clear all?")) return;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) setMark(*it, included);
}

void RandomPanel::store() const {
  const char* on = random_->isChecked() ? "Y" : "N";
  model::PreferencesFile().writeString("Preference", key_, on);
  model::fnSetSetting(position_, 1, on);
  std::vector<std::pair<std::string, bool>> marks;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if (isRandomItem(*it)) marks.emplace_back(randomItemKey(*it), isIncluded(*it));
  table::fnSetRandomItemsIncluded(kind_, marks);
}

}  // namespace customize
