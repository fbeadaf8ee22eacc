#include "table/appearance_items.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <span>

#include "model/data_folder.h"
#include "platform/core/profile_file.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "table/card_sets.h"
#include "table/library_pictures.h"

namespace table {
namespace {

struct BuiltIn {
  const char* group;
  const char* caption;
  int number;
};

constexpr BuiltIn kCardSets[] = {
    {"Large size", "Classic large", 4},  {"Normal size", "Classic", 2},      {"Normal size", "Classic 02 (16 colors)", 3},
    {"Normal size", "Default", 1},       {"Medium size", "Classic medium", 6}, {"Small size", "Classic small", 7},
};

constexpr BuiltIn kDecks[] = {
    {"Animals", "Eagle", 18},          {"Animals", "Horse", 27},          {"Animals", "Penguin", 24},
    {"Animals", "Tropical fish", 19},  {"Children", "Dragon", 4},         {"Children", "Flowers", 5},
    {"Children", "Snowman", 3},        {"Children", "Teddy bear", 13},    {"Classics", "Classic blue", 7},
    {"Classics", "Classic orange", 9}, {"Classics", "Classic red", 8},    {"Classics", "Sun", 10},
    {"Famous pictures", "Famous picture 1", 1},  {"Famous pictures", "Famous picture 2", 2},
    {"Famous pictures", "Famous picture 3", 12}, {"Famous pictures", "Famous picture 4", 16},
    {"Famous pictures", "Famous picture 5", 28}, {"Flowers", "Flower", 15},  {"Flowers", "Roses", 14},
    {"Geometric", "Plaiting", 11},     {"Geometric", "Plaiting 02", 6},   {"Geometric", "Stars", 17},
    {"Nature", "Clouds", 21},          {"Nature", "Hills", 26},           {"Nature", "Lake", 20},
    {"Nature", "Mountains", 23},       {"Nature", "Mountains 02", 25},    {"Nature", "Sea", 22},
};

constexpr BuiltIn kBackgrounds[] = {
    {"Colors", "(Custom color)", 1}, {"Colors", "Blue", 16711680}, {"Colors", "Green", 32768},
    {"Colors", "Navy", 8388608},     {"Colors", "Olive", 32896},   {"Colors", "Teal", 8421376},
    {"Colors", "White", 16777215},
    {"Colors fantasy", "Fantasy", 279}, {"Colors fantasy", "Fantasy 02", 271}, {"Colors fantasy", "Fantasy 03", 283},
    {"Colors fantasy", "Fantasy 04", 275}, {"Colors fantasy", "Puzzle", 316},
    {"Fractal", "Fractal", 322}, {"Fractal", "Fractal 02", 286},
    {"Geometricals", "Cane-brake", 104}, {"Geometricals", "Cloth", 103}, {"Geometricals", "Labyrinth", 278},
    {"Geometricals", "Moquette", 102}, {"Geometricals", "Parquet", 101}, {"Geometricals", "Thousand rows", 105},
    {"Geometricals", "Zigzag", 276},
    {"Marbles", "Granite", 262}, {"Marbles", "Marble", 263}, {"Marbles", "Marble 02", 261}, {"Marbles", "Marble 03", 260},
    {"Metal", "Metal blue", 272}, {"Metal", "Metal gold", 287}, {"Metal", "Ribbon", 301},
    {"Nature", "Clouds", 274}, {"Nature", "Meadow", 324}, {"Nature", "River's stones", 281},
    {"Nature", "Starry sky", 282}, {"Nature", "Water", 257},
    {"Others", "Bubbles", 265}, {"Others", "Reticular", 273}, {"Others", "Floor", 285}, {"Others", "Letters", 284},
    {"Others", "Spheres in the sky", 307}, {"Others", "Wax", 299}, {"Others", "Fantasy", 310},
    {"Paper", "Fold paper", 303}, {"Paper", "Wall-paper", 259},
    {"Patterns", "Pattern", 302}, {"Patterns", "Pattern 02", 318}, {"Patterns", "Pattern 03", 319},
    {"Patterns", "Pattern 04", 320},
    {"Surfaces", "Glass", 297}, {"Surfaces", "Surface", 264}, {"Surfaces", "Surface 02", 293},
    {"Surfaces", "Surface 03", 291}, {"Surfaces", "Surface 04", 290}, {"Surfaces", "Surface 05", 292},
    {"Surfaces", "Surface 06", 288}, {"Surfaces", "Surface 07", 295}, {"Surfaces", "Surface 08", 306},
    {"Tissue", "Carpet", 267}, {"Tissue", "Cloth", 317}, {"Tissue", "Straw", 258}, {"Tissue", "Linen", 268},
    {"Tissue", "Moquette", 296}, {"Tissue", "Moquette 02", 321}, {"Tissue", "Moquette 03", 266},
    {"Walls", "Brick wall", 304}, {"Walls", "Brick wall 02", 305}, {"Walls", "Stone wall", 308},
    {"Wood", "Carved wood", 270}, {"Wood", "Cork", 309}, {"Wood", "Dark brown", 315}, {"Wood", "Dark brown 02", 314},
    {"Wood", "Light", 269}, {"Wood", "Light 02", 313}, {"Wood", "Light brown", 312}, {"Wood", "Parquet", 311},
    {"Wood", "Ply-wood", 289},
};

constexpr std::string_view kCustomized = "Customized";

void addCustomItems(std::vector<AppearanceItem>& items, const std::vector<std::string>& names) {
  for (const std::string& caption : names) items.push_back({std::string(kCustomized), caption, kCustomizedItem});
}

void addCustomBackgrounds(std::vector<AppearanceItem>& items) {
  const platform::ProfileFile preferences = model::PreferencesFile();
  for (int index = 0; index < 1000; ++index) {
    char key[16];
    std::snprintf(key, sizeof key, "Background%03d", index);
    const std::string caption = preferences.readString("Customized backgrounds", key, "");
    if (caption.empty()) break;
    items.push_back({std::string(kCustomized), caption, kCustomizedItem});
  }
}

// The items of an add-on catalogue: "[group]" header lines, then "resource=title" lines.
void addAddOnItems(std::vector<AppearanceItem>& items, const char* catalogue) {
  std::vector<std::string> lines;
  if (!platform::fileExists(addOnFile(catalogue)) || !model::fnReadTextLines(addOnFile(catalogue), lines)) return;
  std::string group;
  for (std::string line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      group = line.substr(1, line.size() - 2);
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals + 1 >= line.size()) continue;
    items.push_back({group, line.substr(equals + 1), kAddOnItem});
  }
}

}  // namespace

std::vector<AppearanceItem> fnAppearanceItems(AppearanceKind kind) {
  std::vector<AppearanceItem> items;
  std::span<const BuiltIn> builtIns;
  switch (kind) {
    case AppearanceKind::Cards:
      addCustomItems(items, fnCustomCardSetNames());
      builtIns = kCardSets;
      break;
    case AppearanceKind::Decks:
      addCustomItems(items, fnCustomDeckNames());
      builtIns = kDecks;
      break;
    case AppearanceKind::Backgrounds:
      addCustomBackgrounds(items);
      builtIns = kBackgrounds;
      break;
  }
  for (const BuiltIn& item : builtIns) items.push_back({item.group, item.caption, item.number});
  addAddOnItems(items, kind == AppearanceKind::Cards ? "c01.dat" : kind == AppearanceKind::Decks ? "d01.dat" : "b01.dat");
  return items;
}

std::string fnRandomCardSetNumber(int number) {
  switch (number) {
    case 1: case 4: return "001";
    case 2: return "002";
    case 5: return "005";
    default: return "003";
  }
}

}  // namespace table
