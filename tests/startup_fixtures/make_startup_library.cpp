// Writes the tree of the start-up tests' picture library into the folder given as the only
// argument (files/bitmap, files/cursor):
//   TB_NEW_SMALL        16x16, magenta with a 4x4 blue square at (6, 6): magenta is the corner colour
//   2000_TB_NEW_SMALL   20x20 of the same kind, so the older toolbar look is told apart by size
//   MN_WEB              16x16 green, with a red top-left pixel
//   CUR_ARROW1A         32x32 cursor, hot spot 3 4
//   CUR_LEFT_HAND2B     32x32 cursor without a hot spot file
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

QImage squareOn(int size, QColor ground, QColor square) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(ground);
  for (int y = 6; y < 10; ++y)
    for (int x = 6; x < 10; ++x) image.setPixelColor(x, y, square);
  return image;
}

bool save(const QImage& image, const QString& path) { return image.save(path, "PNG"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_startup_library <folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + "/files";
  if (!QDir().mkpath(root + "/bitmap") || !QDir().mkpath(root + "/cursor")) return 1;
  QImage web(16, 16, QImage::Format_RGB32);
  web.fill(Qt::green);
  web.setPixelColor(0, 0, Qt::red);
  bool ok = save(squareOn(16, Qt::magenta, Qt::blue), root + "/bitmap/TB_NEW_SMALL.png") &&
            save(squareOn(20, Qt::magenta, Qt::blue), root + "/bitmap/2000_TB_NEW_SMALL.png") &&
            save(web, root + "/bitmap/MN_WEB.png");
  QImage cursor(32, 32, QImage::Format_ARGB32);
  cursor.fill(Qt::transparent);
  cursor.setPixelColor(3, 4, Qt::black);
  ok = ok && save(cursor, root + "/cursor/CUR_ARROW1A.png") && save(cursor, root + "/cursor/CUR_LEFT_HAND2B.png");
  QFile hot(root + "/cursor/CUR_ARROW1A.hot");
  ok = ok && hot.open(QIODevice::WriteOnly) && hot.write("3 4") == 3;
  return ok ? 0 : 1;
}
