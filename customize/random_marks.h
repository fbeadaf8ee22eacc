#pragma once
// The random appearance on the Cards, Decks and Backgrounds pages: the "Random ..." switch of each
// page and the include mark of each item, which the random draw at a new game chooses from. The
// marks change on the trees only; OK stores them and rewrites the random-appearance file.
#include <QWidget>
#include <string>

#include "table/appearance_items.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace customize {

// Item nodes keep their state number and text in these roles (the dialog's trees), and the mark.
inline constexpr int kItemStateRole = Qt::UserRole;
inline constexpr int kItemTextRole = Qt::UserRole + 1;
inline constexpr int kIncludedRole = Qt::UserRole + 2;

// True for a node the random draw can choose (a built-in, own or add-on item).
bool isRandomItem(const QTreeWidgetItem* node);
// The node's key in the random-appearance file.
std::string randomItemKey(const QTreeWidgetItem* node);
bool isIncluded(const QTreeWidgetItem* node);

class RandomPanel : public QWidget {
 public:
  // `withPanel`: the include buttons show while the switch is on (the card sets have none).
  RandomPanel(QTreeWidget* tree, table::AppearanceKind kind, int position, const char* key, const char* name,
              const char* caption, bool withPanel, QWidget* parent = nullptr);

  QCheckBox* randomBox() const { return random_; }
  QPushButton* includeButton() const { return include_; }
  QPushButton* allButton() const { return all_; }
  QPushButton* clearButton() const { return clear_; }

  // Reads the stored marks onto the tree, or onto the items under `group` only (after that part of
  // the tree was filled again: the marks changed elsewhere are kept).
  void readMarks(QTreeWidgetItem* group = nullptr);
  void setMark(QTreeWidgetItem* node, bool included);
  // Stores the switch and the marks (the dialog's OK).
  void store() const;

 private:
  void selected(QTreeWidgetItem* node);
  void markAll(bool included);

  QTreeWidget* tree_;
  table::AppearanceKind kind_;
  int position_;
  const char* key_;
  QCheckBox* random_ = nullptr;
  QWidget* panel_ = nullptr;
  QPushButton* include_ = nullptr;
  QPushButton* all_ = nullptr;
  QPushButton* clear_ = nullptr;
};

}  // namespace customize
