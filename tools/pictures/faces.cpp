// The built-in card sets: suit strips "C" + size letter + set number + suit letter.
#include <QPainter>

#include "tools/pictures/card_geometry.h"
#include "tools/pictures/deck.h"
#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"

namespace tools::pictures {

namespace {

// Each built-in set comes from its own deck; set 003 is the plain one meant for small sizes.
struct BuiltInSet {
  const char* number;
  const char* deckFolder;
  QColor face;
  const char* sizes;
};
// Decks with embedded bitmaps are avoided for the sets drawn at many sizes: Qt's sampling of those
// bitmaps is not bit-exact from run to run.
const BuiltInSet kSet001{"001", "svg-gm-paris", Qt::white, "NMBSX"};
const BuiltInSet kSet002{"002", "svg-dondorf", Qt::white, "B"};
const BuiltInSet kSet003{"003", "svg-nicu-white", Qt::white, "NMBSX"};
const BuiltInSet kSet004{"004", "svg-tigullio-international", Qt::white, "B"};
// The joker of every size, from a deck that has one.
const char* const kJokerDeck = "svg-nicu-white";

void writeSet(OutputFolder& out, const JobInputs& in, const BuiltInSet& set) {
  const Deck deck(in.deckRoot + "/" + set.deckFolder, set.face);
  for (const char* letter = set.sizes; *letter; ++letter) {
    const CardSize size = cardSize(*letter);
    for (Suit suit : kSuits) {
      out.bitmap(QString("C%1%2%3").arg(size.letter).arg(set.number).arg(suitLetter(suit)),
                 deck.suitStrip(suit, size.width, size.height));
    }
  }
}

// The chooser's preview strips: 25 x 32 cells in a 150 x 128 picture, magenta around them.
void writePreviewStrips(OutputFolder& out, const Deck& deck) {
  const QColor magenta(255, 0, 255);
  const CardSize l = cardSize('L');
  for (Suit suit : kSuits) {
    QImage strip(150, 128, QImage::Format_RGB32);
    strip.fill(magenta);
    std::vector<QImage> cards;
    for (int rank = 1; rank <= 13; ++rank) {
      QImage card = deck.face(suit, rank, l.width, l.height);
      frameCard(card, magenta);
      cards.push_back(card);
    }
    placeSuitCells(strip, cards, 0);
    out.bitmap(QString("CL003%1").arg(suitLetter(suit)), strip);
  }
  QImage joker = deck.joker(l.width, l.height);
  frameCard(joker, magenta);
  out.bitmap("Joker_L", joker);
}

}  // namespace

void writeFacesClassic(OutputFolder& out, const JobInputs& in) {
  writeSet(out, in, kSet001);
  writeSet(out, in, kSet002);
}

void writeFacesSimple(OutputFolder& out, const JobInputs& in) {
  writeSet(out, in, kSet003);
  writeSet(out, in, kSet004);
  const Deck jokerDeck(in.deckRoot + "/" + kJokerDeck, Qt::white);
  for (char letter : {'N', 'M', 'B', 'S'}) {
    const CardSize size = cardSize(letter);
    out.bitmap(QString("JOKER_%1").arg(letter), jokerDeck.joker(size.width, size.height));
  }
  writePreviewStrips(out, jokerDeck);
}

QImage extraLargeJoker(const JobInputs& in) {
  const CardSize x = cardSize('X');
  return Deck(in.deckRoot + "/" + kJokerDeck, Qt::white).joker(x.width, x.height);
}

}  // namespace tools::pictures
