#pragma once
// The window shown while the program starts: borderless, above the others, centred, 398 x 247.
// It is drawn from code, since the picture library is not loaded yet when it shows.
#include <QImage>
#include <QWidget>

namespace ui {

class TfrmSplashForm final : public QWidget {
 public:
  static constexpr int kWidth = 398;
  static constexpr int kHeight = 247;

  // The window showing `picture` (drawn beforehand, on another thread, say).
  explicit TfrmSplashForm(QImage picture);
  // Shows the window centred on the primary screen and paints it at once.
  void showNow();
  // The picture the window shows; QImage painting only, so any thread may draw it.
  static QImage picture();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace ui
