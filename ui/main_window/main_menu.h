#pragma once
// The main menu as data: every item with its name, caption, shortcut code and status-bar hint,
// in menu order, and the items of the toolbars.
#include <QKeySequence>
#include <span>

namespace ui {

struct MenuItemSpec {
  const char* parent;   // the name of the menu that holds the item; nullptr for the menu bar
  const char* name;     // nullptr for a separator
  const char* caption;  // "[Program]" stands for the program's title (fnFillPlaceholders)
  int shortcut;         // the toolkit's code: key + 8192 Shift + 16384 Ctrl; 0 for none
  const char* hint;     // a menu hint starts with a blank; it shows in the status bar
  bool submenu = false;
  int tag = 0;
};

std::span<const MenuItemSpec> mainMenuItems();

// The key sequence of a toolkit shortcut code.
QKeySequence fnShortcutKeys(int code);

// A toolbar button: the command it runs and its hint.
struct ToolButtonSpec {
  const char* command;  // nullptr for a separator
  const char* hint;
  const char* picture;  // the picture name without its size suffix, "TB_NEW"
  bool smallOnly = false;
};

std::span<const ToolButtonSpec> toolBarButtons();

}  // namespace ui
