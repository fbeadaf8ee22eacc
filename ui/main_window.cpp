#include "ui/main_window.h"

namespace ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle("Kavelund 2003");
  resize(800, 600);
}

}  // namespace ui
