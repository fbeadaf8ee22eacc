#pragma once
// The trees of the Cards, Decks and Backgrounds pages: the "Customized" group of the player's own
// items first, then the built-in groups, with the add-on package's groups and items sorted in
// among them. Every node keeps its state number (random_marks.h: above 0 a built-in item, 0 a
// group, -100 the "Customized" group, -101 the placeholder, -102 an item of the player's, -103 an
// add-on item) and its text (the name or path of an item of the player's, the caption of an
// add-on item).
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace customize {

enum class OwnItemKind;

inline constexpr int kCustomizedGroupNode = -100;
inline constexpr int kPlaceholderNode = -101;

// Fills the whole tree of the kind.
void fnFillAppearanceTree(QTreeWidget* tree, OwnItemKind kind);
// Fills the "Customized" group again from the data folder (the rest of the tree is kept).
void fnRebuildCustomizedGroup(QTreeWidget* tree, OwnItemKind kind);

// The first node with that state number (and, for the player's and add-on items, that text, in
// any case); nullptr when there is none.
QTreeWidgetItem* fnFindNode(QTreeWidget* tree, int state, const std::string& text = {});
// Makes the node the current one, its groups opened; nothing for nullptr.
void fnSelectNode(QTreeWidget* tree, QTreeWidgetItem* node);
int fnNodeState(const QTreeWidgetItem* node);
std::string fnNodeText(const QTreeWidgetItem* node);

}  // namespace customize
