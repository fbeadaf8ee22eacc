#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

FolderRoots& roots() {
  static FolderRoots r;
  return r;
}

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string s(const QString& q) { return q.toUtf8().toStdString(); }

std::string standardFolder(QStandardPaths::StandardLocation where, const char* fallback) {
  QString path = QStandardPaths::writableLocation(where);
  if (path.isEmpty()) path = QDir::homePath() + "/" + fallback;
  return withTrailingSlash(s(path));
}

}  // namespace

std::string joinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string out = withTrailingSlash(folder);
  out += name;
  return out;
}

std::string withTrailingSlash(std::string_view folder) {
  std::string out(folder);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  if (out != "/") out.push_back('/');
  return out;
}

std::string programFolder() {
  if (!roots().program.empty()) return withTrailingSlash(roots().program);
  const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QDir::currentPath();
  for (const char* marker : {"GAMES.DAT", "SOL.RGF"})
    if (resolveCaseInsensitive(s(exeDir), marker)) return withTrailingSlash(s(exeDir));
  const QString shared = QDir::cleanPath(exeDir + "/../share/kavelund");
  if (QFileInfo(shared).isDir()) return withTrailingSlash(s(shared));
  return withTrailingSlash(s(exeDir));
}

std::string configFolder() {
  if (!roots().config.empty()) return withTrailingSlash(roots().config);
  return joinPath(standardFolder(QStandardPaths::GenericConfigLocation, ".config"), "Kavelund/");
}

std::string appDataFolder() {
  if (!roots().appData.empty()) return withTrailingSlash(roots().appData);
  return standardFolder(QStandardPaths::GenericDataLocation, ".local/share");
}

std::string documentsFolder() {
  if (!roots().documents.empty()) return withTrailingSlash(roots().documents);
  return standardFolder(QStandardPaths::DocumentsLocation, "Documents");
}

std::string tempFolder() {
  if (!roots().temp.empty()) return withTrailingSlash(roots().temp);
  return withTrailingSlash(s(QDir::tempPath()));
}

void setFolderRootsForTesting(const FolderRoots& r) { roots() = r; }

void setProgramFolder(std::string_view folder) { roots().program = std::string(folder); }

std::optional<std::string> resolveCaseInsensitive(std::string_view folder, std::string_view name) {
  const std::string exact = joinPath(folder, name);
  if (QFileInfo::exists(q(exact))) return exact;
  const QDir dir(q(folder));
  if (!dir.exists()) return std::nullopt;
  const QString wanted = q(name);
  for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return joinPath(folder, s(entry));
  return std::nullopt;
}

std::string findFile(std::string_view folder, std::string_view name) {
  return resolveCaseInsensitive(folder, name).value_or(joinPath(folder, name));
}

bool fileExists(std::string_view path) {
  const QFileInfo info(q(path));
  return info.exists() && info.isFile();
}

bool isDirectory(std::string_view path) { return QFileInfo(q(path)).isDir(); }

bool makePath(std::string_view folder) { return QDir().mkpath(q(folder)); }

bool removeFile(std::string_view path) { return QFile::remove(q(path)); }

long long fileSize(std::string_view path) {
  const QFileInfo info(q(path));
  return info.exists() && info.isFile() ? info.size() : -1;
}

}  // namespace platform
