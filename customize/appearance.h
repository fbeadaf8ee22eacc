#pragma once
// The table's look as the Customize dialog chooses it: card set, card back, background and fade.
// A choice is put into the settings record to preview it, stored in the preferences by OK, and the
// look from before the dialog is captured so that Cancel can bring it back.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/colour.h"

namespace customize {

enum class BackgroundChoiceKind { Default, CustomColour, Colour, Picture, PlayerFile };

struct AppearanceChoice {
  int cardSet = 1;            // built-in set number, when `customCardSet` is empty
  std::string customCardSet;  // the caption of a set of the player's
  int back = 11;              // built-in back number, when `customDeck` is empty
  std::string customDeck;     // the caption of a back of the player's
  BackgroundChoiceKind background = BackgroundChoiceKind::Default;
  int backgroundValue = 0;        // picture number or colour value
  std::string backgroundFile;     // the picture file of the player's (full path)
  platform::TColor customColour = 0;
  bool fade = true;
  bool operator==(const AppearanceChoice&) const = default;
};

// The choice the settings record and the preferences hold now.
AppearanceChoice fnCurrentAppearance();
// Puts the choice into the settings record and the three name keys the picture loaders read.
void fnPutAppearance(const AppearanceChoice& choice);
// Puts the choice and stores every preference key of it (OK).
void fnStoreAppearance(const AppearanceChoice& choice);
// Loads the pictures again and redraws the table with them.
void fnApplyAppearance();

// The look's settings-record positions and name keys, taken when the dialog opens.
class SavedAppearance {
 public:
  SavedAppearance();
  // Writes back every position and key taken.
  void restore() const;

 private:
  std::vector<std::pair<int, std::string>> positions_;
  std::vector<std::pair<std::string, std::string>> keys_;
};

// The player's own items in the data folder: card sets ("*.crs" of "custom card sets/"), backs
// ("*.bmp" of "custom decks/"), and the backgrounds listed in [Customized backgrounds] (full paths).
std::vector<std::string> fnCustomCardSetNames();
std::vector<std::string> fnCustomDeckNames();
std::vector<std::string> fnCustomBackgroundFiles();
// A background's caption in the list: file name + " (" + folder + "/)", and back.
std::string fnBackgroundCaption(const std::string& path);
std::string fnBackgroundPathOfCaption(const std::string& caption);

// Adding a picture file of the player's (PNG, JPEG or BMP). A file that cannot be read, or a card
// set or back that does not have a card size, is refused with `message` saying why and nothing is
// changed. Card sets and backs are copied as BMP into the data folder under the file's base name
// (`name`); a background is listed by its path (a picture our own readers cannot open is copied as
// BMP into "custom backgrounds/" first).
struct AddedPicture {
  bool ok = false;
  std::string name;  // card set or back caption, or the background's path
  std::string message;
};
AddedPicture fnAddOwnCardSet(const std::string& file);
AddedPicture fnAddOwnDeck(const std::string& file);
AddedPicture fnAddOwnBackground(const std::string& file);

}  // namespace customize
