#pragma once
#include <QMainWindow>

namespace ui {

// The program's main window: the table of the game in play with its menus and panels.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace ui
