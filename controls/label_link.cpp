#include "controls/label_link.h"

#include <QMouseEvent>

#include "model/links.h"

namespace controls {

C_TLabel_Link::C_TLabel_Link(QWidget* parent) : QLabel(parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(colours);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
}

void C_TLabel_Link::SetLink(std::string kind, std::string text) {
  kind_ = std::move(kind);
  link_ = std::move(text);
}

void C_TLabel_Link::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  emit clicked();
  if (!link_.empty()) model::fnOpenLink(kind_, link_);
}

}  // namespace controls
