#pragma once
// C_TPieChart: the two-colour 3-D pie of games won and lost. The `Value` part is the won share,
// spanning Value/Maximum of the turn clockwise from 9 o'clock on the top face, above a side band.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace controls {

class C_TPieChart : public QWidget {
  Q_OBJECT

 public:
  explicit C_TPieChart(QWidget* parent = nullptr);

  int Value() const { return value_; }
  int Maximum() const { return maximum_; }
  int Depth() const { return depth_; }
  // Every setter stores and redraws at once; a negative value or depth, and a maximum of 0 or
  // less, are ignored.
  void SetValue(int value);
  void SetMaximum(int maximum);
  void SetDepth(int depth);
  void SetUsedColor(const QColor& c);
  void SetUsedShadowColor(const QColor& c);
  void SetFreeColor(const QColor& c);
  void SetFreeShadowColor(const QColor& c);
  void SetLineColor(const QColor& c);

  // The pie at the control's size, as it is painted.
  QImage DrawPie() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_ = 80, maximum_ = 100, depth_ = 10;
  QColor used_{0, 0, 255}, usedShadow_{0, 0, 128}, free_{255, 0, 255}, freeShadow_{128, 0, 128};
  QColor line_{Qt::black};
};

// Fills the 4-connected area around (x, y) up to pixels of `border` (which stay), as a flood fill
// bounded by a colour does. Points outside the image fill nothing.
void floodFillToBorder(QImage& image, int x, int y, QColor fill, QColor border);

}  // namespace controls
