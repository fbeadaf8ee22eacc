#include "platform/ui/program_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace platform {

QFunctionPointer resolveProgramModule(const QString& fileName, const char* entry) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QStringList places{folder + "/" + fileName, folder + "/../lib/kavelund/" + fileName};
  for (const QString& path : places) {
    if (!QFileInfo(path).isFile()) continue;
    QLibrary module(path);
    if (const QFunctionPointer found = module.resolve(entry)) return found;
  }
  return nullptr;
}

}  // namespace platform
