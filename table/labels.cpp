#include "table/labels.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <array>
#include <cmath>
#include <string>

#include "model/game_model.h"
#include "table/canvas.h"
#include "table/library_pictures.h"

namespace table {
namespace {

int dpiOverride = 0;

QString qtext(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The surfaces that show the table; an unsized one (a run without a window) is left out.
template <typename Draw>
void onBoth(Draw draw) {
  for (Surface* s : {&WindowSurface(), &TableBitmap()})
    if (!s->isNull()) draw(*s);
}

// Fonts need a GUI application; the command-line tools run a core one and draw no labels.
bool fontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

int screenDpi() {
  if (dpiOverride > 0) return dpiOverride;
  if (!fontsAvailable()) return 96;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? 96 : static_cast<int>(std::lround(screen->logicalDotsPerInch()));
}

}  // namespace

void setLabelDpiForTesting(int dpi) { dpiOverride = dpi; }
bool labelsAt96Dpi() { return screenDpi() == 96; }
int fnLabelLineHeight() { return labelsAt96Dpi() ? 16 : 17; }

QFont labelFont(bool bold) {
  QFont font("Tahoma");
  font.setStyleHint(QFont::SansSerif);
  // 8 point at the window's pixels per inch, in pixels so that every surface draws it alike.
  font.setPixelSize(static_cast<int>(std::lround(8.0 * screenDpi() / 72.0)));
  font.setBold(bold);
  return font;
}

int fnLabelTextWidth(std::string_view text, bool bold) {
  if (!fontsAvailable()) return 0;
  return QFontMetrics(labelFont(bold)).horizontalAdvance(qtext(text));
}

int labelTextHeight(bool bold) {
  if (!fontsAvailable()) return 0;
  return QFontMetrics(labelFont(bold)).height();
}

void fnDrawLabelBox(int left, int top, int right, int bottom) {
  onBoth([&](Surface& s) {
    s.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), qRgb(255, 255, 255));
    for (int x = left + 1; x <= right - 2; ++x) s.setPixel(x, bottom - 1, qRgb(0, 0, 0));
    for (int y = top + 1; y <= bottom - 1; ++y) s.setPixel(right - 1, y, qRgb(0, 0, 0));
  });
}

void fnDrawLabelText(int x, int y, std::string_view text, bool bold) {
  if (text.empty() || !fontsAvailable()) return;
  const QFont font = labelFont(bold);
  const QString shown = qtext(text);
  const QRect area(x, y, QFontMetrics(font).horizontalAdvance(shown) + 2, QFontMetrics(font).height());
  onBoth([&](Surface& s) {
    CanvasPainter painter(s, CanvasPainter::Coordinates::Window, area);
    painter->setFont(font);
    painter->setPen(QColor(0, 0, 0));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop, shown);
  });
}

void drawCentredLabelText(int left, int top, int width, int height, std::string_view text, int dx) {
  const int x = left + (width - fnLabelTextWidth(text)) / 2 + dx;
  const int y = top + (height - labelTextHeight()) / 2;
  fnDrawLabelText(x, y, text);
}

void fillLabelWhite(const QRect& rect) {
  onBoth([&](Surface& s) { s.fillRect(rect, qRgb(255, 255, 255)); });
}

void fnEraseLabel(const QRect& rect) {
  const Surface& background = BackgroundBitmap();
  if (background.isNull()) return;
  onBoth([&](Surface& s) { copyRect(background, rect, s, rect.topLeft()); });
}

void drawSuitPicture(int x, int y, int suit) {
  static constexpr std::array<std::string_view, 4> kNames = {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS",
                                                             "SUIT_SPADES"};
  if (suit < 0 || suit > 3) return;
  QImage picture;
  if (!fnLoadLibraryBitmap(picture, kNames[size_t(suit)])) return;
  onBoth([&](Surface& s) { s.drawImage(QPoint(x, y), picture); });
}

int suitPictureWidth() {
  QImage picture;
  return fnLoadLibraryBitmap(picture, "SUIT_HEARTS") ? picture.width() : 0;
}

void invertOnBothSurfaces(const QRect& rect) {
  onBoth([&](Surface& s) { s.invertRect(rect); });
}

}  // namespace table
