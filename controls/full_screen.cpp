#include "controls/full_screen.h"

namespace controls {

void C_TFullScreen::Setm_bFullscreen(bool on) {
  if (on == on_ || !m_Form) return;
  on_ = on;
  QWidget& form = *m_Form;
  if (on) {
    state_ = form.windowState();
    flags_ = form.windowFlags();
    geometry_ = form.geometry();
    form.setWindowState(form.windowState() | Qt::WindowFullScreen);
    return;
  }
  // Back in the order: flags, size and place, then the window state.
  const bool visible = form.isVisible();
  if (form.windowFlags() != flags_) form.setWindowFlags(flags_);
  form.setWindowState(state_);
  form.setGeometry(geometry_);
  if (visible && !form.isVisible()) form.show();
}

}  // namespace controls
