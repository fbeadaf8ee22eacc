// The cursors and the sounds of "SOL.RGF".
#include <QPainter>
#include <QPainterPath>

#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"
#include "tools/pictures/sounds.h"

namespace tools::pictures {

namespace {

// The hot spot is in pixels of `image`, already mirrored for left hands.
struct CursorArt {
  QImage image;
  QPoint hotSpot;
};

// The path starts at the tip (1, 1), which cursorArt() repeats as the hot spot; move both
// together.
QPainterPath arrowPath() {
  QPainterPath p;
  p.moveTo(1, 1);
  p.lineTo(1, 18);
  p.lineTo(5.5, 14);
  p.lineTo(8.5, 21);
  p.lineTo(11.5, 19.8);
  p.lineTo(8.6, 13);
  p.lineTo(14.5, 13);
  p.closeSubpath();
  return p;
}

// A hand with the index finger up (the pointing hand) or curled in (the grabbing hand).
QPainterPath handPath(bool grabbing) {
  QPainterPath p;
  // With the winding rule the overlapping fingers, palm and thumb add up instead of cutting holes
  // in each other.
  p.setFillRule(Qt::WindingFill);
  if (!grabbing) p.addRoundedRect(QRectF(7, 1, 4.5, 14), 2.2, 2.2);  // index finger
  // In the grabbing hand the three remaining fingers shift 4.5 to the left, into the index
  // finger's place, and start lower.
  p.addRoundedRect(QRectF(grabbing ? 6.5 : 11, grabbing ? 9 : 7, 4.2, 9), 2, 2);
  p.addRoundedRect(QRectF(grabbing ? 10.5 : 15, grabbing ? 9 : 8, 4.2, 9), 2, 2);
  p.addRoundedRect(QRectF(grabbing ? 14.5 : 19, grabbing ? 10 : 9.5, 4, 8), 2, 2);
  p.addRoundedRect(QRectF(6.5, 12, 17, 12), 4, 4);  // palm
  QPainterPath thumb;
  thumb.moveTo(7, 21);
  thumb.lineTo(2.5, 14.5);
  thumb.quadTo(1.5, 12, 4, 12.5);
  thumb.lineTo(8, 16);
  thumb.closeSubpath();
  p.addPath(thumb);
  // Merging the parts leaves their joint outline, so the pen draws no lines where they overlap.
  return p.simplified();
}

// `second` gives the arrow a card but closes the hand; `left` has an effect on hands alone.
CursorArt cursorArt(bool hand, bool second, bool left, bool dark) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fill = dark ? QColor(20, 20, 20) : Qt::white;
  const QColor line = dark ? Qt::white : QColor(0, 0, 0);
  QPoint hot;
  if (!hand) {
    p.setPen(QPen(line, 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(arrowPath());
    hot = {1, 1};
    if (second) {
      // The arrow carrying a small card.
      p.setPen(QPen(QColor(0, 0, 0), 1));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(15.5, 15.5, 11, 15), 1.5, 1.5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 0, 0));
      p.drawEllipse(QPointF(21, 23), 2.5, 2.5);
    }
  } else {
    if (left) {
      // Together these two calls map x to 31 - x, which mirrors the hand inside the 32-pixel
      // picture.
      p.translate(31, 0);
      p.scale(-1, 1);
    }
    p.setPen(QPen(line, 1.1));
    p.setBrush(fill);
    p.drawPath(handPath(second));
    hot = second ? QPoint(14, 12) : QPoint(9, 1);
    // The painter's transform does not reach the hot spot, so it is mirrored by the same formula:
    // the fingertip's 9 becomes 22.
    if (left) hot.setX(31 - hot.x());
  }
  p.end();
  return {img, hot};
}

}  // namespace

void writeCursorsAndSounds(OutputFolder& out, const JobInputs&) {
  struct Cursor {
    const char* name;
    bool hand, second, left;
  };
  const Cursor cursors[] = {{"CUR_ARROW1", false, false, false},      {"CUR_ARROW2", false, true, false},
                            {"CUR_RIGHT_HAND1", true, false, false},  {"CUR_RIGHT_HAND2", true, true, false},
                            {"CUR_LEFT_HAND1", true, false, true},    {"CUR_LEFT_HAND2", true, true, true}};
  for (const Cursor& c : cursors) {
    // Variant A is white with a black line and B the reverse, so CUR_ARROW1 goes out as
    // CUR_ARROW1A and CUR_ARROW1B.
    for (const char* variant : {"A", "B"}) {
      const CursorArt art = cursorArt(c.hand, c.second, c.left, variant[0] == 'B');
      out.cursor(QString(c.name) + variant, art.image, art.hotSpot);
    }
  }
  for (const auto& [name, samples] : synthesizeSounds()) out.wave(name, waveBytes(samples));
}

}  // namespace tools::pictures
