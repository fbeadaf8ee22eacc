#pragma once
// What the table needs of the main window: its size and bars for the layout, the screen, and the
// commands whose availability follows the rules of the game in play. The main window installs its
// own host; every method has a default, so that headless runs lay out a 1024 x 768 window without
// frame, bars or scroll bar on the program's screen, and command changes go nowhere.
#include <functional>
#include <string>

namespace table {

// Where the table redraw puts the cribbage panels of the main window: the deals panel at (dealsX,
// dealsY) showing `dealsLeft`, the score panel right of it by its own width plus `scoreGap`, the info
// label showing `info`. Both panels are visible exactly when `visible` is set.
struct CribbagePanels {
  bool visible = false;
  int dealsX = 0, dealsY = 0;
  std::string dealsLeft;
  int scoreGap = 0;
  std::string info;
};

// Menu items that table preparation enables or disables.
enum class MenuItem {
  SuggestMove,  // "Show a legal &move"
  Demo,         // "Game &Demo"
  Bookmark,     // "Insert &bookmark"
  HoldAndExit,  // "&Hold and exit..."
  Customize,    // "C&ustomize..."
};

class TableHost {
 public:
  virtual ~TableHost() = default;

  // The screen that shows the main window.
  virtual int screenWidth() const;
  virtual int screenHeight() const;
  // Colours the main window's canvas shows (fnDeviceColors).
  virtual int deviceColors() const { return 16777216; }

  // The main window: its outer height and its client area.
  virtual int formHeight() const { return 768; }
  virtual int clientWidth() const { return 1024; }
  virtual int clientHeight() const { return 768; }
  // The vertical scroll bar; its position is the table's scroll offset.
  virtual bool scrollBarVisible() const { return false; }
  virtual int scrollBarWidth() const { return 0; }
  virtual int scrollBarPosition() const { return 0; }
  // The status cool bar: its top in client coordinates is the lower edge of the play area.
  virtual bool statusBarVisible() const { return false; }
  virtual int statusBarTop() const { return clientHeight(); }
  virtual int statusBarHeight() const { return 0; }
  // The bottom of the first visible toolbar (plus its separator lines): the top of the table.
  virtual int toolBarBottom() const { return 0; }

  // Each enabler changes its command with all its toolbar copies; nothing when already so.
  virtual void enableAutoplayCommand(bool /*enabled*/) {}
  virtual void enableSaveCommand(bool /*enabled*/) {}
  virtual void enableUndoRedoCommands(bool /*enabled*/) {}
  virtual void setMenuItemEnabled(MenuItem /*item*/, bool /*enabled*/) {}
  // Repaints the main window and the card counter and fast-search windows at once.
  virtual void updateMainWindows() {}

  // The table redraw: the scroll bar goes back to position 0 and the window takes the offset over
  // (the position copies, the score panel), without repainting.
  virtual void scrollToTop() {}
  // Shows or hides the scroll bar by LowestDrawnY (MainGame slot 105) and the client height.
  virtual void updateScrollBar() {}
  virtual void placeCribbagePanels(const CribbagePanels& /*panels*/) {}
  // Runs `action` with the application's saved message handler in place of the current one.
  virtual void runWithSavedAppMessage(const std::function<void()>& action) { action(); }
  // What the table drawing asks of the play engine: how often a side-effect code occurs in the
  // undo (1) or redo (2) journal, and the score recomputed.
  virtual int journalCodeCount(int /*journal*/, int /*code*/) const { return 0; }
  virtual void updateScore() {}
};

// A window without frame, bars or scroll bar that fills a screen of the given size: the table of
// headless players and benchmarks.
class ScreenFillingHost final : public TableHost {
 public:
  ScreenFillingHost(int width, int height) : width_(width), height_(height) {}
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  int formHeight() const override { return height_; }
  int clientWidth() const override { return width_; }
  int clientHeight() const override { return height_; }

 private:
  int width_;
  int height_;
};

// The table of the main window maximized on a screen of the given size, as a new player first sees
// it: the menu bar, the toolbar and the status bar take `kMainWindowBarsHeight` pixels of the
// screen's height; the table is as wide as the screen. The layout checks lay games out on it (a
// test measures the real window, so the figure follows the window).
inline constexpr int kMainWindowBarsHeight = 93;
class MaximizedWindowHost final : public TableHost {
 public:
  MaximizedWindowHost(int width, int height) : width_(width), height_(height) {}
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  int formHeight() const override { return height_; }
  int clientWidth() const override { return width_; }
  int clientHeight() const override { return height_ - kMainWindowBarsHeight; }

 private:
  int width_;
  int height_;
};

// The host in use.
TableHost& tableHost();
// Installs `host` (not owned); nullptr restores the default one.
void setTableHost(TableHost* host);

// Installs a host for the lifetime of the object and restores the previous one.
class ScopedTableHost {
 public:
  explicit ScopedTableHost(TableHost& host);
  ~ScopedTableHost();
  ScopedTableHost(const ScopedTableHost&) = delete;
  ScopedTableHost& operator=(const ScopedTableHost&) = delete;

 private:
  TableHost* previous_;
};

}  // namespace table
