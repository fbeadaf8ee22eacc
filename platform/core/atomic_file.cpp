#include "platform/core/atomic_file.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { cancel(); }

bool AtomicFile::open() {
  file_ = std::make_unique<QSaveFile>(q(path_));
  // Without direct-write fallback a folder we may not create files in fails here instead of
  // truncating the old file in place.
  file_->setDirectWriteFallback(false);
  failed_ = !file_->open(QIODevice::WriteOnly);
  return !failed_;
}

bool AtomicFile::write(std::string_view bytes) {
  if (!file_ || failed_) return false;
  if (file_->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    failed_ = true;
  return !failed_;
}

bool AtomicFile::commit() {
  if (!file_) return false;
  if (failed_) {
    cancel();
    return false;
  }
  // A small write still sits in the file's buffer. QSaveFile's commit ignores a failing final
  // flush (a full disk) and would rename a cut-off file over the old one, so flush first.
  if (!file_->flush()) {
    cancel();
    return false;
  }
  const bool ok = file_->commit();
  file_.reset();
  return ok;
}

void AtomicFile::cancel() {
  if (file_) {
    file_->cancelWriting();
    file_.reset();  // QSaveFile removes its temporary file
  }
}

bool writeFileAtomically(std::string_view path, std::string_view bytes) {
  AtomicFile file{std::string(path)};
  return file.open() && file.write(bytes) && file.commit();
}

std::optional<std::string> readAllBytes(std::string_view path) {
  QFile file(q(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return data.toStdString();
}

}  // namespace platform
