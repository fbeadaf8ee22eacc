#include "ui/main_window/flat_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "model/data_folder.h"
#include "model/startup_pictures.h"
#include "platform/core/profile_file.h"
#include "ui/main_window/main_window.h"

namespace ui {
namespace {

constexpr const char* kFlatProperty = "flatMenuLook";

// Halves go to the even neighbour, as the look has always rounded.
int roundHalfEven(double value) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const int result = static_cast<int>(std::nearbyint(value));
  std::fesetround(mode);
  return result;
}

int clampChannel(int c) { return std::clamp(c, 0, 255); }

FlatMenuStyle& flatStyle() {
  // One instance for the run, owned by the application so that it outlives every menu.
  static FlatMenuStyle* style = [] {
    auto* s = new FlatMenuStyle;
    s->setParent(qApp);
    return s;
  }();
  return *style;
}

FlatMenuPalette paletteOf(const QWidget* widget) {
  const QPalette p = widget ? widget->palette() : QApplication::palette();
  return fnFlatMenuPalette(p.color(QPalette::Button), p.color(QPalette::Highlight), p.color(QPalette::Dark),
                           p.color(QPalette::WindowText));
}

bool isBarItem(const QWidget* widget) { return qobject_cast<const QMenuBar*>(widget) != nullptr; }

// The caption and the shortcut of a menu item's text ("Caption\tCtrl+R").
std::pair<QString, QString> splitText(const QString& text) {
  const qsizetype tab = text.indexOf('\t');
  return tab < 0 ? std::pair{text, QString()} : std::pair{text.left(tab), text.mid(tab + 1)};
}

}  // namespace

QColor fnLighten(const QColor& colour, int p) {
  p = std::clamp(p, 0, 100);
  const auto channel = [p](int c) { return clampChannel(c + roundHalfEven((255 - c) * p / 100.0)); };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

QColor fnDarken(const QColor& colour, int d) {
  return QColor(clampChannel(colour.red() - d), clampChannel(colour.green() - d + 2), clampChannel(colour.blue() - d));
}

QColor fnGray(const QColor& colour, int d) {
  const int g = std::min((colour.red() + colour.green() + colour.blue()) / 3 + d, 240);
  return QColor(g, g, g);
}

FlatMenuPalette fnFlatMenuPalette(const QColor& buttonFace, const QColor& highlight, const QColor& buttonShadow,
                                  const QColor& menuText) {
  FlatMenuPalette p;
  p.menuBackground = fnLighten(buttonFace, 86);
  p.pictureColumn = fnLighten(buttonFace, 16);
  p.highlightFill = fnLighten(highlight, 68);
  p.highlightFrame = highlight;
  p.highlightedText = menuText;
  p.checkFill = fnLighten(highlight, 80);
  p.checkFillHighlighted = fnLighten(highlight, 50);
  p.checkFrame = highlight;
  p.menuBar = buttonFace;
  p.disabledText = fnLighten(buttonShadow, 10);
  p.separator = fnLighten(buttonShadow, 25);
  p.borderLight = fnDarken(buttonFace, 90);
  p.borderDark = fnDarken(buttonFace, 76);
  return p;
}

QSize fnMeasureMenuItem(const MenuItemMeasure& item) {
  if (item.separator) return {item.textWidth + 5 + kMenuIconWidth, kMenuSeparatorHeight};
  int width = item.textWidth + 5 - item.ampersandWidth;
  const int pictureWidth = item.picture.isEmpty() ? 0 : item.picture.width();
  width += item.barItem ? pictureWidth : std::max(kMenuIconWidth, pictureWidth);
  if (item.barItem) width += 8;
  int height = item.textHeight + roundHalfEven(item.textHeight * 0.75);
  if (!item.picture.isEmpty()) height = std::max(height, item.picture.height() + 6);
  return {width, height};
}

FlatMenuStyle::FlatMenuStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int FlatMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_MenuPanelWidth: return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin: return 1;
    case PM_MenuBarItemSpacing: return 0;
    case PM_MenuBarPanelWidth:
    case PM_MenuBarVMargin:
    case PM_MenuBarHMargin: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize FlatMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!item || (type != CT_MenuItem && type != CT_MenuBarItem)) return QProxyStyle::sizeFromContents(type, option, size, widget);
  const QFontMetrics metrics(item->font);
  MenuItemMeasure m;
  m.separator = item->menuItemType == QStyleOptionMenuItem::Separator;
  m.barItem = type == CT_MenuBarItem;
  const auto [caption, shortcut] = splitText(item->text);
  const QString measured = shortcut.isEmpty() ? caption : caption + shortcut + "WWW";
  m.textWidth = m.separator ? 0 : metrics.horizontalAdvance(measured);
  m.ampersandWidth = caption.contains('&') ? metrics.horizontalAdvance('&') : 0;
  m.textHeight = metrics.height();
  if (!item->icon.isNull() && !m.barItem) m.picture = QSize(16, 16);
  QSize s = fnMeasureMenuItem(m);
  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) s.rwidth() += 16;  // room for the arrow
  if (m.separator) return s;
  // Sizes only grow: the larger of the proposed and the measured.
  return s.expandedTo(size);
}

void FlatMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (element == PE_PanelMenu || element == PE_FrameMenu) {
    const FlatMenuPalette p = paletteOf(widget);
    if (element == PE_PanelMenu) painter->fillRect(option->rect, p.menuBackground);
    painter->setPen(p.borderDark);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    return;
  }
  if (element == PE_PanelMenuBar) {
    painter->fillRect(option->rect, paletteOf(widget).menuBar);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuBarEmptyArea) {
    painter->fillRect(option->rect, paletteOf(widget).menuBar);
    return;
  }
  if (!item || (element != CE_MenuItem && element != CE_MenuBarItem && element != CE_MenuEmptyArea)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  if (element == CE_MenuEmptyArea) {
    painter->fillRect(option->rect, paletteOf(widget).menuBackground);
    return;
  }
  painter->save();
  if (element == CE_MenuBarItem || isBarItem(widget)) drawBarItem(*item, painter);
  else drawMenuItem(*item, painter, widget);
  painter->restore();
}

void FlatMenuStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const {
  const FlatMenuPalette p = paletteOf(widget);
  const QRect r = item.rect;
  const int L = r.left(), T = r.top(), R = r.right();
  painter->fillRect(r, p.menuBackground);
  painter->fillRect(QRect(L, T, kMenuIconWidth, r.height()), p.pictureColumn);
  const QRect textRect(L + kMenuIconWidth, T, r.width() - kMenuIconWidth, r.height());

  if (item.menuItemType == QStyleOptionMenuItem::Separator) {
    const int y = T + roundHalfEven(r.height() / 2.0);
    painter->setPen(p.separator);
    painter->drawLine(textRect.left() + 7, y, R, y);
    return;
  }
  const bool enabled = item.state & State_Enabled;
  const bool selected = (item.state & State_Selected) && enabled;
  if (selected) {
    const QRect frame(L, T + 1, r.width() - 1, r.height() - 3);
    painter->fillRect(frame, p.highlightFill);
    painter->setPen(p.highlightFrame);
    painter->drawRect(frame);
  }

  // The check mark: a framed 10 x 10 box centred in the picture column with a tick.
  const bool checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
  if (checked && item.icon.isNull()) {
    const QRect box(L + (kMenuIconWidth - 10) / 2, T + (r.height() - 10) / 2, 10, 10);
    if (item.checkType == QStyleOptionMenuItem::Exclusive) {
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(enabled ? p.checkFrame : p.disabledText);
      painter->setBrush(enabled ? p.checkFrame : p.pictureColumn);
      painter->drawEllipse(box.adjusted(2, 2, -2, -2));
      painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
      painter->fillRect(box, selected ? p.checkFillHighlighted : p.checkFill);
      painter->setPen(enabled ? p.checkFrame : p.disabledText);
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(box);
      painter->setPen(enabled ? QColor(Qt::black) : p.disabledText);
      const int l = box.left(), t = box.top(), rr = box.right(), b = box.bottom();
      painter->drawLine(l + 1, t + 5, l + 4, b - 2);
      painter->drawLine(l + 2, t + 5, l + 4, b - 3);
      painter->drawLine(l + 2, t + 4, l + 5, b - 3);
      painter->drawLine(l + 4, b - 3, rr + 2, t - 1);
      painter->drawLine(l + 4, b - 2, rr - 2, t + 3);
    }
  } else if (checked) {
    painter->fillRect(QRect(L + 1, T + 2, kMenuIconWidth - 4, r.height() - 4),
                      selected ? p.checkFillHighlighted : p.checkFill);
    painter->setPen(p.highlightFrame);
    painter->drawRect(QRect(L + 1, T + 2, kMenuIconWidth - 4, r.height() - 5));
  }
  if (!item.icon.isNull()) {
    const QPixmap picture = item.icon.pixmap(QSize(16, 16), enabled ? QIcon::Normal : QIcon::Disabled);
    const int x = L + (kMenuIconWidth - 16) / 2 - 1 - (selected && !checked ? 1 : 0);
    const int y = T + (r.height() - 16) / 2 - (selected && !checked ? 1 : 0);
    painter->drawPixmap(x, y, picture);
  }

  const auto [caption, shortcut] = splitText(item.text);
  const QColor textColour = enabled ? p.highlightedText : p.disabledText;
  painter->setFont(item.font);
  painter->setPen(textColour);
  const QRect captionRect = textRect.adjusted(3 + QFontMetrics(item.font).horizontalAdvance(' '), 0, 0, 0);
  const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
  painter->drawText(captionRect, flags | Qt::AlignLeft, caption);
  if (!shortcut.isEmpty()) {
    painter->setPen(enabled ? fnDarken(textColour, -40) : p.disabledText);
    painter->drawText(textRect.adjusted(0, 0, -10 - 16, 0), flags | Qt::AlignRight, shortcut + " ");
  }
  if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
    QStyleOption arrow = item;
    arrow.rect = QRect(R - 14, T + (r.height() - 8) / 2, 8, 8);
    arrow.palette.setColor(QPalette::ButtonText, textColour);
    QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, nullptr);
  }
}

