#include "model/links.h"

#include <QByteArray>
#include <string>

#include "model/message_boxes.h"
#include "platform/core/link_opener.h"
#include "platform/core/notifier.h"

namespace model {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         QByteArray::fromRawData(text.data(), qsizetype(prefix.size()))
                 .compare(QByteArray::fromRawData(prefix.data(), qsizetype(prefix.size())), Qt::CaseInsensitive) == 0;
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && startsWithNoCase(a, b); }

}  // namespace

int fnShellOpen(std::string_view file, std::string_view, std::string_view, int) {
  platform::BusyCursor busy;
  return platform::linkOpener().open(file) ? kShellOpened : kShellFailed;
}

bool fnOpenLink(std::string_view kind, std::string_view text) {
  std::string link;
  if (equalsNoCase(kind, "EMAIL")) {
    link = "mailto:" + std::string(text);
  } else if (equalsNoCase(kind, "HTTP")) {
    const bool hasScheme = startsWithNoCase(text, "http://") || startsWithNoCase(text, "https://");
    link = hasScheme ? std::string(text) : "http://" + std::string(text);
  } else {
    fnShowMessage("Error in parameters");
    return false;
  }
  constexpr int kShowNoActivate = 4;
  return fnShellOpen(link, "", "", kShowNoActivate) > 32;
}

bool fnIsWindowsXP() { return true; }

bool fnIsWindows95() { return false; }

}  // namespace model
