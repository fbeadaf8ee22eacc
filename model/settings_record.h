#pragma once
// The settings record: the run-time copy of the preferences and per-game values that the program
// reads often, as one fixed-position text record. A value has a 1-based position and a width;
// positions 1..249 live in string 1, 251..499 in string 2 and 501..999 in string 3.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class ProfileFile;
}

namespace model {

class TSettingsRecord {
 public:
  static constexpr size_t kStringLength = 250;
  std::array<std::string, 3> strings{std::string(kStringLength, ' '), std::string(kStringLength, ' '),
                                     std::string(kStringLength, ' ')};
};

// Writes the value, left-trimmed and cut or blank-padded to exactly `width` characters, at the
// position. Positions 250, 500, from 1000 up and below 1 are ignored.
void fnSetSetting(int position, int width, std::string_view value);
// The field at the position without its trailing blanks; `value` is left as it was for a
// position that addresses nothing.
void fnGetSetting(int position, int width, std::string& value);
std::string fnGetSetting(int position, int width);
// Convenience readers for the switch and number fields.
bool fnSettingIsYes(int position);
// The field as an integer (leading blanks and sign allowed); `def` when it holds no number.
int fnGetSettingInteger(int position, int width, int def = 0);

void fnResetSettings(bool doIt);
void fnInitSettings();
void fnFreeSettings();
// Won and lost counters of the current game := "0000".
void fnClearSettingCounters();
// [Parameters] Run_Exe of the preferences file in the data folder (0 when missing).
int fnReadRunCount(std::string_view dataFolder);

// Positions of the record that the program uses.
namespace Setting {
inline constexpr int PreferencesFileName = 1;  // /20
inline constexpr int BackCard = 21;            // /3
inline constexpr int CardSet = 24;             // /3
inline constexpr int BackgroundDefault = 27;
inline constexpr int BackgroundColour = 28;    // /15
inline constexpr int BackgroundPicture = 43;   // /4
inline constexpr int BackgroundFixedColour = 47;  // /15
inline constexpr int GameId = 62;              // /4
inline constexpr int ShowTime = 66;
inline constexpr int CardsAnimate = 67;
inline constexpr int Language = 68;            // /6
inline constexpr int SpeedMoveCard = 74;       // /2
inline constexpr int UserName = 77;            // /30
inline constexpr int GamesWon = 112;           // /4
inline constexpr int GamesLost = 116;          // /4
inline constexpr int ScoringCode = 120;        // /2
inline constexpr int Score = 122;              // /6
inline constexpr int CardSize = 128;
inline constexpr int PlayerCardSet = 129;      // /3
inline constexpr int FadeBackground = 135;
inline constexpr int ShowScore = 136;
inline constexpr int UndoEnabled = 137;
inline constexpr int UndoTaken = 138;
inline constexpr int RedoTaken = 139;
inline constexpr int SoundsEnabled = 141;
inline constexpr int RandomBackground = 152;
inline constexpr int GameNumber = 153;         // /15
inline constexpr int Cursor = 172;             // /2
inline constexpr int CardsShadowed = 178;
inline constexpr int IrregularPiles = 179;
inline constexpr int GameName = 189;           // /50
inline constexpr int AutomaticFaceUp = 239;
inline constexpr int PlayerCardSize = 240;
inline constexpr int DealAnimation = 241;
inline constexpr int RedealAnimation = 242;
inline constexpr int VertScrollBar = 243;
inline constexpr int ShowToolTips = 244;
inline constexpr int ShowPilesSize = 245;
inline constexpr int BookmarkFile = 701;       // /200
}  // namespace Setting

// How a position's preference is stored in the record.
enum class SettingKind {
  Text,        // as stored
  ZeroPadded,  // integer, zero-padded to the width
  Integer,     // integer as decimal text
  AnyText,     // "Y" when the key holds any text, else "N"
  Program,     // no key: set by the program itself
};

struct SettingPosition {
  int position;
  int width;
  const char* section;       // "Preference" unless said; nullptr for program-set positions
  const char* key;           // nullptr for program-set positions
  const char* defaultValue;  // nullptr when the Part gives none
  SettingKind kind;
};

// Reads the position's key from the preferences file (its default when missing), converts it by
// its kind and stores it, with the repairs start-up makes: a card back of 0 becomes "001", card set
// 5 becomes "001" (and 1 is written back to the key), a background colour of 0 takes the default,
// an empty background picture becomes "0", and Cards_Shadowed defaults to the value of 67/1.
// False for a position without a key.
bool fnLoadSetting(platform::ProfileFile& preferences, int position);

// Every position of the record, with its key and default, in position order.
std::span<const SettingPosition> settingPositions();
// The entry of a position, nullptr when the record does not use it.
const SettingPosition* findSettingPosition(int position);

}  // namespace model
