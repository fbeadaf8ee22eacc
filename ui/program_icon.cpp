#include "ui/program_icon.h"

#include <QFileInfo>

#include "platform/core/paths.h"

namespace ui {

QIcon programIcon() {
  QIcon icon;
  const QString root = QString::fromLocal8Bit(platform::programFolder()) + "../icons/hicolor/";
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString file = root + QString("%1x%1/apps/").arg(size) + kProgramIconName + ".png";
    if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon;
}

}  // namespace ui
