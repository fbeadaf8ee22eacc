#pragma once
// The flat look of the main menu: a light menu background, a shaded column for pictures and check
// marks, a framed highlight under the pointer and a raised tab with a soft shadow for the open
// menu-bar item. It is a style laid over the toolkit's own menus, switched on with the "XP style"
// look and off with the "Win 98 style" look (the toolkit's standard drawing).
#include <QColor>
#include <QProxyStyle>
#include <QSize>

class QMenu;
class QMenuBar;
class QStyleOptionMenuItem;

namespace ui {

class TfrmMain;

// Colour helpers. lighten moves each channel p percent (at most 100) towards white, the added part
// rounded half to even; darken takes d off red and blue and d - 2 off green; gray is the channels'
// mean plus d, at most 240.
QColor fnLighten(const QColor& colour, int p);
QColor fnDarken(const QColor& colour, int d);
QColor fnGray(const QColor& colour, int d);

// The roles of the flat look, from the system's button face, highlight, button shadow and menu
// text colours.
struct FlatMenuPalette {
  QColor menuBackground, pictureColumn, highlightFill, highlightFrame, highlightedText, checkFill,
      checkFillHighlighted, checkFrame, menuBar, disabledText, separator, borderLight, borderDark;
};
FlatMenuPalette fnFlatMenuPalette(const QColor& buttonFace, const QColor& highlight, const QColor& buttonShadow,
                                  const QColor& menuText);

inline constexpr int kMenuIconWidth = 24;
inline constexpr int kMenuSeparatorHeight = 4;

// An item's size: `textWidth` is the width of the caption (plus the shortcut and "WWW" when it has
// one), `ampersandWidth` the width of "&" when the caption holds one (0 otherwise).
struct MenuItemMeasure {
  int textWidth = 0;
  int ampersandWidth = 0;
  int textHeight = 0;
  QSize picture;  // empty when the item has none
  bool barItem = false;
  bool separator = false;
};
QSize fnMeasureMenuItem(const MenuItemMeasure& item);

class FlatMenuStyle : public QProxyStyle {
 public:
  FlatMenuStyle();
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

 private:
  void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
  void drawBarItem(const QStyleOptionMenuItem& item, QPainter* painter) const;
};

// Whether the main window's menus draw flat now.
bool fnMenuLookFlat(const TfrmMain& window);
// Sets or removes the flat look on the window's menu bar and every menu of the window.
void fnApplyMenuLook(TfrmMain& window, bool flat);
// The look items of the toolbars' pop-up menu: "XP style" and "Win 98 style" store the choice,
// apply it to the toolbars and the menus, and reload the menu pictures.
void installMenuLookItems(TfrmMain& window, QMenu& toolBarMenu);

}  // namespace ui
