#pragma once
// What the cribbage windows share: the scoring categories in the order they are listed, with the
// points each scores, and the labels they are shown in.
#include <QString>

#include "rules/cribbage_scoring.h"

class QLabel;

namespace ui {

struct CribbageCategory {
  const char* caption;
  const char* name;
  const char* value;
  int rules::CribbageScore::*points;
};
inline constexpr CribbageCategory kCribbageCategories[] = {
    {"Fifteen:", "Fifteen", "2", &rules::CribbageScore::fifteen},
    {"Pair:", "Pair", "2", &rules::CribbageScore::pair},
    {"Run:", "Run", "1", &rules::CribbageScore::run},
    {"Flush:", "Flush", "4 (5)", &rules::CribbageScore::flush},
    {"His Nobs:", "HisNobs", "1", &rules::CribbageScore::nobs},
};

// A label of the cribbage windows, bold for headings and totals.
QLabel* cribbageText(const QString& caption, bool bold = false);

}  // namespace ui
