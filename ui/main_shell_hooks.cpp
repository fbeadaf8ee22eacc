#include "ui/main_shell_hooks.h"

#include <QAction>
#include <QCursor>
#include <QPixmap>

#include "model/startup_pictures.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace ui {

void MainShellHooks::keepApplicationMessageHandler() {
  // The saved handler is "no hook": putting it back lets every event pass.
  window_.SavedAppMessage();
}

void MainShellHooks::setToolBarLarge(bool large, bool save) { window_.SetToolBarLarge(large, save); }

void MainShellHooks::setToolBarFlat(bool flat, bool save) { window_.SetToolBarFlat(flat, save); }

void MainShellHooks::setTableCursor(int number) {
  const model::TableCursor* cursor = model::fnRegisteredCursor(number);
  if (!cursor) window_.table()->unsetCursor();
  else if (cursor->systemHand) window_.table()->setCursor(Qt::PointingHandCursor);
  else window_.table()->setCursor(QCursor(QPixmap::fromImage(cursor->image), cursor->hotSpot.x(), cursor->hotSpot.y()));
}

void MainShellHooks::showTimePanel(bool show, bool save) { window_.fnShowTimePanel(show, save); }
void MainShellHooks::showScorePanel(bool show, bool save) { window_.fnShowScorePanel(show, save); }
void MainShellHooks::showMovesPanel(bool show, bool save) { window_.fnShowMovesPanel(show, save); }

void MainShellHooks::switchAutoplayOn() {
  window_.action("mnuAutoPlay")->setChecked(false);
  window_.mnuAutoPlayClick();
}

}  // namespace ui
