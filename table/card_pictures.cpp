#include "table/card_pictures.h"

#include "table/card_metrics.h"

namespace table {

CardPicturesStore& cardPictures() {
  static CardPicturesStore store;
  return store;
}

void resetCardPictures() { cardPictures() = CardPicturesStore{}; }

QRect CardFrameRect() { return QRect(0, 0, CardWidth(), CardHeight()); }

}  // namespace table
