#include "controls/bitmap_animated.h"

#include <QPainter>

namespace controls {

C_TBitmapAnimated::C_TBitmapAnimated(QWidget* parent) : QWidget(parent) {
  resize(30, 30);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void C_TBitmapAnimated::SetFrame(int frame) {
  const int next = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
  if (next == frame_) return;
  frame_ = next;
  emit OnChangeFrame();
  update();
}

void C_TBitmapAnimated::stopTimer() {
  delete timer_;
  timer_ = nullptr;
}

void C_TBitmapAnimated::SetPlay(bool on) {
  if (on == play_) return;
  play_ = on;
  stopTimer();
  if (on && interval_ > 0) {
    timer_ = new QTimer(this);
    timer_->setInterval(interval_);
    connect(timer_, &QTimer::timeout, this, &C_TBitmapAnimated::Tick);
    timer_->start();
  }
}

void C_TBitmapAnimated::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  stopTimer();
  if (play_ && ms > 0) {
    play_ = false;
    SetPlay(true);
  }
}

void C_TBitmapAnimated::SetBitMap(const QImage& strip) {
  strip_ = strip;
  resize(width(), strip.height() > 0 ? strip.height() : 30);
  update();
}

void C_TBitmapAnimated::Tick() {
  if (!Reverse) {
    SetFrame(frame_ + 1);
    if (frame_ == frameCount_ - 1 && !Loop) SetPlay(false);
  } else {
    SetFrame(frame_ - 1);
    if (frame_ == 0 && !Loop) SetPlay(false);
  }
}

QImage C_TBitmapAnimated::CurrentPicture() const {
  const int W = width(), H = height();
  QImage picture(W, H, QImage::Format_RGB32);
  if (strip_.isNull()) {
    picture.fill(Qt::white);
    return picture;
  }
  picture = strip_.copy(W * frame_, 0, W, H).convertToFormat(QImage::Format_RGB32);
  if (TransparentColor.isValid()) {
    const QRgb key = TransparentColor.rgb() & 0xFFFFFF, own = palette().window().color().rgb();
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x)
        if ((line[x] & 0xFFFFFF) == key) line[x] = own;
    }
  }
  return picture;
}

void C_TBitmapAnimated::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, CurrentPicture());
}

}  // namespace controls
