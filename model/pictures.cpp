#include "model/pictures.h"

#include "model/data_folder.h"
#include "model/message_boxes.h"
#include "platform/core/image_decode.h"
#include "platform/core/paths.h"
#include "platform/core/resource_library.h"

namespace model {
namespace {

void reportInvalid(std::string_view path) {
  fnShowMessage("Image is not valid: " + std::string(path));
}

}  // namespace

std::string fnPictureFilePath(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::string(name);
  return platform::joinPath(DataFolder(), std::string(name) + ".bmp");
}

bool fnIsPictureFile(std::string_view name) {
  const std::string path = fnPictureFilePath(name);
  if (!platform::fileExists(path) || platform::isDirectory(path)) return false;
  return platform::hasJpegExtension(path) ? platform::decodeJpegFile(path).has_value()
                                          : platform::decodeBmpFile(path).has_value();
}

bool fnLoadBmpFile(QImage& bitmap, std::string_view name) {
  const std::string path = fnPictureFilePath(name);
  if (!platform::fileExists(path)) return false;
  auto image = platform::decodeBmpFile(path);
  if (!image) {
    reportInvalid(path);
    return false;
  }
  bitmap = image->convertToFormat(QImage::Format_RGB32);
  return true;
}

bool fnLoadJpegFile(QImage& bitmap, std::string_view path) {
  if (!platform::fileExists(path)) return false;
  auto image = platform::decodeJpegFile(path);
  if (!image) {
    reportInvalid(path);
    return false;
  }
  bitmap = std::move(*image);
  return true;
}

bool fnLoadBitmapFromModule(QImage& bitmap, std::string_view name, std::string_view moduleFile) {
  const platform::ResourceLibrary* library = platform::residentLibrary(moduleFile);
  bitmap = library ? library->bitmap(name) : QImage();
  return !bitmap.isNull();
}

bool fnLoadJpegFromModule(QImage& bitmap, std::string_view name, std::string_view moduleFile) {
  const auto library = platform::ResourceLibrary::open(moduleFile);
  if (!library) return false;
  auto image = platform::decodeJpeg(library->jpeg(name));
  if (!image) return false;
  bitmap = std::move(*image);
  return true;
}

}  // namespace model
