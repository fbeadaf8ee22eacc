/*
 * Keeps the settings as fixed-width fields inside three text strings and fills them from the
 * preferences file. Reads and writes turn a position into a string and an offset through
 * addressOf, so they share the strings of SettingsRecord(). fnLoadSetting looks a position up in
 * kPositions, reads its key, converts the value by its kind and stores the text with fnSetSetting.
 * A reset comes first, since it stores the file name that fnReadRunCount needs, and Cards_Animate
 * must be loaded before Cards_Shadowed.
 */
#include "model/settings_record.h"

#include <algorithm>
#include <array>

#include "model/game_model.h"
#include "model/text_helpers.h"
#include "platform/core/paths.h"
#include "platform/core/profile_file.h"

namespace model {

namespace {

// Where a field starts: a string of the record, not owned, and a 0-based offset in it. A null
// `text` marks a position that addresses nothing, and callers test it before use.
struct FieldAddress {
  std::string* text = nullptr;
  size_t offset = 0;
};

// The string and offset of a position; 250 and 500 sit between the strings and address nothing.
FieldAddress addressOf(int position) {
  TSettingsRecord& record = SettingsRecord();
  // Position 1 gives offset 0 and 249 gives 248; the next two ranges restart at 0, so 251 and 501
  // are also offset 0.
  if (position >= 1 && position < 250) return {&record.strings[0], static_cast<size_t>(position - 1)};
  if (position > 250 && position < 500) return {&record.strings[1], static_cast<size_t>(position - 251)};
  if (position > 500 && position < 1000) return {&record.strings[2], static_cast<size_t>(position - 501)};
  return {};
}

constexpr const char* kPref = "Preference";
using K = SettingKind;

// Fields must not overlap, because fnSetSetting does not consult this table and would overwrite a
// neighbour: 21/3 fills 21 to 23, and the next field starts at 24. An entry with a section and key
// can be loaded by fnLoadSetting; the Program entries have neither.
constexpr std::array kPositions{
    SettingPosition{1, 20, nullptr, nullptr, "Cfg.dat", K::Program},
    SettingPosition{21, 3, kPref, "Back_Card", "11", K::ZeroPadded},
    SettingPosition{24, 3, kPref, "Card", "1", K::ZeroPadded},  // 3 on screens of 256 colours
    SettingPosition{27, 1, kPref, "Background_def", "N", K::Text},
    SettingPosition{28, 15, kPref, "Background_Col", "-2147483633", K::Integer},  // $8000000F
    SettingPosition{43, 4, kPref, "Background_bmp", "", K::Text},
    SettingPosition{47, 15, kPref, "Background_Fixed_Col", "32768", K::Integer},  // $8000
    SettingPosition{62, 4, kPref, "Game", "18", K::ZeroPadded},
    SettingPosition{66, 1, kPref, "Show_Time", "Y", K::Text},
    SettingPosition{67, 1, kPref, "Cards_Animate", "Y", K::Text},
    SettingPosition{68, 6, kPref, "Language", "20000", K::Integer},
    SettingPosition{74, 2, kPref, "Speed_Move_Card", "10", K::Integer},
    SettingPosition{77, 30, kPref, "UserDefault", "", K::Text},
    SettingPosition{112, 4, nullptr, nullptr, "0000", K::Program},
    SettingPosition{116, 4, nullptr, nullptr, "0000", K::Program},
    SettingPosition{120, 2, nullptr, nullptr, "01", K::Program},
    SettingPosition{122, 6, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{128, 1, kPref, "Card_Size", "B", K::Text},
    SettingPosition{129, 3, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{135, 1, kPref, "Fade_Background", "Y", K::Text},
    SettingPosition{136, 1, kPref, "Show_Score", "Y", K::Text},
    SettingPosition{137, 1, kPref, "Undo_Enabled", "0", K::Text},
    SettingPosition{138, 1, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{139, 1, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{141, 1, kPref, "Sounds_Enabled", "Y", K::Text},
    SettingPosition{142, 1, kPref, "Sounds_About", "Y", K::Text},
    SettingPosition{143, 1, kPref, "Sounds_Autoplay", "Y", K::Text},
    SettingPosition{144, 1, kPref, "Sounds_GameWon", "Y", K::Text},
    SettingPosition{145, 1, kPref, "Sounds_NewGame", "N", K::Text},
    SettingPosition{146, 1, kPref, "Sounds_Redo", "Y", K::Text},
    SettingPosition{147, 1, kPref, "Sounds_Restart", "Y", K::Text},
    SettingPosition{149, 1, kPref, "Sounds_Shuffle", "Y", K::Text},
    SettingPosition{151, 1, kPref, "Sounds_Undo", "Y", K::Text},
    SettingPosition{152, 1, kPref, "Random_Background", "N", K::Text},
    SettingPosition{153, 15, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{171, 1, kPref, "Sounds_HiScores", "Y", K::Text},
    SettingPosition{172, 2, kPref, "Cursor", "10", K::Integer},
    SettingPosition{174, 1, kPref, "Sounds_NewHiScores", "Y", K::Text},
    SettingPosition{175, 1, kPref, "Sounds_Pairing", "Y", K::Text},
    SettingPosition{176, 1, kPref, "Sounds_Stock", "Y", K::Text},
    SettingPosition{177, 1, kPref, "Sounds_Tableau", "Y", K::Text},
    // Defaults to the value just loaded into 67/1 (Cards_Animate).
    SettingPosition{178, 1, kPref, "Cards_Shadowed", nullptr, K::Text},
    SettingPosition{179, 1, kPref, "Piles_TT", "N", K::Text},
    SettingPosition{180, 1, kPref, "Sounds_FaceUp", "Y", K::Text},
    SettingPosition{181, 1, kPref, "Sounds_CardDown", "Y", K::Text},
    SettingPosition{182, 1, kPref, "Sounds_CardUp", "Y", K::Text},
    SettingPosition{183, 1, kPref, "Sounds_Redeal", "Y", K::Text},
    SettingPosition{184, 1, kPref, "Sounds_Foundation", "Y", K::Text},
    SettingPosition{185, 1, kPref, "ConfirmQuitGame", "N", K::Text},
    SettingPosition{186, 1, kPref, "ConfirmEnterHiScores", "Y", K::Text},
    SettingPosition{187, 1, kPref, "Random_Card", "N", K::Text},
    SettingPosition{188, 1, kPref, "Random_Deck", "N", K::Text},
    SettingPosition{189, 50, kPref, "Game_name", "Spider", K::Text},
    SettingPosition{239, 1, kPref, "Automatic_FaceUp", "Y", K::Text},
    SettingPosition{240, 1, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{241, 1, kPref, "Deal_Animation", "Y", K::Text},
    SettingPosition{242, 1, kPref, "Redeal_Animation", "Y", K::Text},
    SettingPosition{243, 1, kPref, "VertScrollBar", "Y", K::Text},
    SettingPosition{244, 1, kPref, "Show_ToolTips", "Y", K::Text},
    SettingPosition{245, 1, kPref, "ShowPilesSize", "N", K::Text},
    SettingPosition{246, 1, kPref, "Customized_Background", "", K::AnyText},
    SettingPosition{247, 1, kPref, "RightClick_To_Foundations", "Y", K::Text},
    SettingPosition{248, 1, kPref, "RightClick_To_Tableaus", "Y", K::Text},
    SettingPosition{249, 1, kPref, "DoubleClick_To_Foundations", "Y", K::Text},
    SettingPosition{251, 1, kPref, "DoubleClick_To_Tableaus", "N", K::Text},
    SettingPosition{252, 1, kPref, "Sounds_Redeal_Without_Animation", "Y", K::Text},
    SettingPosition{253, 1, kPref, "Show_Main_Popup_Menu", "Y", K::Text},
    SettingPosition{255, 1, kPref, "Show_Partial_Hidden_Card", "Y", K::Text},
    SettingPosition{256, 1, kPref, "Customized_Deck", "", K::AnyText},
    SettingPosition{257, 1, kPref, "Customized_Cards_Set", "", K::AnyText},
    SettingPosition{258, 1, kPref, "Additional_Cards_Set", "", K::AnyText},
    SettingPosition{259, 1, kPref, "Additional_Deck", "", K::AnyText},
    SettingPosition{260, 1, kPref, "Additional_Background", "", K::AnyText},
    SettingPosition{261, 1, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{262, 1, nullptr, nullptr, nullptr, K::Program},
    SettingPosition{701, 200, nullptr, nullptr, nullptr, K::Program},
};

}  // namespace

// `value` must not be a view into the record itself, since the resize below can move the string it
// points to.
void fnSetSetting(int position, int width, std::string_view value) {
  const FieldAddress field = addressOf(position);
  // A width of 0 or less has to stop here: cast to size_t, a negative one would become a huge
  // length.
  if (field.text == nullptr || width <= 0) return;
  size_t start = 0;
  while (start < value.size() && value[start] == ' ') ++start;
  value.remove_prefix(start);
  const size_t w = static_cast<size_t>(width);
  std::string& text = *field.text;
  // A field that passes the end of its string makes the string longer (701/200 does).
  if (text.size() < field.offset + w) text.resize(field.offset + w, ' ');
  // A value that is too long keeps its leftmost characters: "12345" in a field of width 3 is
  // stored as "123".
  const size_t copied = std::min(w, value.size());
  // Replaces as many characters as it inserts, so the fields behind this one keep their offsets.
  text.replace(field.offset, copied, value.substr(0, copied));
  // Blanks the rest of the field, or the old tail would show through: "7" over "123" must give "7
  // ", not "723".
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(field.offset + copied),
            text.begin() + static_cast<std::ptrdiff_t>(field.offset + w), ' ');
}

void fnGetSetting(int position, int width, std::string& value) {
  const FieldAddress field = addressOf(position);
  if (field.text == nullptr) return;
  const std::string& text = *field.text;
  // A valid position can still lie past the end of its string: 900 is offset 399, while the third
  // string has 250 characters until a longer field is written. Such a field reads as empty, unlike
  // position 250 or 500, which leaves `value` alone.
  if (width <= 0 || field.offset >= text.size()) {
    value.clear();
    return;
  }
  // Clips a field that runs past the end, such as 701/200 (offsets 200 to 399) while the string
  // still has 250 characters.
  size_t end = std::min(text.size(), field.offset + static_cast<size_t>(width));
  while (end > field.offset && text[end - 1] == ' ') --end;
  value.assign(text, field.offset, end - field.offset);
}

// Starts from an empty string, so a position that addresses nothing gives "" here.
std::string fnGetSetting(int position, int width) {
  std::string value;
  fnGetSetting(position, width, value);
  return value;
}

// Only a capital "Y" counts; a blank field or any other text is false.
bool fnSettingIsYes(int position) { return fnGetSetting(position, 1) == "Y"; }

int fnGetSettingInteger(int position, int width, int def) {
  int value = def;
  // Returns `def` itself on failure, so the result does not depend on what parseDecimal leaves in
  // `value`.
  return parseDecimal(fnGetSetting(position, width), value) ? value : def;
}

void fnResetSettings(bool doIt) {
  if (!doIt) return;
  // Assigning also brings a string that grew past 250 characters back to its starting length.
  for (std::string& text : SettingsRecord().strings) text.assign(TSettingsRecord::kStringLength, ' ');
  fnSetSetting(Setting::PreferencesFileName, 20, "Cfg.dat");
}

void fnInitSettings() { fnResetSettings(true); }

// Passes false, so the record keeps its contents.
void fnFreeSettings() { fnResetSettings(false); }

// After a reset these two fields are blank, and fnLoadSetting cannot fill them because their
// entries have no key; this call puts the zeros in.
void fnClearSettingCounters() {
  fnSetSetting(Setting::GamesWon, 4, "0000");
  fnSetSetting(Setting::GamesLost, 4, "0000");
}

// Takes the file name from field 1/20, so the record must have been reset or given a name
// beforehand.
int fnReadRunCount(std::string_view dataFolder) {
  const platform::ProfileFile preferences(
      platform::findFile(dataFolder, fnGetSetting(Setting::PreferencesFileName, 20)));
  return preferences.readInteger("Parameters", "Run_Exe", 0);
}

bool fnLoadSetting(platform::ProfileFile& preferences, int position) {
  const SettingPosition* entry = findSettingPosition(position);
  if (entry == nullptr || entry->key == nullptr) return false;
  // Reads the record, not the file, for Cards_Shadowed: 67/1 must already be loaded, which walking
  // kPositions in order ensures. Other entries may have a null default, which must not reach the
  // std::string constructor.
  const std::string def = position == Setting::CardsShadowed ? fnGetSetting(Setting::CardsAnimate, 1)
                                                             : std::string(entry->defaultValue ? entry->defaultValue : "");
  // Used by the two number kinds only; for text defaults such as "Y" the result is ignored.
  int defaultNumber = 0;
  parseDecimal(def, defaultNumber);
  std::string value;
  switch (entry->kind) {
    case SettingKind::Text:
      value = preferences.readString(entry->section, entry->key, def);
      if (position == Setting::BackgroundPicture && value.empty()) value = "0";
      break;
    case SettingKind::AnyText:
      // Any text at all gives "Y", even a stored "N"; the entry's own default plays no part.
      value = preferences.readString(entry->section, entry->key, "").empty() ? "N" : "Y";
      break;
    case SettingKind::ZeroPadded: {
      int number = preferences.readInteger(entry->section, entry->key, defaultNumber);
      if (position == Setting::BackCard && number == 0) number = 1;
      // The repair goes to the file as well as the record, so a later load finds 1 there and does
      // not repeat it.
      if (position == Setting::CardSet && number == 5) {
        number = 1;
        preferences.writeInteger(entry->section, entry->key, 1);
      }
      // Pads after the repairs, so the default 11 of Back_Card is stored as "011" and Game 18 as
      // "0018".
      value = fnZeroPad(number, entry->width);
      break;
    }
    case SettingKind::Integer: {
      int number = preferences.readInteger(entry->section, entry->key, defaultNumber);
      // A stored 0 is replaced just like a missing key, so this colour can never be loaded as 0.
      if (position == Setting::BackgroundColour && number == 0) number = defaultNumber;
      value = std::to_string(number);
      break;
    }
    // Entries of this kind have no key and have already returned above, so the record is not
    // touched for them.
    case SettingKind::Program:
      return false;
  }
  fnSetSetting(position, entry->width, value);
  return true;
}

// The span views a constant table, so it stays valid for the whole run.
std::span<const SettingPosition> settingPositions() { return kPositions; }

// Matches the first position of a field only: 21 finds Back_Card, but 22, inside the same field,
// gives nullptr.
const SettingPosition* findSettingPosition(int position) {
  for (const SettingPosition& entry : kPositions)
    if (entry.position == position) return &entry;
  return nullptr;
}

}  // namespace model
