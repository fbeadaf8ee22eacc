#include "support/canvas_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/resource_library.h"
#include "table/canvas.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"

namespace testsupport {
namespace {

void copyInto(const std::string& from, const std::string& to) {
  QDir().mkpath(QFileInfo(QString::fromStdString(to)).path());
  QFile::remove(QString::fromStdString(to));
  QFile::copy(QString::fromStdString(from), QString::fromStdString(to));
}

}  // namespace

CanvasTest::CanvasTest() {
  const std::string fixtures = KAVELUND_CANVAS_FIXTURES;
  copyInto(fixtures + "/SOL.RGF", programFile("SOL.RGF"));
  for (const char* addOn : {"soladd", "c01", "d01", "b01"})
    copyInto(fixtures + "/plus/" + addOn + ".rgf", programFile(std::string("plus/") + addOn + ".rgf"));
  writeProgramFile("plus/c01.dat",
                   "[Normal size]\r\nB_TEST_SET=Test set\r\nB_CHILDREN=Children's Card Set\r\n"
                   "B_BROKEN=Broken set\r\nB_MISSING=Missing set\r\n");
  writeProgramFile("plus/d01.dat", "[Card game decks]\r\nD_TEST=Test back\r\nD_MISSING=Missing back\r\n");
  writeProgramFile("plus/b01.dat", "[Pictures]\r\nBG_TEST=Test background\r\n");
  platform::clearResidentLibraries();
  platform::setPictureLibrary(platform::ResourceLibrary::open(programFile("SOL.RGF")));

  model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
  model::fnSetSetting(model::Setting::CardSize, 1, "B");
  model::fnSetSetting(model::Setting::CardSet, 3, "001");
  model::fnSetSetting(model::Setting::BackCard, 3, "011");
  for (int position : {256, 257, 258, 259, 246, 260}) model::fnSetSetting(position, 1, "N");
  table::resetCardMetrics();
  table::resetCardPictures();
  table::WindowSurface().resize(400, 300);
  table::TableBitmap().resize(430, 400);
  table::BackgroundBitmap().resize(430, 400);
}

CanvasTest::~CanvasTest() {
  platform::setPictureLibrary(nullptr);
  platform::clearResidentLibraries();
  table::resetCardMetrics();
  table::resetCardPictures();
  table::WindowSurface().setRepaintHandler(nullptr);
  for (table::Surface* s : {&table::WindowSurface(), &table::TableBitmap(), &table::BackgroundBitmap()}) s->clear();
}

QImage CanvasTest::cardSetPicture(int width, int height, int set) {
  QImage image(5 * width, 12 * height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int suit = 0; suit < 4; ++suit)
    for (int k = 0; k < 13; ++k)
      painter.fillRect((k % 5) * width, (3 * suit + k / 5) * height, width, height,
                       QColor::fromRgb(cardColour(set, suit, k + 1)));
  return image;
}

std::string CanvasTest::writeDataBmp(const std::string& relativePath, const QImage& image) const {
  const std::string path = dataFile(relativePath);
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
  image.save(QString::fromStdString(path), "BMP");
  return path;
}

void CanvasTest::removeProgramFile(const std::string& name) const {
  QFile::remove(QString::fromStdString(programFile(name)));
}

std::string CanvasTest::preference(const std::string& key) const {
  return model::PreferencesFile().readString("Preference", key, "<missing>");
}

void CanvasTest::setPreference(const std::string& key, const std::string& value) const {
  model::PreferencesFile().writeString("Preference", key, value);
}

void CanvasTest::savePicture(const QImage& image, const std::string& name) {
  const QString folder = QStringLiteral(KAVELUND_TEST_BUILD_DIR) + "/test-output";
  QDir().mkpath(folder);
  image.save(folder + "/" + QString::fromStdString(name) + ".png");
}

}  // namespace testsupport
