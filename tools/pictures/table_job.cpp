// The card-sized pictures of "SOL.RGF" (sizes N, M, B, S) and of "plus/soladd.rgf" (size X).
#include <QFileInfo>
#include <memory>

#include "tools/pictures/backs.h"
#include "tools/pictures/card_geometry.h"
#include "tools/pictures/deck.h"
#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"
#include "tools/pictures/preview_art.h"
#include "tools/pictures/table_art.h"

namespace tools::pictures {

QImage extraLargeJoker(const JobInputs& in);

namespace {

// The poker-squares score panel: a white card with a raised grey frame, room for three lines.
QImage pokerPanel() {
  QImage panel(150, 62, QImage::Format_RGB32);
  panel.fill(Qt::white);
  const QRgb light = qRgb(236, 236, 236), dark = qRgb(128, 128, 128), black = qRgb(0, 0, 0);
  for (int x = 0; x < panel.width(); ++x) {
    panel.setPixel(x, 0, light);
    panel.setPixel(x, panel.height() - 2, dark);
    panel.setPixel(x, panel.height() - 1, black);
  }
  for (int y = 0; y < panel.height() - 1; ++y) {
    panel.setPixel(0, y, light);
    panel.setPixel(panel.width() - 2, y, dark);
    panel.setPixel(panel.width() - 1, y, black);
  }
  return panel;
}

std::unique_ptr<Deck> penguinDeck(const JobInputs& in) {
  const QString folder = in.deckRoot + "/svg-penguins";
  if (!QFileInfo(folder).isDir()) return nullptr;
  return std::make_unique<Deck>(folder, Qt::white);
}

void writeSizePictures(OutputFolder& out, const CardSize& size, const Deck* penguins) {
  const QString l(size.letter);
  for (int n = 1; n <= kBackCount; ++n) {
    out.bitmap(QString("D%1%2").arg(l).arg(n, 3, 10, QChar('0')), cardBack(n, size.width, size.height, penguins));
  }
  for (const QString& suffix : placeSuffixes()) {
    out.bitmap("W" + l + suffix, placePicture(suffix, size.width, size.height, kPlaceKey, false));
  }
  for (int which : {1, 2}) {
    out.bitmap(QString("SHADOW_%1%2").arg(l).arg(which), shadowStrip(which, size.width, size.height));
    out.bitmap(QString("3D_BORDER_%1%2").arg(l).arg(which), pileEdgeStrip(which, size.width, size.height));
  }
}

}  // namespace

void writeTablePictures(OutputFolder& out, const JobInputs& in) {
  const auto penguins = penguinDeck(in);
  for (char letter : {'N', 'M', 'B', 'S'}) writeSizePictures(out, cardSize(letter), penguins.get());

  writeChooserPreviews(out);

  static const struct {
    Suit suit;
    const char* name;
  } suitNames[] = {{Suit::Hearts, "SUIT_HEARTS"}, {Suit::Diamonds, "SUIT_DIAMONDS"},
                   {Suit::Clubs, "SUIT_CLUBS"},   {Suit::Spades, "SUIT_SPADES"}};
  for (const auto& s : suitNames) out.bitmap(s.name, suitIcon(s.suit, 9, 10));
  out.bitmap("Panel_pk", pokerPanel());
}

void writeExtraLarge(OutputFolder& out, const JobInputs& in) {
  const auto penguins = penguinDeck(in);
  writeSizePictures(out, cardSize('X'), penguins.get());
  out.bitmap("JOKER_X", extraLargeJoker(in));
}

}  // namespace tools::pictures
