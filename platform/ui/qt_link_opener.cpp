#include "platform/ui/qt_link_opener.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

#include "platform/core/text.h"

namespace platform {

bool QtLinkOpener::open(std::string_view link) {
  const QString text = fromBytes(link);
  if (text.isEmpty()) return false;
  // A scheme has two letters or more, so "C:/..." stays a path.
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
  const QUrl url = scheme.match(text).hasMatch() ? QUrl(text, QUrl::TolerantMode) : QUrl::fromLocalFile(text);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace platform
