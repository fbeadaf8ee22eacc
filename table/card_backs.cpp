#include "table/card_backs.h"

#include <QImage>
#include <string>

#include "model/data_folder.h"
#include "model/message_boxes.h"
#include "model/pictures.h"
#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/card_sets.h"
#include "table/library_pictures.h"

namespace table {
namespace {

constexpr std::string_view kPreference = "Preference";
constexpr int kCustomBackChosen = 256;
constexpr int kAddOnBackChosen = 259;
constexpr std::string_view kBuiltInBack = "011";

std::string sizeLetter() { return model::fnGetSetting(model::Setting::CardSize, 1); }

// `back` := the picture stretched to the card size.
void stretchInto(Surface& back, const QImage& picture) {
  back.resize(CardWidth(), CardHeight(), qRgb(255, 255, 255));
  back.stretchImage(QRect(0, 0, CardWidth(), CardHeight()), picture);
}

// The library back of the size letter and number into `back`; false when the library lacks it.
bool loadLibraryBack(Surface& back, const std::string& number) {
  QImage picture;
  if (!fnLoadLibraryBitmap(picture, "D" + sizeLetter() + number)) return false;
  back.assign(picture);
  return true;
}

}  // namespace

void fnLoadCardBack() {
  Surface& back = CardBackImage();
  if (model::fnSettingIsYes(kCustomBackChosen)) {
    fnLoadDeckPicture(back, true);
    return;
  }
  if (model::fnSettingIsYes(kAddOnBackChosen)) {
    fnLoadDeckPicture(back, false);
    return;
  }
  const std::string number = model::fnGetSetting(model::Setting::BackCard, 3);
  bool loaded = false;
  if (sizeLetter() != "B" && number != kBuiltInBack) {
    QImage picture;
    loaded = fnLoadLibraryBitmap(picture, "DB" + number);
    if (loaded) stretchInto(back, picture);
  } else {
    loaded = loadLibraryBack(back, number);
  }
  // A back number the library does not hold shows the built-in back rather than a stale picture.
  if (!loaded && !loadLibraryBack(back, std::string(kBuiltInBack))) back.clear();
  fnRoundBackCorners();
}

void fnLoadDeckPicture(Surface& back, bool customized) {
  const std::string key = customized ? "Customized_Deck" : "Additional_Deck";
  const std::string name = model::PreferencesFile().readString(kPreference, key, "");
  if (name.empty()) return;

  QImage picture;
  bool loaded = false;
  if (customized) {
    const std::string path = fnCustomDeckFile(name);
    loaded = model::fnIsPictureFile(path) && model::fnLoadBmpFile(picture, path);
    if (!loaded)
      model::fnShowMessage(platform::fileExists(path) ? "Image is not valid: " + path
                                                      : "Customized deck image not found: " + path);
  } else {
    loaded = model::fnLoadBitmapFromModule(picture, name, addOnFile(kAddOnDecksFile));
    if (!loaded) {
      model::fnShowMessage("Error loading the Deck: " + name + "\rPlease install again Kavelund Plus!");
      fnDeleteRandomAppearanceMarker();
    }
  }

  if (loaded) {
    stretchInto(back, picture);
  } else {
    model::fnSetSetting(kCustomBackChosen, 1, "N");
    model::fnSetSetting(kAddOnBackChosen, 1, "N");
    model::fnSetSetting(model::Setting::BackCard, 3, std::string(kBuiltInBack));
    platform::ProfileFile preferences = model::PreferencesFile();
    preferences.writeString(kPreference, "Customized_Deck", "");
    preferences.writeString(kPreference, "Additional_Deck", "");
    if (!loadLibraryBack(back, std::string(kBuiltInBack))) back.clear();
  }
  fnRoundBackCorners();
}

void fnRoundBackCorners() {
  Surface& back = CardBackImage();
  if (sizeLetter() != "X") return;
  const auto probe = back.pixel(3, 1);
  constexpr QRgb white = qRgb(255, 255, 255);
  if (!probe || (*probe & 0xFFFFFF) != (white & 0xFFFFFF)) return;
  const int w = back.width(), h = back.height();
  // Mirrored as width - x and height - y, one pixel further in than an exact mirror image.
  for (const auto& [x, y] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
    back.setPixel(x, y, white);
    back.setPixel(w - x, y, white);
    back.setPixel(x, h - y, white);
    back.setPixel(w - x, h - y, white);
  }
}

}  // namespace table
