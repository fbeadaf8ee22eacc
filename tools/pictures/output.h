#pragma once
// A library folder tree being filled: bitmap/, jpeg/, wave/ and cursor/ under one root, the layout
// the resource-library build packs. Every file is written with fixed settings and no metadata, so the
// same pictures give the same bytes on every run.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace tools::pictures {

class OutputFolder {
 public:
  explicit OutputFolder(QString root);

  // Stored opaque (RGB) unless the picture has an alpha channel that is used.
  void bitmap(const QString& name, const QImage& image);
  void jpeg(const QString& name, const QImage& image, int quality = 88);
  void wave(const QString& name, const QByteArray& riffBytes);
  void cursor(const QString& name, const QImage& image, QPoint hotSpot);
  // A plain file relative to the root (catalogues, licence notes).
  void file(const QString& relativePath, const QByteArray& bytes);

  int written() const { return written_; }

 private:
  void write(const QString& relativePath, const QByteArray& bytes);
  QString root_;
  int written_ = 0;
};

// PNG bytes of an image, deterministic (no text chunks, fixed compression).
QByteArray pngBytes(const QImage& image);

}  // namespace tools::pictures