void FlatMenuStyle::drawBarItem(const QStyleOptionMenuItem& item, QPainter* painter) const {
  const FlatMenuPalette p = paletteOf(nullptr);
  const QColor m = p.menuBar;
  const QRect r = item.rect;
  const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
  painter->fillRect(r, m);
  const bool open = (item.state & State_Selected) && (item.state & State_Enabled);
  if (open) {
    // The raised tab: an outline in the button shadow, then a soft shadow down the right edge.
    const QColor shadow = QApplication::palette().color(QPalette::Dark);
    painter->fillRect(QRect(QPoint(L + 1, T + 2), QPoint(R - 9, B)), p.menuBackground);
    painter->setPen(shadow);
    painter->drawLine(L, B - 1, L, T + 1);
    painter->drawLine(L, T + 1, R - 8, T + 1);
    painter->drawLine(R - 8, T + 1, R - 8, B);
    painter->fillRect(QRect(QPoint(R - 7, T), QPoint(R, B)), fnDarken(m, 10));
    painter->fillRect(QRect(QPoint(R - 7, T + 3), QPoint(R - 2, B)), fnDarken(m, 30));
    painter->fillRect(QRect(QPoint(R - 7, T + 5), QPoint(R - 3, B)), fnDarken(m, 60));
    painter->fillRect(QRect(QPoint(R - 7, T + 6), QPoint(R - 5, B)), fnDarken(m, 100));
    painter->setPen(m);
    painter->drawPolyline(QPolygon({QPoint(R - 5, T + 1), QPoint(R - 1, T + 1), QPoint(R - 1, T + 6)}));
    painter->drawPolyline(
        QPolygon({QPoint(R - 3, T + 2), QPoint(R - 2, T + 2), QPoint(R - 2, T + 3), QPoint(R - 3, T + 3)}));
    painter->setPen(fnDarken(m, 10));
    painter->drawPolyline(QPolygon({QPoint(R - 6, T + 3), QPoint(R - 3, T + 3), QPoint(R - 3, T + 6),
                                    QPoint(R - 4, T + 6), QPoint(R - 4, T + 3)}));
    painter->setPen(fnDarken(m, 30));
    painter->drawPolyline(QPolygon({QPoint(R - 5, T + 5), QPoint(R - 4, T + 5), QPoint(R - 4, T + 9)}));
    painter->setPen(fnDarken(m, 40));
    painter->drawLine(R - 6, T + 5, R - 6, T + 7);
  }
  painter->setFont(item.font);
  painter->setPen((item.state & State_Enabled) ? p.highlightedText : p.disabledText);
  painter->drawText(QRect(L, T, r.width() - 8, r.height()),
                    Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, item.text);
}

bool fnMenuLookFlat(const TfrmMain& window) { return window.property(kFlatProperty).toBool(); }

void fnApplyMenuLook(TfrmMain& window, bool flat) {
  window.setProperty(kFlatProperty, flat);
  QStyle* style = flat ? static_cast<QStyle*>(&flatStyle()) : nullptr;
  // Only the main menu draws flat; a widget's style does not pass to the menus it opens, so each
  // of them gets it.
  window.menuBar()->setStyle(style);
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) menu->setStyle(style);
  window.menuBar()->update();
  if (auto* xp = window.findChild<QAction*>("XPstyle1")) xp->setChecked(flat);
  if (auto* old = window.findChild<QAction*>("Win98style1")) old->setChecked(!flat);
}

void installMenuLookItems(TfrmMain& window, QMenu& toolBarMenu) {
  auto* group = new QActionGroup(&toolBarMenu);
  const auto add = [&](const char* name, const char* caption, bool xp) {
    QAction* item = toolBarMenu.addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, &window, [&window, xp] {
      model::PreferencesFile().writeString("Preference", "ToolBar_XP", xp ? "Y" : "N");
      window.SetToolBarLarge(window.largeIcons(), false);
      model::fnLoadMenuImages(xp);
    });
    return item;
  };
  add("XPstyle1", "XP style", true);
  add("Win98style1", "Win 98 style", false);
}

}  // namespace ui
