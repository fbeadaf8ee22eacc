#include "table/random_appearance.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "model/data_folder.h"
#include "model/sectioned_file.h"
#include "model/settings_record.h"
#include "platform/core/atomic_file.h"
#include "platform/core/paths.h"
#include "platform/core/profile_file.h"
#include "platform/core/random.h"
#include "table/addon_catalogue.h"
#include "table/background.h"
#include "table/canvas.h"
#include "table/card_backs.h"
#include "table/card_sets.h"
#include "table/library_pictures.h"

namespace table {
namespace {

constexpr int kRandomCard = 187;
constexpr int kRandomDeck = 188;
constexpr int kCustomBackgroundChosen = 246;
constexpr int kCustomBackChosen = 256;
constexpr int kCustomSetChosen = 257;
constexpr int kAddOnSetChosen = 258;
constexpr int kAddOnBackChosen = 259;
constexpr int kAddOnBackgroundChosen = 260;
constexpr std::string_view kPreference = "Preference";
constexpr std::array kKinds{AppearanceKind::Cards, AppearanceKind::Decks, AppearanceKind::Backgrounds};

using Lines = std::vector<std::pair<std::string, std::string>>;

platform::ProfileFile randomConfig() { return platform::ProfileFile(fnRandomConfigPath()); }
std::string markerPath() { return platform::joinPath(model::DataFolder(), "Rnd_read.dat"); }

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A caption that cannot be an INI key has no line (and so is never drawn).
bool storable(const std::string& caption) {
  if (caption.empty() || caption.front() == '[' || caption.front() == ';') return false;
  for (char c : caption)
    if (c == '=' || c == '\r' || c == '\n') return false;
  return true;
}

std::string itemValue(AppearanceKind kind, const AppearanceItem& item, bool included) {
  std::string value(1, included ? 'y' : 'n');
  value += kind == AppearanceKind::Cards ? fnRandomCardSizeLetter(item) : ' ';
  if (kind == AppearanceKind::Cards && item.number > 0)
    value += fnRandomCardSetNumber(item.number);
  else
    value += std::to_string(item.number);
  return value;
}

// The whole file: the three sections in order, then any other sections as they were.
bool writeConfig(const std::array<Lines, 3>& sections) {
  const platform::ProfileFile config = randomConfig();
  std::string text;
  for (size_t k = 0; k < kKinds.size(); ++k) {
    text += "[" + std::string(fnRandomSection(kKinds[k])) + "]\r\n";
    for (const auto& [key, value] : sections[k]) text += key + "=" + value + "\r\n";
  }
  for (const std::string& section : config.readSections()) {
    bool ours = false;
    for (AppearanceKind kind : kKinds) ours = ours || lowered(section) == lowered(std::string(fnRandomSection(kind)));
    if (ours) continue;
    text += "[" + section + "]\r\n";
    for (const auto& [key, value] : config.readSectionValues(section)) text += key + "=" + value + "\r\n";
  }
  if (!platform::writeFileAtomically(fnRandomConfigPath(), text)) return false;
  model::fnCreateEmptyFile(markerPath());
  return true;
}

std::array<Lines, 3> currentSections() {
  std::array<Lines, 3> sections;
  const platform::ProfileFile config = randomConfig();
  for (size_t k = 0; k < kKinds.size(); ++k) sections[k] = config.readSectionValues(fnRandomSection(kKinds[k]));
  return sections;
}

// Step 1 of the draw: the file is rewritten when the marker is missing or the add-on package is
// newer than the date it was last rewritten for.
bool rewriteNeeded() {
  bool needed = !platform::fileExists(markerPath());
  const std::string addOn = addOnFile(kExtraLargeLibraryFile);
  if (!platform::fileExists(addOn)) return needed;
  const QDate fileDate = model::fnFileDate(addOn).date();
  platform::ProfileFile preferences = model::PreferencesFile();
  const QString stored = QString::fromStdString(preferences.readString("Parameters", "Plus_Date", ""));
  QDate known = QDate::fromString(stored, "yyyyMMdd");
  if (!known.isValid()) known = QDate(2000, 1, 1);
  if (fileDate > known) {
    needed = true;
    preferences.writeString("Parameters", "Plus_Date", fileDate.toString("yyyyMMdd").toStdString());
  }
  return needed;
}

// One line chosen at random among the candidates of a section, or the default when none is left.
std::pair<std::string, std::string> drawLine(AppearanceKind kind, std::string_view fallback) {
  const char size = kind == AppearanceKind::Cards ? model::fnGetSetting(model::Setting::CardSize, 1).append(" ")[0] : 0;
  Lines candidates;
  for (auto& line : randomConfig().readSectionValues(fnRandomSection(kind))) {
    if (!line.second.empty() && line.second[0] == 'n') continue;
    if (kind == AppearanceKind::Cards && (line.second.size() < 2 || line.second[1] != size)) continue;
    candidates.push_back(std::move(line));
  }
  if (candidates.empty()) return {"", std::string(fallback)};
  return candidates[static_cast<size_t>(platform::random(static_cast<int>(candidates.size())))];
}

int numberOf(const std::string& value) {
  int number = 0;
  if (value.size() < 3 || !platform::parseProfileInteger(value.substr(2), number)) return 0;
  return number;
}

std::string threeDigits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", number);
  return text;
}

void setSwitch(int position, bool on) { model::fnSetSetting(position, 1, on ? "Y" : "N"); }

void drawBackground() {
  const auto [caption, value] = drawLine(AppearanceKind::Backgrounds, "y 0");
  platform::ProfileFile preferences = model::PreferencesFile();
  model::fnSetSetting(model::Setting::BackgroundDefault, 1, "N");
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "0");
  model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, "0");
  setSwitch(kCustomBackgroundChosen, false);
  setSwitch(kAddOnBackgroundChosen, false);
  preferences.writeString(kPreference, "Customized_Background", "");
  preferences.writeString(kPreference, "Additional_Background", "");
  const int number = numberOf(value);
  if (number == kCustomizedItem) {
    setSwitch(kCustomBackgroundChosen, true);
    std::string path;
    fnAddOnKeyFromCaption(caption, path);
    preferences.writeString(kPreference, "Customized_Background", path);
  } else if (number == kAddOnItem) {
    setSwitch(kAddOnBackgroundChosen, true);
    std::string key;
    fnAddOnEntryName(caption, "Backgrounds", key);
    preferences.writeString(kPreference, "Additional_Background", key);
  } else if (number <= 0) {
    model::fnSetSetting(model::Setting::BackgroundDefault, 1, "Y");
  } else if (number == 1) {
    const int colour = preferences.readInteger(kPreference, "Background_Col", 0);
    if (colour != 0)
      model::fnSetSetting(model::Setting::BackgroundColour, 15, std::to_string(colour));
    else
      model::fnSetSetting(model::Setting::BackgroundDefault, 1, "Y");
  } else if (number <= 1000) {
    model::fnSetSetting(model::Setting::BackgroundPicture, 4, std::to_string(number));
  } else {
    model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, std::to_string(number));
  }
}

