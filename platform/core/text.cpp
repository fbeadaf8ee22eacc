#include "platform/core/text.h"

namespace platform {

std::string toBytes(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t code = ch.unicode();
    out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
  }
  return out;
}

QString fromBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool fitsLatin1(const QString& text) {
  for (QChar ch : text)
    if (ch.unicode() > 0xFF) return false;
  return true;
}

std::string crToNewline(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

QString displayText(std::string_view bytes) { return fromBytes(crToNewline(bytes)); }

}  // namespace platform
