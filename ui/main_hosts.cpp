// The main window as the play engine's and the table's host.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "model/colours.h"
#include "platform/core/text.h"
#include "table/canvas.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace ui {
namespace {

QSize screenSize(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

}  // namespace

void TfrmMain::setMovesText(std::string_view text) { lblMoves->setText(platform::fromBytes(text)); }

void TfrmMain::setScoreText(std::string_view text) { lblScore->setText(platform::fromBytes(text)); }

void TfrmMain::setTimeText(std::string_view text) { lblTempo->setText(platform::fromBytes(text)); }

std::string TfrmMain::timeText() const { return platform::toBytes(lblTempo->text()); }

int TfrmMain::screenWidth() const { return screenSize(*this).width(); }

int TfrmMain::screenHeight() const { return screenSize(*this).height(); }

int TfrmMain::deviceColors() const { return model::fnDeviceColors(*this); }

int TfrmMain::clientWidth() const { return imgSfondo->width(); }

int TfrmMain::clientHeight() const { return imgSfondo->height(); }

void TfrmMain::setMenuItemEnabled(table::MenuItem item, bool enabled) {
  static const std::pair<table::MenuItem, const char*> kItems[] = {
      {table::MenuItem::SuggestMove, "mnuTutorSuggestMove"}, {table::MenuItem::Demo, "mnuTutorDemo"},
      {table::MenuItem::Bookmark, "mnuSnapshotPosition"},    {table::MenuItem::HoldAndExit, "mnuHoldAndExit"},
      {table::MenuItem::Customize, "mnuCustomize"},
  };
  for (const auto& [which, name] : kItems)
    if (which == item) setCommandEnabled(name, enabled);
}

}  // namespace ui
