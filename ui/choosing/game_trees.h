#pragma once
// What the game chooser, the fast search window and the favourites dialogs share: the code every
// tree node carries (a game id, or a negative group code), the pictures of games and groups, the
// game family table that gives a game type its pictures, and the favourites tree read from and
// written to the preferences.
#include <QIcon>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/choosing/favorites.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

// Codes of hint entries and the placeholder child of an unfilled group.
inline constexpr int kPlaceholderCode = -1;
inline constexpr int kAddFavoriteHintCode = -2;
inline constexpr int kCustomizeHintCode = -3;
inline constexpr int kNothingFoundHintCode = -4;

int nodeCode(const QTreeWidgetItem* item);
void setNodeCode(QTreeWidgetItem* item, int code);
// A node with a code and a caption, under `parent` (at the top level of `tree` when parent is null).
QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, int code, std::string_view caption);
// A group not filled yet: its first child is the placeholder "nil".
bool isUnfilledGroup(const QTreeWidgetItem* node);
// The node's place counted over the whole tree, parents before their children.
int absoluteIndex(const QTreeWidgetItem* item);
QTreeWidgetItem* nodeAtAbsoluteIndex(QTreeWidget* tree, int index);
// The first node (in tree order) with the code; null when none.
QTreeWidgetItem* findNode(QTreeWidget* tree, int code);
// Every node in tree order.
std::vector<QTreeWidgetItem*> allNodes(QTreeWidget* tree);

// A library picture with the colour of its top-left pixel transparent; null when absent.
QIcon libraryIcon(const std::string& name);
// Has the pictures of icons not yet made decoded on other cores, for libraryIcon to take them up;
// every one named must be asked for later.
void decodeLibraryIconsAhead(const std::vector<std::string>& names);
// The pictures of groups: closed and open folders of one colour letter ("" for plain, "S" for
// favourite folders, "F", "D", "C", "T", "I" for the chooser's top groups).
QIcon groupIcon(std::string_view letter, bool open);

// Whether a game was won (1), played without a win (2) or never played (0) by a player; any
// other answer leaves the game's picture as it is. The player's records answer this; until they
// are installed every game answers -1.
using PlayedStateQuery = std::function<int(int gameId, std::string_view player)>;
void setPlayedStateQuery(PlayedStateQuery query);
int gamePlayedState(int gameId, std::string_view player);

// Whether the game pictures show the player's results ("Show won and lost").
void setShowWonLost(bool on);
bool showWonLost();
// A game's picture: its type's picture, by the player's result when won and lost are shown.
// False when the game's type has no picture (the node keeps its picture).
bool setGameIcon(QTreeWidgetItem* item, int gameId);

// The favourites into a tree (under `parent`, or at the top level), selecting the node at the
// absolute index `select`; folders get root lines on.
void fnLoadFavoritesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int select);
// The favourites a tree holds, in tree order.
std::vector<FavoriteEntry> favoritesOfTree(QTreeWidget* tree);
void fnSaveFavoritesTree(QTreeWidget* tree);

}  // namespace ui
