#pragma once
// Picture decoding for the player's files and the library's JPEG data. JPEG goes through
// libjpeg (full scale, 24-bit colour, the accurate integer transform); other files through Qt's
// readers. Every decoder returns nullopt on any fault, truncated data included, and never reads
// outside its input.
#include <QByteArray>
#include <QImage>
#include <optional>
#include <string_view>

namespace platform {

std::optional<QImage> decodeJpeg(const QByteArray& data);
std::optional<QImage> decodeJpegFile(std::string_view path);
// A Windows bitmap file (Qt's BMP reader; the file's contents decide, not its name).
std::optional<QImage> decodeBmpFile(std::string_view path);

// True when the name ends in "jpg", "jpe" or "jpeg" in any case: such files are read as JPEG.
bool hasJpegExtension(std::string_view name);

}  // namespace platform
