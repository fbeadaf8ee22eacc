#include "table/library_pictures.h"

#include <QRect>
#include <algorithm>
#include <cctype>

#include "model/message_boxes.h"
#include "model/pictures.h"
#include "platform/core/image_decode.h"
#include "platform/core/paths.h"
#include "platform/core/resource_library.h"
#include "table/card_sets.h"

namespace table {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

// Set while the card set falls back after the extra-large library failed, so that the box shows
// once even if the fall-back asks for an extra-large picture again.
bool& extraLargeFailureUnderway() {
  static bool underway = false;
  return underway;
}

QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

std::string addOnFolder() { return platform::withTrailingSlash(platform::findFile(platform::programFolder(), "plus")); }

std::string addOnFile(std::string_view name) { return platform::findFile(addOnFolder(), name); }

bool isExtraLargeName(std::string_view name) {
  for (std::string_view prefix : {"WX", "DX", "SHADOW_X", "3D_BORDER_X", "JOKER_X"})
    if (startsWithNoCase(name, prefix)) return true;
  return false;
}

bool fnLoadLibraryBitmap(QImage& bitmap, std::string_view name) {
  const platform::ResourceLibrary* library = nullptr;
  if (isExtraLargeName(name)) {
    const std::string path = addOnFile(kExtraLargeLibraryFile);
    library = platform::residentLibrary(path);
    if (!library) {
      if (extraLargeFailureUnderway()) return false;
      extraLargeFailureUnderway() = true;
      model::fnShowMessage("Can't find/load " + path);
      fnResetCardSet();
      extraLargeFailureUnderway() = false;
      return false;
    }
  } else {
    library = platform::pictureLibrary();
  }
  if (!library) return false;
  QImage picture = library->bitmap(name);
  if (picture.isNull()) return false;
  bitmap = rgb32(picture);
  return true;
}

void fnDrawLibraryPicture(Surface& canvas, std::string_view name) {
  QImage picture;
  if (!fnLoadLibraryBitmap(picture, name)) return;
  canvas.drawImage(QPoint(0, -canvas.yOffset()), picture);
}

void tilePicture(Surface& canvas, int width, int height, const QImage& picture) {
  const int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0) return;
  // The canvas's own coordinates: shift by its offset, as its operations take window coordinates.
  const int shift = -canvas.yOffset();
  RepaintBatch batch(canvas);
  for (int x = 0; x <= width; x += w) canvas.drawImage(QPoint(x, shift), picture);
  for (int y = h; y <= height; y += h) copyRect(canvas, QRect(0, shift, width, h), canvas, QPoint(0, y + shift));
}

void fnDrawPictureFile(Surface& canvas, int width, int height, const QImage& bitmap, bool fromLibrary,
                       std::string_view name) {
  QImage picture;
  if (name.empty())
    picture = bitmap;
  else if (fromLibrary)
    fnLoadLibraryBitmap(picture, name);
  else if (platform::hasJpegExtension(name))
    model::fnLoadJpegFile(picture, name);
  else
    model::fnLoadBmpFile(picture, name);
  tilePicture(canvas, width, height, rgb32(picture));
}

}  // namespace table
