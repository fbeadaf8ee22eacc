#include "ui/choosing/game_trees.h"

#include <QBitmap>
#include <QPixmap>
#include <QTreeWidget>
#include <map>

#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/resource_library.h"

namespace ui {
namespace {

PlayedStateQuery& playedStateQuery() {
  static PlayedStateQuery query;
  return query;
}

bool& showWonLostFlag() {
  static bool on = false;
  return on;
}

void collect(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& nodes) {
  nodes.push_back(item);
  for (int i = 0; i < item->childCount(); ++i) collect(item->child(i), nodes);
}

}  // namespace

int nodeCode(const QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).toInt() : kPlaceholderCode; }

void setNodeCode(QTreeWidgetItem* item, int code) { item->setData(0, Qt::UserRole, code); }

QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, int code, std::string_view caption) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  item->setText(0, QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
  setNodeCode(item, code);
  return item;
}

std::vector<QTreeWidgetItem*> allNodes(QTreeWidget* tree) {
  std::vector<QTreeWidgetItem*> nodes;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) collect(tree->topLevelItem(i), nodes);
  return nodes;
}

bool isUnfilledGroup(const QTreeWidgetItem* node) {
  return node && nodeCode(node) < 0 && node->childCount() > 0 && nodeCode(node->child(0)) == kPlaceholderCode &&
         node->child(0)->text(0).compare("nil", Qt::CaseInsensitive) == 0;
}

int absoluteIndex(const QTreeWidgetItem* item) {
  if (!item || !item->treeWidget()) return -1;
  const std::vector<QTreeWidgetItem*> nodes = allNodes(item->treeWidget());
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] == item) return static_cast<int>(i);
  return -1;
}

QTreeWidgetItem* nodeAtAbsoluteIndex(QTreeWidget* tree, int index) {
  const std::vector<QTreeWidgetItem*> nodes = allNodes(tree);
  return index >= 0 && index < static_cast<int>(nodes.size()) ? nodes[static_cast<size_t>(index)] : nullptr;
}

QTreeWidgetItem* findNode(QTreeWidget* tree, int code) {
  for (QTreeWidgetItem* item : allNodes(tree))
    if (nodeCode(item) == code) return item;
  return nullptr;
}

namespace {

std::map<std::string, QIcon>& libraryIcons() {
  static std::map<std::string, QIcon> icons;
  return icons;
}

}  // namespace

QIcon libraryIcon(const std::string& name) {
  std::map<std::string, QIcon>& cache = libraryIcons();
  if (const auto it = cache.find(name); it != cache.end()) return it->second;
  QIcon icon;
  if (const platform::ResourceLibrary* library = platform::pictureLibrary()) {
    const QImage image = library->bitmap(name);
    if (!image.isNull()) {
      QPixmap picture = QPixmap::fromImage(image);
      picture.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
      icon = QIcon(picture);
    }
  }
  // Only found pictures are kept: a library loaded later still gives its pictures.
  if (!icon.isNull()) cache[name] = icon;
  return icon;
}

void decodeLibraryIconsAhead(const std::vector<std::string>& names) {
  const platform::ResourceLibrary* library = platform::pictureLibrary();
  if (!library) return;
  std::vector<std::string> wanted;
  for (const std::string& name : names)
    if (!libraryIcons().count(name)) wanted.push_back(name);
  library->decodeAhead(wanted);
}

QIcon groupIcon(std::string_view letter, bool open) {
  std::string name(letter);
  if (!name.empty()) name += "_";
  return libraryIcon(name + (open ? "TREE2" : "TREE1"));
}

void setPlayedStateQuery(PlayedStateQuery query) { playedStateQuery() = std::move(query); }

int gamePlayedState(int gameId, std::string_view player) {
  return playedStateQuery() ? playedStateQuery()(gameId, player) : -1;
}

void setShowWonLost(bool on) { showWonLostFlag() = on; }
bool showWonLost() { return showWonLostFlag(); }

bool setGameIcon(QTreeWidgetItem* item, int gameId) {
  std::string name;
  model::fnGameTypeIcon(model::MainGame().GameTypeOf(gameId), name);
  if (name.empty()) return false;
  if (showWonLost()) {
    switch (gamePlayedState(gameId, model::fnTrimRight(model::fnGetSetting(model::Setting::UserName, 30)))) {
      case 0: name += "_NOPLAYED"; break;
      case 1: name += "_WIN"; break;
      case 2: name += "_NOWIN"; break;
      default: return true;
    }
  }
  item->setIcon(0, libraryIcon(name));
  return true;
}

void fnLoadFavoritesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int select) {
  QTreeWidgetItem* folder = nullptr;
  for (const FavoriteEntry& entry : fnReadFavorites()) {
    QTreeWidgetItem* item = addNode(tree, entry.inFolder && folder ? folder : parent, entry.code, entry.caption);
    if (entry.isFolder()) {
      folder = item;
      item->setIcon(0, groupIcon("S", false));
      tree->setRootIsDecorated(true);
    } else {
      setGameIcon(item, entry.code);
    }
  }
  if (QTreeWidgetItem* chosen = nodeAtAbsoluteIndex(tree, select)) tree->setCurrentItem(chosen);
}

std::vector<FavoriteEntry> favoritesOfTree(QTreeWidget* tree) {
  std::vector<FavoriteEntry> entries;
  for (QTreeWidgetItem* item : allNodes(tree)) {
    const int code = nodeCode(item);
    if (code == kAddFavoriteHintCode || code == kPlaceholderFolderCode) continue;
    entries.push_back({item->parent() != nullptr, code < 0 ? kFolderCode : code, item->text(0).toLatin1().toStdString()});
  }
  return entries;
}

void fnSaveFavoritesTree(QTreeWidget* tree) { fnWriteFavorites(favoritesOfTree(tree)); }

}  // namespace ui
