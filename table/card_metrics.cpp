#include "table/card_metrics.h"

#include <string>

#include "model/settings_record.h"

namespace table {

namespace {

struct CardMetrics {
  int width = kDefaultCardWidth;
  int height = kDefaultCardHeight;
  int shadowOffset = kDefaultShadowOffset;
};

CardMetrics& metrics() {
  static CardMetrics m;
  return m;
}

struct LetterSize {
  char letter;
  int width;
  int height;
};

constexpr LetterSize kSizes[] = {
    {'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138}, {'L', 25, 32},
};

}  // namespace

int CardWidth() { return metrics().width; }
int CardHeight() { return metrics().height; }
int ShadowOffset() { return metrics().shadowOffset; }

void setCardSize(int width, int height) {
  metrics().width = width;
  metrics().height = height;
}

void setShadowOffset(int offset) { metrics().shadowOffset = offset; }

void fnUpdateShadowOffset() {
  setShadowOffset(model::fnGetSetting(model::Setting::CardsShadowed, 1) == "N" ? 0 : kDefaultShadowOffset);
}

void resetCardMetrics() { metrics() = CardMetrics{}; }

bool cardSizeOfLetter(char letter, int& width, int& height) {
  for (const LetterSize& s : kSizes) {
    if (s.letter != letter) continue;
    width = s.width;
    height = s.height;
    return true;
  }
  return false;
}

}  // namespace table
