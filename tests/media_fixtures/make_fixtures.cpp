// Writes the media test fixtures into the folder given as the only argument:
//   library/   the tree of a small resource library (names in mixed case on purpose)
//   loose/     files the image tests load from disk
// The JPEGs are made with libjpeg's own encoder so the decoder is tested against real JPEG data.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>  // needs size_t and FILE first

namespace {

// Four 16x16 blocks of flat colour side by side (JPEG keeps flat 8x8 blocks nearly exact) over a
// 64x32 image: red, green, blue, white on the top row; black, yellow, grey, cyan below.
QImage pattern() {
  const QColor colours[2][4] = {{Qt::red, Qt::green, Qt::blue, Qt::white},
                                {Qt::black, Qt::yellow, QColor(128, 128, 128), Qt::cyan}};
  QImage image(64, 32, QImage::Format_RGB888);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) image.setPixelColor(x, y, colours[y / 16][x / 16]);
  return image;
}

bool writeJpeg(const QString& path, const QImage& image) {
  FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!out) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = image.width();
  cinfo.image_height = image.height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<uchar*>(image.constScanLine(cinfo.next_scanline));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(out) == 0;
}

void put32(std::vector<char>& out, quint32 v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::vector<char>& out, quint16 v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// A tenth of a second of an 8-bit mono square wave at 8 kHz.
std::vector<char> wave() {
  const int samples = 800;
  std::vector<char> out;
  const char riff[] = "RIFF";
  out.insert(out.end(), riff, riff + 4);
  put32(out, 36 + samples);
  const char fmt[] = "WAVEfmt ";
  out.insert(out.end(), fmt, fmt + 8);
  put32(out, 16);
  put16(out, 1);     // PCM
  put16(out, 1);     // mono
  put32(out, 8000);  // samples per second
  put32(out, 8000);  // bytes per second
  put16(out, 1);     // block align
  put16(out, 8);     // bits per sample
  const char data[] = "data";
  out.insert(out.end(), data, data + 4);
  put32(out, samples);
  for (int i = 0; i < samples; ++i) out.push_back(static_cast<char>((i / 10) % 2 ? 0xC0 : 0x40));
  return out;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fixtures <folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (const char* sub : {"library/bitmap", "library/jpeg", "library/wave", "library/cursor", "loose"})
    QDir().mkpath(root + "/" + sub);

  const QImage image = pattern();
  QImage cursor(16, 16, QImage::Format_ARGB32);
  cursor.fill(Qt::transparent);
  for (int i = 0; i < 16; ++i) cursor.setPixelColor(i, i, Qt::black);
  const std::vector<char> sound = wave();

  bool ok = image.save(root + "/library/bitmap/TestPattern.png") &&
            writeJpeg(root + "/library/jpeg/TestPhoto.jpg", image) &&
            writeBytes(root + "/library/wave/Chime.wav", QByteArray(sound.data(), sound.size())) &&
            writeBytes(root + "/library/wave/splash.wav", QByteArray(sound.data(), sound.size())) &&
            cursor.save(root + "/library/cursor/HandCursor.png") &&
            writeBytes(root + "/library/cursor/HandCursor.hot", "5 7\n") &&
            writeJpeg(root + "/loose/pattern.jpg", image) &&
            image.save(root + "/loose/pattern.bmp");
  if (!ok) {
    std::fprintf(stderr, "make_fixtures: writing %s failed\n", argv[1]);
    return 1;
  }
  return 0;
}
