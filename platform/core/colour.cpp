#include "platform/core/colour.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "platform/core/text.h"

namespace platform {
namespace {

struct SystemRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Index of each system colour (the Windows COLOR_ numbering that stored values use) and the
// palette role that plays its part here.
constexpr std::pair<int, SystemRole> kSystemRoles[] = {
    {0, {QPalette::Active, QPalette::Button}},              // scroll bar
    {1, {QPalette::Active, QPalette::Dark}},                // desktop
    {2, {QPalette::Active, QPalette::Highlight}},           // active caption
    {3, {QPalette::Active, QPalette::Mid}},                 // inactive caption
    {4, {QPalette::Active, QPalette::Window}},              // menu
    {5, {QPalette::Active, QPalette::Base}},                // window
    {6, {QPalette::Active, QPalette::Shadow}},              // window frame
    {7, {QPalette::Active, QPalette::WindowText}},          // menu text
    {8, {QPalette::Active, QPalette::Text}},                // window text
    {9, {QPalette::Active, QPalette::HighlightedText}},     // caption text
    {10, {QPalette::Active, QPalette::Window}},             // active border
    {11, {QPalette::Active, QPalette::Window}},             // inactive border
    {12, {QPalette::Active, QPalette::Dark}},               // application workspace
    {13, {QPalette::Active, QPalette::Highlight}},          // highlight
    {14, {QPalette::Active, QPalette::HighlightedText}},    // highlighted text
    {15, {QPalette::Active, QPalette::Button}},             // button face
    {16, {QPalette::Active, QPalette::Dark}},               // button shadow
    {17, {QPalette::Disabled, QPalette::Text}},             // grey text
    {18, {QPalette::Active, QPalette::ButtonText}},         // button text
    {19, {QPalette::Inactive, QPalette::HighlightedText}},  // inactive caption text
    {20, {QPalette::Active, QPalette::Light}},              // button highlight
    {21, {QPalette::Active, QPalette::Shadow}},             // 3-D dark shadow
    {22, {QPalette::Active, QPalette::Midlight}},           // 3-D light
    {23, {QPalette::Active, QPalette::ToolTipText}},        // tool-tip text
    {24, {QPalette::Active, QPalette::ToolTipBase}},        // tool-tip background
    {26, {QPalette::Active, QPalette::Link}},               // hot-tracked item
    {27, {QPalette::Active, QPalette::Highlight}},          // active caption fade
    {28, {QPalette::Active, QPalette::Mid}},                // inactive caption fade
    {29, {QPalette::Active, QPalette::Highlight}},          // menu highlight
    {30, {QPalette::Active, QPalette::Window}},             // menu bar
};

QColor channelMix(const QColor& from, const QColor& to, int i) {
  // from + mulDiv(i, to - from, 256) per channel, as the fades compute it.
  return QColor(from.red() + mulDiv(i, to.red() - from.red(), 256),
                from.green() + mulDiv(i, to.green() - from.green(), 256),
                from.blue() + mulDiv(i, to.blue() - from.blue(), 256));
}

constexpr int kBands = 256;

struct BandSpan {
  int index;
  int from;  // first row or column
  int to;    // one past the last
};

// The bands of a fade along one axis, counted from the far end: band i covers
// end - mulDiv(i + 1, length, 256) .. end - mulDiv(i, length, 256), the last band reaches `start`.
std::vector<BandSpan> bandSpans(int start, int length) {
  std::vector<BandSpan> spans;
  spans.reserve(kBands);
  const int end = start + length;
  for (int i = 0; i < kBands; ++i) {
    const int from = i == kBands - 1 ? start : end - mulDiv(i + 1, length, kBands);
    spans.push_back({i, from, end - mulDiv(i, length, kBands)});
  }
  return spans;
}

}  // namespace

QColor fromTColor(TColor c) {
  if (!isSystemColour(c)) return rgbOfTColor(c);
  const int index = static_cast<int>(static_cast<uint32_t>(c) & 0xFF);
  const auto it = std::find_if(std::begin(kSystemRoles), std::end(kSystemRoles),
                               [&](const auto& entry) { return entry.first == index; });
  if (it == std::end(kSystemRoles)) return QColor(Qt::black);
  const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                               ? QGuiApplication::palette()
                               : QPalette();
  QColor colour = palette.color(it->second.group, it->second.role);
  colour.setAlpha(255);
  return colour;
}

QColor rgbOfTColor(TColor c) {
  const auto v = static_cast<uint32_t>(c);
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor toTColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return static_cast<TColor>(uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16));
}

int mulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = product < 0 ? -product : product;
  const long long divisor = c < 0 ? -static_cast<long long>(c) : c;
  const long long quotient = (magnitude + divisor / 2) / divisor;
  const long long result = negative ? -quotient : quotient;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(result);
}

std::vector<GradientBand> verticalGradientBands(const QRect& rect, const QColor& top, const QColor& bottom) {
  std::vector<GradientBand> bands;
  bands.reserve(kBands);
  for (const BandSpan& span : bandSpans(rect.top(), rect.height()))
    bands.push_back({QRect(rect.left(), span.from, rect.width(), span.to - span.from), channelMix(bottom, top, span.index)});
  return bands;
}

std::vector<GradientBand> horizontalGradientBands(const QRect& rect, const QColor& left, const QColor& right) {
  std::vector<GradientBand> bands;
  bands.reserve(kBands);
  for (const BandSpan& span : bandSpans(rect.left(), rect.width()))
    bands.push_back({QRect(span.from, rect.top(), span.to - span.from, rect.height()), channelMix(right, left, span.index)});
  return bands;
}

void paintBands(QPainter& painter, const std::vector<GradientBand>& bands) {
  for (const GradientBand& band : bands) {
    if (band.rect.width() > 0 && band.rect.height() > 0) painter.fillRect(band.rect, band.colour);
  }
}

long long deviceColours(int bitsPerPixel, int planes) {
  if (bitsPerPixel > 24) return 999999999;
  if (bitsPerPixel < 0 || planes < 1) return 1;
  const long long perPlane = 1LL << bitsPerPixel;
  long long total = 1;
  for (int p = 0; p < planes; ++p) {
    if (total > 999999999 / perPlane) return 999999999;
    total *= perPlane;
  }
  return total;
}

int screenColourDepth() {
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
  return screen ? screen->depth() : 24;
}

bool fontInstalled(std::string_view face) {
  if (face.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QString wanted = fromBytes(face);
  const QStringList families = QFontDatabase::families();
  return std::any_of(families.begin(), families.end(),
                     [&](const QString& family) { return family.compare(wanted, Qt::CaseInsensitive) == 0; });
}

}  // namespace platform
