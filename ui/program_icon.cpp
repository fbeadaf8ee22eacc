#include "ui/program_icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <future>
#include <map>
#include <utility>

#include "platform/core/paths.h"

namespace ui {
namespace {

using Pictures = std::map<int, QImage>;

// Every file's picture, read on another core.
std::shared_future<Pictures> readAhead(const std::map<int, QString>& files) {
  return std::async(std::launch::async, [files] {
           Pictures pictures;
           for (const auto& [side, file] : files) pictures.emplace(side, QImage(file));
           return pictures;
         }).share();
}

// The pictures read ahead, until letGoOfProgramIconPictures.
std::shared_future<Pictures>& keptPictures() {
  static std::shared_future<Pictures> kept;
  return kept;
}

// The icon's pictures are read from their files once and kept while the first windows are made
// (about 350 kB): the window system is given every size for each window, and reading the largest
// files again for every window cost more start-up time than the rest of the icon's work. They are
// read on another core from the moment the first icon is made, as the window is made, which first
// asks for them. A window made once they are let go reads the file of each size it asks for.
class IconFilesEngine final : public QIconEngine {
 public:
  explicit IconFilesEngine(std::map<int, QString> files) : files_(std::move(files)) {}

  QIconEngine* clone() const override { return new IconFilesEngine(*this); }
  QString key() const override { return QStringLiteral("IconFilesEngine"); }
  bool isNull() override { return files_.empty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& [side, file] : files_) sizes.append(QSize(side, side));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = fileSideFor(size);
    return side == 0 ? QSize() : QSize(side, side).boundedTo(size);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = fileSideFor(size);
    if (side == 0) return {};
    QImage picture = pictureOfSide(side);
    if (picture.isNull()) return {};
    if (picture.width() > size.width() || picture.height() > size.height())
      picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(picture));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    if (picture.isNull()) return;
    const QSize shown = picture.size().scaled(rect.size(), Qt::KeepAspectRatio);
    painter->drawPixmap(QRect(QPoint(0, 0), shown).translated(rect.center() - QRect(QPoint(0, 0), shown).center()),
                        picture);
  }

 private:
  // The smallest picture at least as large as `size`, else the largest; 0 when there is none.
  int fileSideFor(const QSize& size) const {
    if (files_.empty()) return 0;
    const auto fits = files_.lower_bound(std::max(size.width(), size.height()));
    return fits != files_.end() ? fits->first : files_.rbegin()->first;
  }

  QImage pictureOfSide(int side) const {
    if (const std::shared_future<Pictures>& read = keptPictures(); read.valid()) {
      const Pictures& pictures = read.get();
      if (const auto kept = pictures.find(side); kept != pictures.end()) return kept->second;
    }
    const auto file = files_.find(side);
    return file != files_.end() ? QImage(file->second) : QImage();
  }

  IconFilesEngine(const IconFilesEngine&) = default;

  std::map<int, QString> files_;
};

}  // namespace

QIcon programIcon(int largestSide) {
  std::map<int, QString> files;
  const QString root = QString::fromLocal8Bit(platform::programFolder()) + "../icons/hicolor/";
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString file = root + QString("%1x%1/apps/").arg(size) + kProgramIconName + ".png";
    if (QFileInfo::exists(file)) files.emplace(size, file);
  }
  if (files.empty()) return QIcon();
  // Every size is read ahead, also the ones only the icon given once the first screen shows has.
  if (!keptPictures().valid()) keptPictures() = readAhead(files);
  std::erase_if(files, [largestSide](const auto& file) { return file.first > largestSide; });
  return QIcon(new IconFilesEngine(std::move(files)));
}

void letGoOfProgramIconPictures() { keptPictures() = {}; }

}  // namespace ui
