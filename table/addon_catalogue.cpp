#include "table/addon_catalogue.h"

#include <QString>
#include <vector>

#include "model/data_folder.h"
#include "model/message_boxes.h"
#include "model/text_helpers.h"
#include "table/library_pictures.h"

namespace table {
namespace {

struct CatalogueKind {
  std::string_view kind;
  std::string_view file;
};
constexpr CatalogueKind kCatalogues[] = {{"backgrounds", "b01.dat"}, {"decks", "d01.dat"}, {"cards", "c01.dat"}};

// The lines of the catalogue of a kind; false (after the box for an unknown kind) when there is none.
bool catalogueLines(std::string_view kind, std::vector<std::string>& lines) {
  const QString wanted = QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size()));
  for (const CatalogueKind& entry : kCatalogues) {
    if (wanted.compare(QLatin1String(entry.kind.data(), static_cast<qsizetype>(entry.kind.size())),
                       Qt::CaseInsensitive) != 0)
      continue;
    return model::fnReadTextLines(addOnFile(entry.file), lines);
  }
  model::fnShowMessage("File not found:");
  return false;
}

// An item line split at its first "="; false for a line without one (headers, blank lines).
bool splitItem(const std::string& line, std::string& key, std::string& title) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  key = line.substr(0, equals);
  title = line.substr(equals + 1);
  return true;
}

}  // namespace

// Both look-ups compare the whole key or the whole title: a title that merely ends another one,
// or a key that begins another one ("B01" and "B012"), must not pick the wrong item.
void fnAddOnEntryName(std::string_view title, std::string_view kind, std::string& key) {
  key.clear();
  std::vector<std::string> lines;
  if (!catalogueLines(kind, lines)) return;
  std::string itemKey, itemTitle;
  for (const std::string& line : lines)
    if (splitItem(line, itemKey, itemTitle) && itemTitle == title) {
      key = itemKey;
      return;
    }
}

void fnAddOnEntryValue(std::string_view key, std::string_view kind, std::string& title) {
  title.clear();
  std::vector<std::string> lines;
  if (!catalogueLines(kind, lines)) return;
  std::string itemKey, itemTitle;
  for (const std::string& line : lines)
    if (splitItem(line, itemKey, itemTitle) && itemKey == key) {
      title = itemTitle;
      return;
    }
}

void fnAddOnKeyFromCaption(std::string_view caption, std::string& key) {
  std::string text = model::fnTrimRight(caption);
  if (!text.empty()) text.pop_back();  // the closing bracket
  const size_t open = text.rfind(" (");
  if (open == std::string::npos) {
    key = text;
    return;
  }
  key = text.substr(open + 2) + text.substr(0, open);
}

}  // namespace table
