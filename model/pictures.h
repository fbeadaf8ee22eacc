#pragma once
// Pictures from the player's files and from resource libraries (the picture library and the
// add-on libraries). A picture that does not load is reported with "Image is not valid: " and the
// path, and the target bitmap is left as it was; a missing file changes nothing and shows nothing.
#include <QImage>
#include <string>
#include <string_view>

namespace model {

// The path a picture name stands for: a name without a folder part is DataFolder + name + ".bmp".
std::string fnPictureFilePath(std::string_view name);
// True when the file exists and decodes: as JPEG when its name ends in "jpg", "jpe" or "jpeg" (any
// case), otherwise as a Windows bitmap. Shows nothing.
bool fnIsPictureFile(std::string_view name);
// Loads a BMP file (a bare name as fnPictureFilePath) into `bitmap`; true when it loaded.
bool fnLoadBmpFile(QImage& bitmap, std::string_view name);
// Loads a JPEG file (the path as given) into `bitmap` at full size in 24-bit colour; true when it
// loaded.
bool fnLoadJpegFile(QImage& bitmap, std::string_view path);
// `bitmap` := the named bitmap of the library file, which stays loaded for the rest of the run;
// false, with `bitmap` empty, when the library or the bitmap is missing.
bool fnLoadBitmapFromModule(QImage& bitmap, std::string_view name, std::string_view moduleFile);
// Decodes the named JPEG data of the library file into `bitmap` (the library is read for this call
// only); false, with `bitmap` unchanged, when the library or the resource is missing or does not
// decode.
bool fnLoadJpegFromModule(QImage& bitmap, std::string_view name, std::string_view moduleFile);

}  // namespace model
