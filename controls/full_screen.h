#pragma once
// C_TFullScreen: switches a window to full screen and back, putting back exactly the state,
// flags and geometry it had before the first switch.
#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace controls {

class C_TFullScreen {
 public:
  explicit C_TFullScreen(QWidget* form = nullptr) : m_Form(form) {}
  QPointer<QWidget> m_Form;
  bool m_bFullscreen() const { return on_; }
  // Setting the value it already has does nothing.
  void Setm_bFullscreen(bool on);

 private:
  bool on_ = false;
  Qt::WindowStates state_;
  Qt::WindowFlags flags_;
  QRect geometry_;
};

}  // namespace controls
