#pragma once
// The table's look as the Customize dialog chooses it: card set, card back, background and fade.
// A choice is put into the settings record to preview it, stored in the preferences by OK, and the
// look from before the dialog is captured so that Cancel can bring it back.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/colour.h"

namespace customize {

enum class BackgroundChoiceKind { Default, CustomColour, Colour, Picture, PlayerFile, AddOn };

// The built-in card set and back a deleted item of the player's gives way to.
inline constexpr int kDefaultCardSet = 1;
inline constexpr int kDefaultBack = 11;

struct AppearanceChoice {
  int cardSet = kDefaultCardSet;  // built-in set number, when neither name below is set
  std::string customCardSet;      // the caption of a set of the player's
  std::string addOnCardSet;       // the caption of a set of the add-on package
  int back = kDefaultBack;        // built-in back number, when neither name below is set
  std::string customDeck;         // the caption of a back of the player's
  std::string addOnDeck;          // the caption of a back of the add-on package
  BackgroundChoiceKind background = BackgroundChoiceKind::Default;
  int backgroundValue = 0;        // picture number or colour value
  std::string backgroundFile;     // the picture file of the player's (full path)
  std::string addOnBackground;    // the caption of a background of the add-on package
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

// An item of the player's is deleted: when the stored choice (the preferences and the settings
// record) uses it, that part of the choice becomes the built-in default and is stored, so that
// nothing names a missing file.
enum class OwnItemKind { CardSet, Deck, Background };
void fnForgetOwnItem(OwnItemKind kind, const std::string& name);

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

// The player's own items in the data folder: card sets ("*.crs" of the card-set folder), backs
// ("*.bmp" of the deck folder), and the backgrounds listed in [Customized backgrounds] (full paths).
std::vector<std::string> fnCustomCardSetNames();
std::vector<std::string> fnCustomDeckNames();
std::vector<std::string> fnCustomBackgroundFiles();
// Deleting an item of the player's: the card set's or back's file, or the background's entry in
// [Customized backgrounds] (the others renumbered from "Background000" without gaps; the picture
// file stays). False when nothing could be deleted.
bool fnDeleteOwnCardSet(const std::string& name);
bool fnDeleteOwnDeck(const std::string& name);
bool fnDeleteOwnBackground(const std::string& path);
// A background's caption in the list: file name + " (" + folder + "/)", and back.
std::string fnBackgroundCaption(const std::string& path);
std::string fnBackgroundPathOfCaption(const std::string& caption);

// Adding a picture file of the player's (PNG, JPEG or BMP). A file that cannot be read, or a card
// set or back that does not have a card size, is refused with `message` saying why and nothing is
// changed. Card sets and backs are copied as BMP into the data folder under the file's base name
// (`name`); a background is listed by its path (a picture our own readers cannot open is copied as
// BMP into the data folder's background folder first).
struct AddedPicture {
  bool ok = false;
  std::string name;  // card set or back caption, or the background's path
  std::string message;
};
AddedPicture fnAddOwnCardSet(const std::string& file);
AddedPicture fnAddOwnDeck(const std::string& file);
AddedPicture fnAddOwnBackground(const std::string& file);

}  // namespace customize
