// Toolbar, menu, button, tree and status icons, property meters, preview pictures and the pause
// pictures of "SOL.RGF". Icons are keyed pictures: the top-left pixel's colour (magenta) is
// transparent, as their users expect.
#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/pictures/art_util.h"
#include "tools/pictures/backs.h"
#include "tools/pictures/card_geometry.h"
#include "tools/pictures/deck.h"
#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"
#include "tools/pictures/table_art.h"

namespace tools::pictures {

namespace {

// Written by keyed() wherever a picture is clear.
const QColor kKey(255, 0, 255);
const QColor kFace(236, 236, 236);  // what half-covered edge pixels are blended with

// Flat keeps the given colour with soft edges, Classic darkens it and cuts the edges hard, and
// Disabled replaces it with grey.
enum class Look { Flat, Classic, Disabled };

// Flattens an ARGB picture onto the key colour: clear pixels become the key, the rest opaque.
QImage keyed(const QImage& argb, bool hardEdges) {
  QImage out(argb.size(), QImage::Format_RGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QColor c = QColor::fromRgba(argb.pixel(x, y));
      const double a = c.alphaF();
      // Soft edges drop only the faintest pixels, hard ones everything under half cover. A pixel
      // of alpha 0.3 becomes key colour with hard edges, but with soft ones a blend of 30% icon
      // colour and 70% kFace.
      if (a < (hardEdges ? 0.5 : 0.16)) {
        out.setPixel(x, y, kKey.rgb());
      } else {
        const double t = hardEdges ? 1.0 : a;
        out.setPixel(x, y, mix(kFace, QColor(c.red(), c.green(), c.blue()), t).rgb());
      }
    }
  }
  // Readers take the key from this pixel, so it is forced to magenta even where the drawing
  // reaches into the corner; anything drawn there is lost.
  out.setPixel(0, 0, kKey.rgb());
  return out;
}

// Finds the theme's symbolic icons once, at construction, and afterwards serves them by bare file
// name, so that callers need not know which subfolder an icon lies in. Each call to icon() loads
// and renders its SVG anew.
class IconTheme {
 public:
  explicit IconTheme(const QString& root) {
    QDirIterator it(root + "/scalable", {"*-symbolic.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files_[QFileInfo(path).fileName()] = path;  // the map keeps the choice independent of listing order
    }
  }
  // The symbolic icon `name` recoloured, `size` pixels, keyed.
  QImage icon(const QString& name, int size, QColor colour, Look look) const {
    // Callers pass the name without its ending: "folder" looks up "folder-symbolic.svg". An
    // unknown name throws, which ends the whole job instead of leaving one picture out.
    const auto it = files_.find(name + "-symbolic.svg");
    if (it == files_.end()) throw std::runtime_error("icon missing from the theme: " + name.toStdString());
    QSvgRenderer svg(it->second);
    QImage art(size, size, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
      QPainter p(&art);
      p.setRenderHint(QPainter::Antialiasing);
      // The margin grows with the size: a 16-pixel icon is drawn 14 wide with 1 pixel around it, a
      // 32-pixel icon 28 wide with 2.
      const int pad = size >= 24 ? 2 : 1;
      svg.render(&p, QRectF(pad, pad, size - 2 * pad, size - 2 * pad));
      // SourceIn keeps the coverage of what is already drawn and replaces its colour, so the fill
      // below tints the icon's shape alone. It has to follow the SVG rendering; on an empty canvas
      // the fill would leave nothing.
      p.setCompositionMode(QPainter::CompositionMode_SourceIn);
      // Disabled ignores `colour` altogether. A factor of 125 divides the brightness by 1.25, so a
      // value of 200 becomes 160.
      const QColor tint = look == Look::Disabled ? QColor(160, 160, 160) : look == Look::Classic ? colour.darker(125) : colour;
      p.fillRect(art.rect(), tint);
    }
    return keyed(art.convertToFormat(QImage::Format_ARGB32), look == Look::Classic);
  }

 private:
  std::map<QString, QString> files_;
};

// A drawn icon on a transparent canvas, keyed afterwards.
template <typename F>
QImage drawn(int w, int h, F draw) {
  QImage art(w, h, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  {
    // This block ends the painter before the canvas is converted. `draw` runs inside it, before
    // drawn() returns, so callbacks may capture the caller's locals by reference.
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  }
  return keyed(art.convertToFormat(QImage::Format_ARGB32), false);
}

void miniCard(QPainter& p, const QRectF& r, QColor face, QColor edge) {
  // Leaves its pen and brush set on the painter; callers that draw on top must choose their own
  // first.
  p.setPen(QPen(edge, 1));
  p.setBrush(face);
  // The half-pixel inset puts the centre of the one-pixel line on pixel centres, which keeps it
  // crisp for whole-number rectangles and inside `r`.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
}

void miniBack(QPainter& p, const QRectF& r, QColor colour) {
  miniCard(p, r, colour, colour.darker(170));
  p.setPen(QPen(colour.lighter(150), 1));
  // The brush is still the one miniCard() set, so this rectangle is filled with the same colour
  // and just its lighter line stands out.
  p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
}

QImage folderIcon(const IconTheme& theme, bool open, QColor colour) {
  return theme.icon(open ? "folder-open" : "folder", 16, colour, Look::Flat);
}

// The game-type icons: a small table picture per type, tinted by the type's number.
QImage gameTypeIcon(int index, const QString& state) {
  // Steps of 47 degrees keep neighbouring types well apart in hue: index 1 gives 47, and index 8
  // gives 376, which wraps to 16.
  const QColor base = QColor::fromHsv((index * 47) % 360, 150, 200);
  return drawn(16, 16, [&](QPainter& p) {
    // One to three cards in turn, so that type pictures differ in shape as well as in hue.
    const int cards = 1 + index % 3;
    for (int i = 0; i < cards; ++i) {
      // Each card sits further right and lower but is one pixel shorter, so the pile stays inside
      // 16 x 16: the third card spans 7 to 16 across and 5 to 15 down.
      const QRectF r(1 + i * 3, 2 + i * 1.5, 9, 12 - i);
      // The last card lies on top and is the one shown face up; those below it show tinted backs.
      if (i == cards - 1) {
        miniCard(p, r, Qt::white, QColor(60, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(base.darker(120));
        p.drawEllipse(r.center(), 2.2, 2.2);
      } else {
        miniBack(p, r, base);
      }
    }
    // The state strings are the same suffixes that writeInterface() puts into the picture names.
    // An empty state gets no mark, and the others are drawn over the lower right of the pile.
    if (state == "_WIN") {
      p.setPen(QPen(QColor(0, 150, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(9, 11), QPointF(11.5, 14), QPointF(15, 8)}));
    } else if (state == "_NOWIN") {
      p.setPen(QPen(QColor(200, 20, 20), 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 9), QPointF(14.5, 14.5));
      p.drawLine(QPointF(14.5, 9), QPointF(10, 14.5));
    } else if (state == "_NOPLAYED") {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 120, 120));
      p.drawEllipse(QPointF(12.5, 12.5), 3, 3);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(12.5, 12.5), 1.2, 1.2);
    }
  });
}

// A meter of five steps, `level` of them lit (0..5), in the colour of its kind.
QImage meter(int level, QColor lit, bool disabled) {
  // An opaque picture on kFace that does not pass through keyed(), so it has no transparent
  // pixels.
  QImage img(48, 13, QImage::Format_RGB32);
  img.fill(kFace);
  QPainter p(&img);
  for (int i = 0; i < 5; ++i) {
    // Cells are 8 wide in steps of 9, with one extra pixel after the first: they start at 1, 11,
    // 20, 29 and 38, and the last ends at pixel 45 of 48.
    const QRect cell(1 + i * 9 + (i > 0 ? 1 : 0), 2, 8, 9);
    const bool on = !disabled && i < level;
    // Lit cells run from a lighter tone at the left to the full colour in the fifth. Dividing by
    // 4.0 matters, since whole-number division would give 0 for the first four.
    p.fillRect(cell, on ? mix(lit.lighter(130), lit, i / 4.0) : QColor(200, 200, 200));
    p.setPen(on ? lit.darker(160) : QColor(150, 150, 150));
    // A one-pixel outline extends one pixel past its rectangle at the right and bottom, so the
    // rectangle is shrunk to keep the line on the cell.
    p.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  return img;
}

// Draws a small table with two piles. `shadow` has an effect only together with `lifted`, and
// `irregular` moves the piles sideways but not the lifted card.
QImage previewTable(const Deck& deck, bool lifted, bool shadow, bool irregular) {
  const int w = 170, h = 120;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(0, 128, 0));
  g.setColorAt(1, QColor(0, 60, 0));
  // The gradient covers the full picture, which is why the image is not filled beforehand.
  p.fillRect(img.rect(), g);
  const CardSize n = cardSize('N');
  {
    // A fanned pile: regular steps, or each card a little off its place.
    const int shifts[] = {0, 2, -1, 3, 1};
    for (int i = 0; i < 5; ++i) {
      const int dx = irregular ? shifts[i] : 0;
      // Runs down from the king while the suits rotate: king of hearts, queen of diamonds, jack of
      // clubs, ten of spades, nine of hearts. The last card starts at y = 56 and is 66 high, so
      // its lowest two rows fall off the 120-pixel picture.
      p.drawImage(18 + dx, 8 + i * 12, deck.face(kSuits[i % 4], 13 - i, n.width, n.height));
    }
    const int cards[] = {1, 5, 9};
    // Starts one entry later in `shifts`, so the second pile is moved by 2, -1 and 3 and does not
    // repeat the first pile's pattern.
    for (int i = 0; i < 3; ++i) p.drawImage(90 + (irregular ? shifts[i + 1] : 0), 8 + i * 12, deck.face(Suit::Hearts, cards[i], n.width, n.height));
  }
  if (lifted) {
    const QImage liftedCard = deck.face(Suit::Spades, 1, n.width, n.height);
    const QPoint at(100, 52);
    if (shadow) {
      // The shadow runs off the picture's lower edge; only its visible part is dotted.
      const QRect dotted = QRect(at + QPoint(7, 7), QSize(n.width, n.height)) & img.rect();
      for (int y = dotted.top(); y <= dotted.bottom(); ++y)
        for (int x = dotted.left(); x <= dotted.right(); ++x)
          if ((x - at.x() - 7 + y - at.y() - 7) % 2 == 0) img.setPixel(x, y, qRgb(0, 0, 0));
    }
    // Drawn after the shadow so that it covers their overlap. What stays visible is a dotted strip
    // 7 pixels wide at the right and two rows below the card.
    p.drawImage(at, liftedCard);
  }
  return img;
}

QImage pauseTitle() {
  QImage img(220, 56, QImage::Format_RGB32);
  img.fill(QColor(0, 128, 0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // As a path the word can be filled and outlined in one call, the pen giving it a dark rim
  // against the green.
  const QPainterPath text = textPath("Paused", 40, 110, 28);
  p.setPen(QPen(QColor(0, 40, 0), 3));
  p.setBrush(QColor(250, 235, 120));
  p.drawPath(text);
  p.end();
  // Anti-aliasing must not leave pixels of the exact transparent green inside the word.
  return img;
}

QImage pauseHint() {
  QImage img(300, 26, QImage::Format_RGB32);
  // The same green as in pauseTitle(); keep the two fills equal, as both pictures rely on one
  // transparent colour.
  img.fill(QColor(0, 128, 0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 255, 230));
  p.drawPath(textPath("Click or press a key to go on", 15, 150, 13, false));
  return img;
}

}  // namespace

// Hands over the pictures group by group. A missing theme icon or a deck that does not load
// throws, and the pictures after that point are then not written.
void writeInterface(OutputFolder& out, const JobInputs& in) {
  const IconTheme theme(in.iconRoot);
  // Ties a picture name to the theme icon it is made from and the tint it gets; the toolbar and
  // the menu tables both use it.
  struct Command {
    const char* name;
    const char* icon;
    QColor colour;
  };
  const Command commands[] = {
      {"NEW", "document-new", QColor(30, 110, 200)},         {"OPEN", "document-open", QColor(200, 150, 30)},
      {"RESTART", "view-refresh", QColor(30, 150, 60)},      {"SAVE", "document-save", QColor(40, 70, 160)},
      {"UNDO", "edit-undo", QColor(190, 90, 20)},            {"REDO", "edit-redo", QColor(190, 90, 20)},
      {"AUTOPLAY", "media-seek-forward", QColor(20, 140, 140)}, {"STAT", "x-office-spreadsheet", QColor(120, 60, 170)},
      {"RULES", "help-browser", QColor(30, 110, 200)},       {"EXIT", "application-exit", QColor(190, 40, 40)},
      {"RESTORE_AFTER_F11", "view-restore", QColor(60, 60, 60)}};
  for (const Command& c : commands) {
    // Every command yields eight pictures, four in each size. NEW at 16 pixels gives TB_NEW_SMALL,
    // TB_NEW_SMALL_DIS, 2000_TB_NEW_SMALL and 2000_TB_NEW_SMALL_DIS.
    for (const auto& [suffix, size] : {std::pair{"_SMALL", 16}, std::pair{"_LARGE", 32}}) {
      const QString name = QString("TB_") + c.name + suffix;
      out.bitmap(name, theme.icon(c.icon, size, c.colour, Look::Flat));
      out.bitmap(name + "_DIS", theme.icon(c.icon, size, c.colour, Look::Disabled));
      out.bitmap("2000_" + name, theme.icon(c.icon, size, c.colour, Look::Classic));
      // Made by the same call as the plain "_DIS" picture, so the two look alike; both names are
      // still written.
      out.bitmap("2000_" + name + "_DIS", theme.icon(c.icon, size, c.colour, Look::Disabled));
    }
  }
  const Command menus[] = {
      {"MN_SELECT", "view-list", QColor(30, 110, 200)},         {"MN_PLAYERS", "system-users", QColor(60, 90, 160)},
      {"MN_BOOKMARK", "bookmark-new", QColor(200, 60, 60)},     {"MN_PAUSE", "media-playback-pause", QColor(60, 60, 60)},
      {"MN_SERIES", "view-grid", QColor(30, 130, 110)},         {"MN_FAVORITES", "starred", QColor(220, 160, 0)},
      {"MN_CUSTOMIZE", "preferences-system", QColor(90, 90, 110)}, {"MN_RULESWIZARD", "applications-engineering", QColor(150, 80, 20)},
      {"MN_CARDCOUNTER", "accessories-calculator", QColor(60, 60, 140)}, {"MN_WEB", "web-browser", QColor(30, 120, 200)},
      {"MN_RANDOM", "media-playlist-shuffle", QColor(150, 50, 150)}, {"MN_PASTE", "edit-paste", QColor(150, 110, 40)},
      {"MN_ARROW_LEFT", "go-previous", QColor(30, 110, 200)},   {"MN_ARROW_LEFT_ALL", "go-first", QColor(30, 110, 200)},
      {"MN_ARROW_RIGHT", "go-next", QColor(30, 110, 200)},      {"BTN_DELETE", "edit-delete", QColor(190, 40, 40)},
      {"BTN_EDIT", "document-edit", QColor(150, 110, 40)},      {"BTN_NEW", "list-add", QColor(30, 150, 60)},
      {"BTN_NEXT", "media-skip-forward", QColor(30, 110, 200)}, {"BTN_PAUSE", "media-playback-pause", QColor(60, 60, 60)},
      {"BTN_PLAY", "media-playback-start", QColor(30, 150, 60)}, {"BTN_STOP", "media-playback-stop", QColor(190, 40, 40)},
      {"BTN_INFO_SMALL", "dialog-information", QColor(30, 110, 200)}, {"COMMENT_YES", "accessories-text-editor", QColor(200, 150, 30)},
      {"SOUND_ENABLED", "audio-volume-high", QColor(30, 120, 60)}, {"N_TREE5", "audio-volume-high", QColor(60, 60, 60)}};
  // Here the table holds complete picture names, and each entry gives one 16-pixel picture without
  // a disabled twin.
  for (const Command& c : menus) out.bitmap(c.name, theme.icon(c.icon, 16, c.colour, Look::Flat));
  // The grey passed here has no effect, because Look::Disabled brings its own tint.
  out.bitmap("BTN_NEXT_DIS", theme.icon("media-skip-forward", 16, Qt::gray, Look::Disabled));
  out.bitmap("BTN_INFO_LARGE", theme.icon("dialog-information", 32, QColor(30, 110, 200), Look::Flat));

  // Tree pictures: groups closed and open, and the item pictures of the Customize trees.
  out.bitmap("TREE1", folderIcon(theme, false, QColor(200, 150, 30)));
  out.bitmap("TREE2", folderIcon(theme, true, QColor(200, 150, 30)));
  out.bitmap("TREE4", theme.icon("view-list", 16, QColor(30, 130, 110), Look::Flat));
  const std::pair<const char*, QColor> folders[] = {{"C", QColor(30, 150, 60)},  {"D", QColor(30, 110, 200)},
                                                    {"F", QColor(220, 160, 0)},  {"I", QColor(120, 60, 170)},
                                                    {"S", QColor(200, 120, 30)}, {"T", QColor(30, 130, 140)}};
  // Follows the numbering of the plain pair above: 1 is the closed folder and 2 the open one.
  for (const auto& [letter, colour] : folders) {
    out.bitmap(QString(letter) + "_TREE1", folderIcon(theme, false, colour));
    out.bitmap(QString(letter) + "_TREE2", folderIcon(theme, true, colour));
  }
  // Both states share one geometry and differ in colours alone, so the picture does not jump when
  // an item is switched on or off.
  auto cardItem = [](bool enabled) {
    return drawn(16, 16, [&](QPainter& p) {
      miniBack(p, QRectF(1, 1, 10, 13), enabled ? QColor(30, 80, 180) : QColor(170, 170, 170));
      miniCard(p, QRectF(5, 2, 10, 13), Qt::white, enabled ? QColor(40, 40, 40) : QColor(160, 160, 160));
      p.setPen(Qt::NoPen);
      p.setBrush(enabled ? QColor(210, 0, 0) : QColor(190, 190, 190));
      p.drawPath(suitPath(Suit::Hearts, QRectF(7.5, 5.5, 5, 5)));
    });
  };
  auto pictureItem = [](bool enabled) {
    return drawn(16, 16, [&](QPainter& p) {
      p.setPen(QPen(enabled ? QColor(60, 60, 60) : QColor(160, 160, 160), 1));
      p.setBrush(enabled ? QColor(120, 180, 240) : QColor(210, 210, 210));
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setPen(Qt::NoPen);
      p.setBrush(enabled ? QColor(60, 150, 60) : QColor(170, 170, 170));
      QPainterPath hill;
      // Two peaks at (6, 7) and (11, 8) with a dip between them, standing on the lower edge of the
      // frame.
      hill.moveTo(2, 13);
      hill.lineTo(6, 7);
      hill.lineTo(9, 10);
      hill.lineTo(11, 8);
      hill.lineTo(14, 13);
      hill.closeSubpath();
      p.drawPath(hill);
    });
  };
  out.bitmap("N_TREE3", cardItem(true));
  out.bitmap("N_TREE3_DISABLED", cardItem(false));
  out.bitmap("N_TREE4", pictureItem(true));
  out.bitmap("N_TREE4_DISABLED", pictureItem(false));

  // Game-type icons with their played / won variants.
  const char* const types[] = {"CANFIELD", "FORTYTHIEVES", "FREECELL", "KLONDIKE", "PAIRING", "SIMPLEGAMES",
                               "SPIDER", "1DECK", "2DECK", "FAN", "BAKERSDOZEN", "ROW", "PUZZLE", "ADDITION",
                               "MEMORY", "BELEAGUEREDCASTLE", "QUEENOFITALY", "YUKON", "MATHEMATICAL", "SIRTOMMY",
                               "NONBUILDERS", "STRIPPEDDECK", "FOURSEASONS", "FAERIEQUEEN", "FLOWERGARDEN",
                               "SLYFOX", "4DECK", "ORIGINAL"};
  // The position in `types` decides hue and number of cards, so inserting or moving a name changes
  // the look of the types after it. KLONDIKE, at 3, gets hue 141 and one card.
  int index = 0;
  for (const char* type : types) {
    for (const char* state : {"", "_WIN", "_NOWIN", "_NOPLAYED"}) {
      out.bitmap(QString("TREE5_%1_TYPE%2").arg(type, state), gameTypeIcon(index, state));
    }
    // Advanced per type and not per state, so the four variants of a type share one base picture.
    ++index;
  }
  for (const char* state : {"", "_WIN", "_NOWIN", "_NOPLAYED"}) {
    // 40 lies beyond the positions used by `types` and gives hue 80, which none of them has, with
    // two cards.
    out.bitmap(QString("TREE5_CUSTOMIZED_GAMES") + state, gameTypeIcon(40, state));
  }

  // Status bar pile kinds.
  out.bitmap("STATUSBAR_STOCK", drawn(16, 16, [](QPainter& p) {
    // Counts down so that the card nearest the top-left corner is drawn last and lies on top.
    for (int i = 2; i >= 0; --i) miniBack(p, QRectF(2 + i, 1 + i, 10, 13), QColor(30, 80, 180));
  }));
  out.bitmap("STATUSBAR_WASTE", drawn(16, 16, [](QPainter& p) {
    // Counts up, so each card covers the one to its left and the rightmost lies uncovered.
    for (int i = 0; i < 3; ++i) miniCard(p, QRectF(1 + i * 2.5, 1, 9, 13), Qt::white, QColor(60, 60, 60));
  }));
  out.bitmap("STATUSBAR_FOUNDATION", drawn(16, 16, [](QPainter& p) {
    miniCard(p, QRectF(3, 1, 10, 14), Qt::white, QColor(60, 60, 60));
    // Without this the letter would be outlined with the grey pen that miniCard() left behind.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(textPath("A", 8, 8, 8));
  }));
  out.bitmap("STATUSBAR_TABLEAU", drawn(16, 16, [](QPainter& p) {
    // The cards overlap downwards in steps of 2.5, and the lowest is the uncovered one.
    for (int i = 0; i < 3; ++i) miniCard(p, QRectF(3, 0.5 + i * 2.5, 10, 10), Qt::white, QColor(60, 60, 60));
  }));
  out.bitmap("STATUSBAR_RESERVE", drawn(16, 16, [](QPainter& p) {
    miniCard(p, QRectF(3, 1, 10, 14), QColor(255, 250, 220), QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 0, 0));
    p.drawPath(suitPath(Suit::Diamonds, QRectF(5.5, 5, 5, 6)));
  }));

  // Property meters of the chooser (48 x 13).
  const QColor time(40, 120, 200), diff(200, 60, 40), chance(30, 150, 60), skill(150, 80, 170);
  // More lit steps mean a longer or a harder game; the three grades use 1, 3 and 5 so that they
  // are easy to tell apart.
  out.bitmap("PROG_TIME_LONG", meter(5, time, false));
  out.bitmap("PROG_TIME_MEDIUM", meter(3, time, false));
  out.bitmap("PROG_TIME_QUICK", meter(1, time, false));
  out.bitmap("PROG_DIFF_EASY", meter(1, diff, false));
  out.bitmap("PROG_DIFF_MEDIUM", meter(3, diff, false));
  out.bitmap("PROG_DIFF_HARD", meter(5, diff, false));
  const char* chances[] = {"VERYHIGH", "HIGH", "MEDIUM", "LOW", "VERYLOW"};
  // The level comes from the place in the list, which must therefore run from highest to lowest:
  // VERYHIGH lights five steps and VERYLOW one.
  for (int i = 0; i < 5; ++i) out.bitmap(QString("PROG_CHAN_") + chances[i], meter(5 - i, chance, false));
  const char* skills[] = {"DIFFICULT", "MOSTLYSKILL", "MODERATE", "MOSTLYCHANCE", "CHANCEONLY"};
  // Ordered in the same way, from most skill to least: DIFFICULT lights five steps, CHANCEONLY
  // one.
  for (int i = 0; i < 5; ++i) out.bitmap(QString("PROG_SKILL_") + skills[i], meter(5 - i, skill, false));
  // With the last argument true no step is lit, so the colour passed does not show.
  out.bitmap("PROG_DISABLED", meter(0, skill, true));

  // Customize previews and the pause pictures.
  const Deck deck(in.deckRoot + "/svg-standard", Qt::white);
  // Each pair of previews differs in a single flag, so the user sees just the effect of that
  // option.
  out.bitmap("CARD_WITH_SHADOW", previewTable(deck, true, true, false));
  out.bitmap("CARD_WITHOUT_SHADOW", previewTable(deck, true, false, false));
  out.bitmap("CARD_IRR_PILES_YES", previewTable(deck, false, false, true));
  out.bitmap("CARD_IRR_PILES_NO", previewTable(deck, false, false, false));
  out.bitmap("BMP_PAUSE_1", pauseTitle());
  out.bitmap("BMP_PAUSE_2", pauseHint());
}

}  // namespace tools::pictures
