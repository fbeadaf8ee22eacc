#include "controls/color_combo_box.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cctype>
#include <vector>

namespace controls {

namespace {

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// An item: the swatch from (2, 2) to the swatch width, the name after it, vertically centred.
class ColourItemDelegate : public QStyledItemDelegate {
 public:
  explicit ColourItemDelegate(C_TColorComboBox& box) : QStyledItemDelegate(&box), box_(box) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    const QRect r = option.rect;
    const QRect swatch(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + box_.ColorWidth() - 1, r.bottom() - 1));
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    p->setBrush(platform::fromTColor(index.data(Qt::UserRole).toInt()));
    p->drawRect(swatch.adjusted(0, 0, -1, -1));
    p->drawText(QRect(QPoint(r.left() + box_.ColorWidth() + 3, r.top() + 1), QPoint(r.right(), r.bottom() - 1)),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + box_.ColorWidth() + 3, 15);
  }

 private:
  C_TColorComboBox& box_;
};

}  // namespace

C_TColorComboBox::C_TColorComboBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new ColourItemDelegate(*this));
}

void C_TColorComboBox::SetColorWidth(int width) {
  if (width < 5) return;
  colorWidth_ = width;
  update();
}

platform::TColor C_TColorComboBox::colourAt(int index) const { return itemData(index, Qt::UserRole).toInt(); }

void C_TColorComboBox::AddColor(const std::string& name, platform::TColor colour) {
  const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  int at = count();
  if (sortBy_ == TSortBy::ccsColor) {
    for (int i = 0; i < count(); ++i)
      if (colourAt(i) > colour) { at = i; break; }
  } else if (sortBy_ == TSortBy::ccsText) {
    const std::string key = lowered(name);
    for (int i = 0; i < count(); ++i)
      if (lowered(itemText(i).toLatin1().toStdString()) > key) { at = i; break; }
  }
  // Adding never selects: the list starts with no colour chosen.
  const int selected = currentIndex();
  insertItem(at, text, QVariant(static_cast<int>(colour)));
  setCurrentIndex(selected < 0 ? -1 : (at <= selected ? selected + 1 : selected));
}

void C_TColorComboBox::SetSortBy(TSortBy by) {
  sortBy_ = by;
  if (by == TSortBy::ccsUnsorted) return;
  const platform::TColor selected = GetSelectedColor();
  const bool hadSelection = currentIndex() >= 0;
  struct Item { QString name; platform::TColor colour; };
  std::vector<Item> items;
  for (int i = 0; i < count(); ++i) items.push_back({itemText(i), colourAt(i)});
  std::stable_sort(items.begin(), items.end(), [by](const Item& a, const Item& b) {
    if (by == TSortBy::ccsColor) return a.colour < b.colour;
    return lowered(a.name.toLatin1().toStdString()) < lowered(b.name.toLatin1().toStdString());
  });
  clear();
  for (const Item& item : items) addItem(item.name, QVariant(static_cast<int>(item.colour)));
  if (hadSelection) SelectColor(selected);
  else setCurrentIndex(-1);
}

platform::TColor C_TColorComboBox::GetSelectedColor() const {
  return currentIndex() < 0 ? -1 : colourAt(currentIndex());
}

void C_TColorComboBox::SelectColor(platform::TColor colour) {
  for (int i = 0; i < count(); ++i)
    if (colourAt(i) == colour) {
      setCurrentIndex(i);
      return;
    }
}

}  // namespace controls
