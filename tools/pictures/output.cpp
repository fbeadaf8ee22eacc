#include "tools/pictures/output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

namespace tools::pictures {

OutputFolder::OutputFolder(QString root) : root_(std::move(root)) {}

QByteArray pngBytes(const QImage& image) {
  QImage img = image;
  if (img.hasAlphaChannel()) {
    img = img.convertToFormat(QImage::Format_ARGB32);
  } else {
    img = img.convertToFormat(QImage::Format_RGB32);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // Qt's PNG writer takes the compression on a 0-100 scale (0 stores the pixels uncompressed); 50 is
  // zlib level 4, nearly as small as the highest level at a fraction of its time.
  writer.setCompression(50);
  if (!writer.write(img)) throw std::runtime_error("PNG encoding failed");
  return bytes;
}

void OutputFolder::bitmap(const QString& name, const QImage& image) {
  write("bitmap/" + name + ".png", pngBytes(image));
}

void OutputFolder::jpeg(const QString& name, const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setOptimizedWrite(true);
  writer.setProgressiveScanWrite(false);
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
    throw std::runtime_error("JPEG encoding failed");
  }
  write("jpeg/" + name + ".jpg", bytes);
}

void OutputFolder::wave(const QString& name, const QByteArray& riffBytes) {
  write("wave/" + name + ".wav", riffBytes);
}

void OutputFolder::cursor(const QString& name, const QImage& image, QPoint hotSpot) {
  write("cursor/" + name + ".png", pngBytes(image.convertToFormat(QImage::Format_ARGB32)));
  write("cursor/" + name + ".hot", QByteArray::number(hotSpot.x()) + " " + QByteArray::number(hotSpot.y()));
}

void OutputFolder::file(const QString& relativePath, const QByteArray& bytes) { write(relativePath, bytes); }

void OutputFolder::write(const QString& relativePath, const QByteArray& bytes) {
  const QString path = root_ + "/" + relativePath;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Unchanged files keep their time stamp, so the library is not packed again for nothing.
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
    ++written_;
    return;
  }
  existing.close();
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  ++written_;
}

}  // namespace tools::pictures
