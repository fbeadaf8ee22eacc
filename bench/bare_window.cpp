// The floor of start-up time and memory for any Qt Widgets program of this shape: a main window
// with a menu bar of eight menus, a toolbar, a status bar and a painted card table, placed and
// sized as the program places a fresh player's window. scripts/measure-startup runs it beside the
// program, round by round, and gives the program's figures as a multiple of these.
#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

// A green table with seven cards dealt in a row, as a patience window shows at start.
class Table : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QLinearGradient felt(0, 0, 0, height());
    felt.setColorAt(0, QColor(0, 128, 0));
    felt.setColorAt(1, QColor(0, 64, 0));
    painter.fillRect(rect(), felt);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(Qt::white);
    for (int i = 0; i < 7; ++i) painter.drawRoundedRect(QRectF(20 + i * 90, 150, 71, 96), 5, 5);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Klondike");

  const char* menus[] = {"&Game", "&Edit", "&View", "&Options", "&Players", "&Records", "&Window", "&Help"};
  const QStyle::StandardPixmap icons[] = {
      QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_ArrowBack,
      QStyle::SP_ArrowForward, QStyle::SP_BrowserReload, QStyle::SP_MessageBoxQuestion, QStyle::SP_DialogCloseButton};
  QToolBar* toolbar = window.addToolBar("Standard");
  for (int i = 0; i < 8; ++i) {
    QMenu* menu = window.menuBar()->addMenu(menus[i]);
    for (int item = 1; item <= 6; ++item) menu->addAction(QString("Command %1.%2").arg(i + 1).arg(item));
    toolbar->addAction(window.style()->standardIcon(icons[i]), QString(menus[i]).remove('&'));
  }
  window.statusBar()->addWidget(new QLabel("Score: 0"));
  window.statusBar()->addWidget(new QLabel("Moves: 0"));
  window.statusBar()->addPermanentWidget(new QLabel("0:00:00"));
  window.setCentralWidget(new Table);

  const QSize screen = QGuiApplication::primaryScreen()->size();
  window.move(50, 50);
  window.resize(screen.width() - 150, screen.height() - 150);
  window.showMaximized();
  return QApplication::exec();
}