void drawDeck() {
  const auto [caption, value] = drawLine(AppearanceKind::Decks, "y 011");
  platform::ProfileFile preferences = model::PreferencesFile();
  setSwitch(kCustomBackChosen, false);
  setSwitch(kAddOnBackChosen, false);
  preferences.writeString(kPreference, "Customized_Deck", "");
  preferences.writeString(kPreference, "Additional_Deck", "");
  const int number = numberOf(value);
  if (number == kCustomizedItem) {
    setSwitch(kCustomBackChosen, true);
    preferences.writeString(kPreference, "Customized_Deck", caption);
  } else if (number == kAddOnItem) {
    setSwitch(kAddOnBackChosen, true);
    std::string key;
    fnAddOnEntryName(caption, "Decks", key);
    preferences.writeString(kPreference, "Additional_Deck", key);
  } else {
    model::fnSetSetting(model::Setting::BackCard, 3, threeDigits(number));
  }
  fnLoadCardBack();
}

void drawCardSet() {
  const auto [caption, value] = drawLine(AppearanceKind::Cards, "y 001");
  platform::ProfileFile preferences = model::PreferencesFile();
  setSwitch(kCustomSetChosen, false);
  setSwitch(kAddOnSetChosen, false);
  preferences.writeString(kPreference, "Customized_Cards_Set", "");
  preferences.writeString(kPreference, "Additional_Cards_Set", "");
  const int number = numberOf(value);
  if (number == kCustomizedItem) {
    setSwitch(kCustomSetChosen, true);
    preferences.writeString(kPreference, "Customized_Cards_Set", caption);
  } else if (number == kAddOnItem) {
    setSwitch(kAddOnSetChosen, true);
    std::string key;
    fnAddOnEntryName(caption, "Cards", key);
    preferences.writeString(kPreference, "Additional_Cards_Set", key);
  } else {
    model::fnSetSetting(model::Setting::CardSet, 3, threeDigits(number));
  }
  fnApplyCardSetSize();
}

}  // namespace

