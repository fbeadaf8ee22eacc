#pragma once
// The program's start-up up to the message loop and its end after the main window has closed:
// the model is made, the main window created and filled from the preferences, placed as the player
// left it and shown; its first activation starts a game. For the program's lifetime the family
// actions reach the engine through the engine's family host.
#include <functional>
#include <memory>

#include "engine/family_host_adapter.h"
#include "records/file_recorders.h"
#include "rules/family_host.h"
#include "ui/main_window/main_shell_hooks.h"

namespace ui {

class GameSelection;
class TfrmMain;

// Names the application after the program's title, which message boxes take as their caption.
// No display name is set: the toolkit would append it to every window caption on X11.
void fnNameApplication();

class Program {
 public:
  Program();
  // The main window is gone and the model freed.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the start-up; a missing picture library or game data file ends the program in here.
  // The first activation's duties are posted to run once the message loop runs; `afterFirstTable`
  // runs from the message loop once the first screen has shown: the resumed table, or else the game
  // chooser once it has been painted (or closed).
  void start(std::function<void()> afterFirstTable = {});
  TfrmMain& window() { return *window_; }

 private:
  // Finished games are recorded in the player's files for the program's whole life.
  records::InstalledFileRecorders recorders_;
  MainShellHooks shellHooks_;
  engine::FamilyHostAdapter familyHost_;
  rules::ScopedFamilyHost familyHostScope_{familyHost_};
  std::unique_ptr<TfrmMain> window_;
  std::unique_ptr<GameSelection> gameSelection_;
};

}  // namespace ui
