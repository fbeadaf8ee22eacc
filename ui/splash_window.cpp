#include "ui/splash_window.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace ui {
namespace {

// A card face of the fan: white with a thin border, its suit sign in the corner the fan leaves in
// view and large in the middle.
void drawCard(QPainter& painter, const QRectF& rect, const QString& suit, const QColor& ink) {
  QPainterPath outline;
  outline.addRoundedRect(rect, 6, 6);
  painter.fillPath(outline, Qt::white);
  painter.setPen(QPen(QColor(40, 40, 40), 1.2));
  painter.drawPath(outline);
  painter.setPen(ink);
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(rect.height() * 0.26));
  painter.setFont(font);
  painter.drawText(QRectF(rect.left() + 3, rect.top() + 2, rect.width() * 0.4, rect.height() * 0.3), Qt::AlignCenter,
                   suit);
  font.setPixelSize(static_cast<int>(rect.height() * 0.45));
  painter.setFont(font);
  painter.drawText(rect.adjusted(rect.width() * 0.2, rect.height() * 0.2, 0, 0), Qt::AlignCenter, suit);
}

// One line of text centred across the picture.
void drawLine(QPainter& painter, const QRectF& rect, int pixelSize, bool bold, const QColor& ink, const char* text) {
  QFont font = painter.font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(rect, Qt::AlignCenter, text);
}

}  // namespace

TfrmSplashForm::TfrmSplashForm(QImage picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(std::move(picture)) {  // drawn once; every repaint only copies it
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void TfrmSplashForm::showNow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
  show();
  repaint();
}

QImage TfrmSplashForm::picture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient felt(0, 0, 0, kHeight);
  felt.setColorAt(0, QColor(0, 120, 40));
  felt.setColorAt(1, QColor(0, 60, 20));
  painter.fillRect(image.rect(), felt);
  painter.setPen(QPen(QColor(220, 190, 90), 3));
  painter.drawRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3));

  // Four cards fanned from a point below the middle.
  const struct {
    const char* suit;
    QColor ink;
  } fan[] = {{"\u2660", Qt::black}, {"\u2665", QColor(200, 0, 0)}, {"\u2663", Qt::black}, {"\u2666", QColor(200, 0, 0)}};
  const QRectF card(-27, -118, 54, 76);
  for (int i = 0; i < 4; ++i) {
    painter.save();
    painter.translate(kWidth / 2.0, 190);
    painter.rotate(-30 + 20 * i);
    drawCard(painter, card, QString::fromUtf8(fan[i].suit), fan[i].ink);
    painter.restore();
  }

  drawLine(painter, QRectF(0, 160, kWidth, 44), 34, true, QColor(250, 235, 170), "Kavelund 2003");
  drawLine(painter, QRectF(0, 204, kWidth, 24), 14, false, QColor(220, 230, 220), "Patience games");
  return image;
}

void TfrmSplashForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace ui
