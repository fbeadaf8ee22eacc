#include "platform/core/image_decode.h"

#include <QBuffer>
#include <QImageReader>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>  // needs size_t and FILE first

#include "platform/core/atomic_file.h"

namespace platform {
namespace {

// Pictures beyond this many pixels are refused rather than allocated.
constexpr long long kMaxPixels = 64LL << 20;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// libjpeg only warns about corrupt or truncated data and pads the picture; such a picture is
// not valid here.
void onJpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0) onJpegError(cinfo);
}

struct JpegPicture {
  int width = 0;
  int height = 0;
};

// The setjmp frame holds only plain C data, so a longjmp out of libjpeg skips no destructor.
// `image` lives in the caller; it is sized here once the header is known.
bool decodeJpegInto(const unsigned char* data, unsigned long size, QImage* image) {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = onJpegError;
  errors.manager.emit_message = onJpegMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.scale_num = 1;
  cinfo.scale_denom = 1;
  jpeg_start_decompress(&cinfo);
  const long long pixels = static_cast<long long>(cinfo.output_width) * cinfo.output_height;
  if (cinfo.output_components != 3 || pixels <= 0 || pixels > kMaxPixels) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  *image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                  QImage::Format_RGB888);
  if (image->isNull()) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

quint32 le32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return quint32{p[0]} | (quint32{p[1]} << 8) | (quint32{p[2]} << 16) | (quint32{p[3]} << 24);
}
quint16 le16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<quint16>(p[0] | (p[1] << 8));
}

// Qt's BMP reader accepts a file cut short and fills the missing rows, so the headers are checked
// here: the file must hold every byte of pixel data they promise.
bool bmpDataComplete(const QByteArray& file) {
  if (file.size() < 26 || file[0] != 'B' || file[1] != 'M') return false;
  const qint64 pixelsAt = le32(file, 10);
  const quint32 headerSize = le32(file, 14);
  qint64 width = 0, height = 0, bitCount = 0, compression = 0, imageSize = 0;
  if (headerSize == 12) {
    width = le16(file, 18);
    height = le16(file, 20);
    bitCount = le16(file, 24);
  } else if (headerSize >= 40 && file.size() >= 38) {
    width = static_cast<qint32>(le32(file, 18));
    height = static_cast<qint32>(le32(file, 22));
    bitCount = le16(file, 28);
    compression = le32(file, 30);
    imageSize = le32(file, 34);
  } else {
    return false;
  }
  if (width <= 0 || height == 0 || bitCount == 0 || bitCount > 32) return false;
  // No picture of the program is anywhere near this size; larger claims are damage, and refusing
  // them first keeps the size arithmetic below within range.
  constexpr qint64 kLargestSide = 32768;
  if (width > kLargestSide || height > kLargestSide || height < -kLargestSide) return false;
  if (height < 0) height = -height;
  qint64 needed = 0;
  switch (compression) {
    case 0:  // uncompressed
    case 3:  // bit fields
    case 6:
      needed = (width * bitCount + 31) / 32 * 4 * height;
      break;
    case 1:  // run-length coded: only the stored size is known
    case 2:
      needed = imageSize;
      break;
    default:
      return false;
  }
  return pixelsAt >= 14 + headerSize && pixelsAt + needed <= file.size();
}

bool endsWithNoCase(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::string_view tail = name.substr(name.size() - suffix.size());
  for (size_t i = 0; i < tail.size(); ++i) {
    if (QChar::toLower(static_cast<unsigned char>(tail[i])) != static_cast<unsigned char>(suffix[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<QImage> decodeJpeg(const QByteArray& data) {
  if (data.isEmpty()) return std::nullopt;
  QImage image;
  if (!decodeJpegInto(reinterpret_cast<const unsigned char*>(data.constData()),
                      static_cast<unsigned long>(data.size()), &image)) {
    return std::nullopt;
  }
  return image;
}

std::optional<QImage> decodeJpegFile(std::string_view path) {
  const auto bytes = readAllBytes(path);
  if (!bytes) return std::nullopt;
  return decodeJpeg(QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())));
}

std::optional<QImage> decodeBmpFile(std::string_view path) {
  const auto bytes = readAllBytes(path);
  if (!bytes) return std::nullopt;
  QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
  if (!bmpDataComplete(data)) return std::nullopt;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

bool hasJpegExtension(std::string_view name) {
  return endsWithNoCase(name, "jpg") || endsWithNoCase(name, "jpe") || endsWithNoCase(name, "jpeg");
}

}  // namespace platform