std::string fnRandomConfigPath() { return platform::findFile(model::DataFolder(), "Rnd_cfg.dat"); }

std::string_view fnRandomSection(AppearanceKind kind) {
  switch (kind) {
    case AppearanceKind::Cards: return "Cards";
    case AppearanceKind::Decks: return "Decks";
    case AppearanceKind::Backgrounds: return "Backgrounds";
  }
  return "";
}

char fnRandomCardSizeLetter(const AppearanceItem& item) {
  const std::string group = lowered(item.group);
  static constexpr std::pair<const char*, char> kWords[] = {
      {"normal", 'B'}, {"small", 'N'}, {"medium", 'M'}, {"extra", 'X'}, {"large", 'S'}};
  for (const auto& [word, letter] : kWords)
    if (group.find(word) != std::string::npos) return letter;
  if (item.group.empty()) return ' ';
  // The picture's own size; the switches say which kind of file the name is, for this call only.
  const std::string customSet = model::fnGetSetting(kCustomSetChosen, 1);
  const std::string addOnSet = model::fnGetSetting(kAddOnSetChosen, 1);
  const bool addOn = item.number == kAddOnItem;
  setSwitch(kCustomSetChosen, !addOn);
  setSwitch(kAddOnSetChosen, addOn);
  std::string name = item.caption;
  if (addOn)
    fnAddOnEntryName(item.caption, "Cards", name);
  else
    name = fnCustomCardSetFile(item.caption);
  char letter = ' ';
  fnCardSetSizeLetter(name, letter);
  model::fnSetSetting(kCustomSetChosen, 1, customSet);
  model::fnSetSetting(kAddOnSetChosen, 1, addOnSet);
  return letter;
}

bool fnWriteRandomConfig() {
  const std::array<Lines, 3> stored = currentSections();
  std::array<Lines, 3> sections;
  for (size_t k = 0; k < kKinds.size(); ++k) {
    for (const AppearanceItem& item : fnAppearanceItems(kKinds[k])) {
      if (!storable(item.caption)) continue;
      bool included = true;
      for (const auto& [key, value] : stored[k])
        if (key == item.caption) {
          included = !value.empty() && value[0] == 'y';
          break;
        }
      sections[k].emplace_back(item.caption, itemValue(kKinds[k], item, included));
    }
  }
  return writeConfig(sections);
}

bool fnRandomItemIncluded(AppearanceKind kind, std::string_view caption) {
  const std::string value = randomConfig().readString(fnRandomSection(kind), caption, "y");
  return !value.empty() && value[0] == 'y';
}

bool fnSetRandomItemIncluded(AppearanceKind kind, std::string_view caption, bool included) {
  return fnSetRandomItemsIncluded(kind, {{std::string(caption), included}});
}

bool fnSetRandomItemsIncluded(AppearanceKind kind, const std::vector<std::pair<std::string, bool>>& marks) {
  if (!platform::fileExists(fnRandomConfigPath()) && !fnWriteRandomConfig()) return false;
  std::array<Lines, 3> sections = currentSections();
  const size_t k = static_cast<size_t>(kind);
  for (const auto& [caption, included] : marks)
    for (auto& [key, value] : sections[k])
      if (key == caption) {
        if (value.empty()) value = " ";
        value[0] = included ? 'y' : 'n';
      }
  return writeConfig(sections);
}

void fnApplyRandomAppearance() {
  if (rewriteNeeded()) fnWriteRandomConfig();
  if (model::fnSettingIsYes(model::Setting::RandomBackground)) drawBackground();
  if (model::fnSettingIsYes(kRandomDeck)) drawDeck();
  if (model::fnSettingIsYes(kRandomCard)) drawCardSet();
  fnPaintBackgroundChoice(TableBitmap());
}

}  // namespace table
