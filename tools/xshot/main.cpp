// xshot <file.png>: grabs the whole root window of the X display named by $DISPLAY (for example a
// virtual frame buffer the program runs on) and writes it as a PNG (as a PPM when the name ends in
// ".ppm", which scripts compare without a decoder). Exit code 0 when written.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xshot <file.png>\n");
    return 2;
  }
  // Always the X server: the grab needs the root window, which only the xcb platform gives.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "xshot: no screen on this display\n");
    return 1;
  }
  const QPixmap shot = screen->grabWindow(0);
  const QString path = QString::fromLocal8Bit(argv[1]);
  const char* format = path.endsWith(".ppm", Qt::CaseInsensitive) ? "PPM" : "PNG";
  if (shot.isNull() || !shot.save(path, format)) {
    std::fprintf(stderr, "xshot: cannot grab the display or write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
