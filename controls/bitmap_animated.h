#pragma once
// C_TBitmapAnimated: plays a strip of frames laid side by side, each as wide as the control.
#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace controls {

class C_TBitmapAnimated : public QWidget {
  Q_OBJECT

 public:
  explicit C_TBitmapAnimated(QWidget* parent = nullptr);

  int FrameCount() const { return frameCount_; }
  void SetFrameCount(int count) { frameCount_ = std::max(1, count); }
  int Frame() const { return frame_; }
  // A negative frame selects the last; any other is taken modulo the frame count.
  void SetFrame(int frame);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Play() const { return play_; }
  void SetPlay(bool on);
  bool Reverse = false;
  bool Loop = true;
  // The colour of the strip shown as the control's own colour; invalid for none.
  QColor TransparentColor;
  void SetBitMap(const QImage& strip);
  // The timer that steps the frames while playing (none when stopped or without an interval).
  const QTimer* timer() const { return timer_; }

  // The picture the control shows now.
  QImage CurrentPicture() const;

 public slots:
  // One step of the timer.
  void Tick();

 signals:
  void OnChangeFrame();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void stopTimer();
  QImage strip_;
  int frameCount_ = 1, frame_ = 0, interval_ = 0;
  bool play_ = false;
  QTimer* timer_ = nullptr;
};

}  // namespace controls
