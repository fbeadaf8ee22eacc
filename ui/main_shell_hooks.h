#pragma once
// What the model's start-up and shutdown ask of the main window, answered by the window.
#include "model/shell_hooks.h"

namespace ui {

class TfrmMain;

class MainShellHooks final : public model::ShellHooks {
 public:
  explicit MainShellHooks(TfrmMain& window) : window_(window) {}

  void keepApplicationMessageHandler() override;
  void setToolBarLarge(bool large, bool save) override;
  void setToolBarFlat(bool flat, bool save) override;
  void setTableCursor(int number) override;
  void showTimePanel(bool show, bool save) override;
  void showScorePanel(bool show, bool save) override;
  void showMovesPanel(bool show, bool save) override;
  void switchAutoplayOn() override;

 private:
  TfrmMain& window_;
};

}  // namespace ui
