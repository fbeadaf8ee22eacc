#include "customize/appearance_samples.h"

#include <QPainter>
#include <algorithm>

#include "model/cards.h"
#include "model/colours.h"
#include "model/pictures.h"
#include "model/text_helpers.h"
#include "platform/core/colour.h"
#include "platform/core/image_decode.h"
#include "table/addon_catalogue.h"
#include "table/background.h"
#include "table/card_corners.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/library_pictures.h"
#include "table/table_host.h"

namespace customize {
namespace {

constexpr int kFirstSinglePicture = 500;  // library pictures from here on are one picture, not a tile
constexpr int kFirstSampleCard = 8;       // the eight of the first suit
constexpr int kSampleCards = 6;

void tile(QImage& sample, const QImage& picture) {
  QPainter painter(&sample);
  painter.drawTiledPixmap(sample.rect(), QPixmap::fromImage(picture));
}

void paintColour(QImage& sample, platform::TColor colour, bool fade) {
  QPainter painter(&sample);
  if (fade && table::tableHost().deviceColors() > 256)
    model::fnGradientVertical(painter, QRect(0, 0, sample.width() + 1, sample.height() + 1), colour, 0);
  else
    painter.fillRect(sample.rect(), platform::fromTColor(colour));
}

// The picture of a background choice; null when it has none or it cannot be read.
QImage backgroundPicture(const AppearanceChoice& choice) {
  QImage picture;
  switch (choice.background) {
    case BackgroundChoiceKind::Picture:
      table::fnLoadLibraryBitmap(picture, "B" + model::fnZeroPad(choice.backgroundValue, 3));
      break;
    case BackgroundChoiceKind::PlayerFile: {
      const std::string path = model::fnPictureFilePath(choice.backgroundFile);
      if (!model::fnIsPictureFile(path)) break;
      if (platform::hasJpegExtension(path))
        model::fnLoadJpegFile(picture, path);
      else
        model::fnLoadBmpFile(picture, path);
      break;
    }
    case BackgroundChoiceKind::AddOn: {
      std::string key;
      table::fnAddOnEntryName(choice.addOnBackground, "Backgrounds", key);
      if (!key.empty()) model::fnLoadJpegFromModule(picture, key, table::addOnFile(table::kAddOnBackgroundsFile));
      break;
    }
    default: break;
  }
  return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

// Draws a card-sized picture at `at`, its corner points showing what lies beneath on the sample.
void drawCard(QImage& sample, const QImage& card, QPoint at) {
  const QSize size(table::CardWidth(), table::CardHeight());
  QImage face = card.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
  const QRect frame(QPoint(0, 0), size), target(at, size);
  for (table::Corner corner : {table::Corner::TopLeft, table::Corner::TopRight, table::Corner::BottomLeft,
                               table::Corner::BottomRight}) {
    const std::vector<QPoint> from = table::cornerPoints(target, corner), to = table::cornerPoints(frame, corner);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
      if (sample.valid(from[i]) && face.valid(to[i])) face.setPixel(to[i], sample.pixel(from[i]));
  }
  QPainter painter(&sample);
  painter.drawImage(at, face);
}

}  // namespace

QImage fnBackgroundSample(const AppearanceChoice& choice, QSize size) {
  QImage sample(size, QImage::Format_RGB32);
  switch (choice.background) {
    case BackgroundChoiceKind::Default: paintColour(sample, table::kDefaultGreen, choice.fade); return sample;
    case BackgroundChoiceKind::CustomColour: paintColour(sample, choice.customColour, choice.fade); return sample;
    case BackgroundChoiceKind::Colour: paintColour(sample, choice.backgroundValue, choice.fade); return sample;
    default: break;
  }
  const QImage picture = backgroundPicture(choice);
  if (picture.isNull()) {
    paintColour(sample, table::kDefaultGreen, false);
  } else if (choice.background == BackgroundChoiceKind::Picture && choice.backgroundValue >= kFirstSinglePicture) {
    QPainter painter(&sample);
    painter.drawImage(sample.rect(), picture);
  } else {
    tile(sample, picture);
  }
  return sample;
}

QImage fnCardSetSample(const AppearanceChoice& choice, QSize size) {
  QImage sample = fnBackgroundSample(choice, size);
  const int w = table::CardWidth(), h = table::CardHeight();
  // The large sizes start near the corner, the others are centred.
  const bool large = w > 71;
  const int left = large ? 5 : std::max(0, (size.width() - 3 * w - 4) / 2);
  const int top = large ? 5 : std::max(0, (size.height() - 2 * h - 2) / 2);
  for (int i = 0; i < kSampleCards; ++i) {
    const int index = model::fnCardImageIndex(kFirstSampleCard + i);
    if (index < 0 || index >= table::kCardImageCount) continue;
    const QImage& face = table::CardImage(index).image();
    if (face.isNull()) continue;
    drawCard(sample, face, QPoint(left + (i % 3) * (w + 2), top + (i / 3) * (h + 2)));
  }
  return sample;
}

QImage fnDeckSample(const AppearanceChoice& choice, QSize size) {
  QImage sample = fnBackgroundSample(choice, size);
  const QImage& back = table::CardBackImage().image();
  if (!back.isNull())
    drawCard(sample, back, QPoint((size.width() - table::CardWidth()) / 2, (size.height() - table::CardHeight()) / 2));
  return sample;
}

}  // namespace customize
