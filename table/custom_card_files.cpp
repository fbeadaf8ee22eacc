#include "table/custom_card_files.h"

#include <QBuffer>
#include <QPainter>

#include "model/data_folder.h"
#include "model/pictures.h"
#include "platform/core/atomic_file.h"
#include "platform/core/paths.h"
#include "table/card_sets.h"

namespace table {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 12;

struct BorderDefaults {
  char letter;
  int numberWidth, numberHeight, faceWidth, faceHeight;
};
constexpr BorderDefaults kBorders[] = {
    {'X', 19, 12, 19, 17}, {'S', 16, 10, 16, 14}, {'B', 14, 8, 13, 12}, {'M', 11, 7, 8, 7}, {'N', 8, 4, 6, 4},
};

// The folder of the data folder (an existing spelling in any case, else made).
bool ensureFolder(std::string_view name, std::string& folder, std::string& error) {
  folder = model::fnDataSubfolder(name);
  if (platform::isDirectory(folder) || platform::makePath(folder)) return true;
  error = "Unable to create the folder " + folder;
  return false;
}

bool saveBitmap(const std::string& path, const QImage& picture, std::string& error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP") ||
      !platform::writeFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
    error = "Unable to write to " + path;
    return false;
  }
  return true;
}

bool saveInFolder(std::string_view name, std::string_view folderName, std::string_view extension, const QImage& picture,
                  std::string& error) {
  if (!fnCustomNameValid(name, error)) return false;
  std::string folder;
  if (!ensureFolder(folderName, folder, error)) return false;
  // A file of the name in another spelling of the folder is replaced, not doubled.
  return saveBitmap(model::fnDataSubfolderFile(folderName, std::string(name) + std::string(extension)), picture, error);
}

}  // namespace

QRect fnCardSetCell(int index, int width, int height) {
  const int suit = index / 13, rank = index % 13;
  return {(rank % kColumns) * width, (suit * 3 + rank / kColumns) * height, width, height};
}

QImage fnComposeCardSet(const CardFaces& faces, int width, int height) {
  QImage picture(kColumns * width, kRows * height, QImage::Format_RGB32);
  picture.fill(kCardSetGrey);
  QPainter painter(&picture);
  for (int index = 0; index < kCardSetFaces; ++index) {
    const QRect cell = fnCardSetCell(index, width, height);
    if (faces[static_cast<size_t>(index)].isNull()) {
      painter.fillRect(cell, Qt::white);
      continue;
    }
    painter.drawImage(cell.topLeft(), faces[static_cast<size_t>(index)].convertToFormat(QImage::Format_RGB32),
                      QRect(0, 0, width, height));
  }
  return picture;
}

bool fnSplitCardSet(const QImage& picture, CardFaces& faces) {
  const char letter = cardSetLetterOfSize(picture.width(), picture.height());
  if (letter == ' ') return false;
  const int width = picture.width() / kColumns, height = picture.height() / kRows;
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  for (int index = 0; index < kCardSetFaces; ++index)
    faces[static_cast<size_t>(index)] = rgb.copy(fnCardSetCell(index, width, height));
  return true;
}

void fnFaceBorderDefaults(char letter, int index, int& width, int& height) {
  width = height = 4;
  const int suit = index / 13, rank = index % 13 + 1;
  for (const BorderDefaults& row : kBorders) {
    if (row.letter != letter) continue;
    const bool face = rank > 10;
    width = face ? row.faceWidth : row.numberWidth;
    height = face ? row.faceHeight : row.numberHeight;
    if (letter == 'B' && !face && suit == 1) {
      width = 13;
      height = 7;
    }
  }
}

QImage fnMakeEditedCard(const QImage& picture, QPoint frame, QSize card, int borderWidth, int borderHeight,
                        const QImage& border, QColor corner) {
  QImage result(card, QImage::Format_RGB32);
  result.fill(Qt::white);
  QPainter painter(&result);
  if (!border.isNull() && (borderWidth > 0 || borderHeight > 0))
    painter.drawImage(QRect(QPoint(0, 0), card), border.convertToFormat(QImage::Format_RGB32));
  const QRect inside(borderWidth, borderHeight, card.width() - 2 * borderWidth, card.height() - 2 * borderHeight);
  if (inside.isValid()) {
    painter.fillRect(inside, Qt::white);
    if (!picture.isNull())
      painter.drawImage(inside.topLeft(), picture,
                        QRect(frame.x() + borderWidth, frame.y() + borderHeight, inside.width(), inside.height()));
  }
  painter.end();
  fnPaintCardCorners(result, corner);
  return result;
}

void fnPaintCardCorners(QImage& card, QColor corner) {
  const int w = card.width() - 1, h = card.height() - 1;
  const QRgb colour = corner.rgb();
  for (const QPoint& at : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
    if (!card.valid(at)) continue;
    card.setPixel(at, colour);
    if (card.width() < 50) continue;
    const int dx = at.x() == 0 ? 1 : -1, dy = at.y() == 0 ? 1 : -1;
    card.setPixel(at.x() + dx, at.y(), colour);
    card.setPixel(at.x(), at.y() + dy, colour);
  }
}

bool fnCustomNameValid(std::string_view name, std::string& problem) {
  if (name.empty() || name.find_first_not_of(' ') == std::string_view::npos) {
    problem = "The name is empty.";
    return false;
  }
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
      problem = "A name cannot hold any of the characters \\ / : * ? \" < > |";
      return false;
    }
  }
  if (name == "." || name == ".." || name.back() == ' ' || name.back() == '.') {
    problem = "A name cannot end with a blank or a dot.";
    return false;
  }
  return true;
}

bool fnSaveCustomCardSet(std::string_view name, const QImage& picture, std::string& error) {
  if (cardSetLetterOfSize(picture.width(), picture.height()) == ' ') {
    error = "The picture is not of a card-set size (" + std::to_string(picture.width()) + " x " +
            std::to_string(picture.height()) + ").";
    return false;
  }
  return saveInFolder(name, model::kCustomCardSetsFolder, ".crs", picture, error);
}

bool fnSaveCustomDeck(std::string_view name, const QImage& back, std::string& error) {
  if (cardSetLetterOfSize(back.width() * kColumns, back.height() * kRows) == ' ') {
    error = "The picture is not of a card size (" + std::to_string(back.width()) + " x " +
            std::to_string(back.height()) + ").";
    return false;
  }
  return saveInFolder(name, model::kCustomDecksFolder, ".bmp", back, error);
}

QImage fnLoadCustomDeck(std::string_view name) {
  QImage picture;
  const std::string path = fnCustomDeckFile(name);
  if (!model::fnLoadBmpFile(picture, path)) return {};
  return picture;
}

}  // namespace table
