/*
 * Makes a caption label with no parent, so the caller must give it an owner.
 */
#include "ui/family_panels/cribbage_categories.h"

#include <QFont>
#include <QLabel>

namespace ui {

QLabel* cribbageText(const QString& caption, bool bold) {
  auto* label = new QLabel(caption);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace ui
