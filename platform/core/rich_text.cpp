#include "platform/core/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cctype>
#include <vector>

namespace platform {
namespace {

struct Style {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool skip = false;  // inside a destination whose text is not shown
  int unicodeSkip = 1;
};

void appendChar(QByteArray& out, char16_t c) {
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c == '\t') {
    out += "\\tab ";
  } else if (c >= 32 && c < 128) {
    out += static_cast<char>(c);
  } else if (c >= 160 && c < 256) {
    out += "\\'" + QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
  } else if (c >= 128) {
    // RTF's \u takes a signed 16-bit number; the '?' stands in for readers without Unicode.
    out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(c))) + '?';
  }
}

QTextCharFormat formatOf(const Style& style) {
  QTextCharFormat format;
  format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style.italic);
  format.setFontUnderline(style.underline);
  return format;
}

// Destinations whose contents are tables or hidden text, never the note.
bool isSkippedDestination(const QByteArray& word) {
  static const char* const kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                         "listtable", "listoverridetable", "generator"};
  for (const char* skipped : kSkipped)
    if (word == skipped) return true;
  return false;
}

}  // namespace

QByteArray fnDocumentToRtf(const QTextDocument& document) {
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}\\f0\\fs16 ";
  bool bold = false, italic = false, underline = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) out += "\\par\r\n";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const bool b = format.fontWeight() >= QFont::Bold, i = format.fontItalic(), u = format.fontUnderline();
      if (b != bold) out += b ? "\\b " : "\\b0 ";
      if (i != italic) out += i ? "\\i " : "\\i0 ";
      if (u != underline) out += u ? "\\ul " : "\\ulnone ";
      bold = b, italic = i, underline = u;
      const QString text = fragment.text();
      for (const QChar c : text) appendChar(out, c.unicode());
    }
  }
  out += "\\par\r\n}";
  return out;
}

bool fnRtfToDocument(const QByteArray& rtf, QTextDocument& document) {
  document.clear();
  QTextCursor cursor(&document);
  if (!rtf.startsWith("{\\rtf")) {
    cursor.insertText(QString::fromLatin1(rtf));
    return false;
  }
  std::vector<Style> stack{Style{}};
  int pendingSkip = 0;  // characters standing in for the last \uN
  QChar highSurrogate;  // the first half of a character written as two \u words
  auto insert = [&](const QString& text) {
    Style& style = stack.back();
    if (style.skip) return;
    if (pendingSkip > 0) {
      --pendingSkip;
      return;
    }
    cursor.insertText(text, formatOf(style));
  };
  auto newParagraph = [&] {
    if (stack.back().skip) return;
    cursor.insertBlock();
  };
  const int n = static_cast<int>(rtf.size());
  for (int k = 0; k < n; ++k) {
    const char c = rtf[k];
    if (c == '{') {
      stack.push_back(stack.back());
      pendingSkip = 0;
    } else if (c == '}') {
      if (stack.size() > 1) stack.pop_back();
      pendingSkip = 0;
    } else if (c == '\r' || c == '\n') {
      continue;
    } else if (c != '\\') {
      insert(QString(QChar(static_cast<unsigned char>(c))));
    } else if (k + 1 < n) {
      const char next = rtf[k + 1];
      if (next == '\\' || next == '{' || next == '}') {
        insert(QString(QChar(next)));
        ++k;
      } else if (next == '\'') {
        const bool ok = k + 3 < n;
        const int value = ok ? rtf.mid(k + 2, 2).toInt(nullptr, 16) : 0;
        if (ok) insert(QString(QChar(value)));
        k += 3;
      } else if (next == '*') {
        stack.back().skip = true;
        ++k;
      } else if (!std::isalpha(static_cast<unsigned char>(next))) {
        ++k;  // a control symbol we do not show (\~, \-, \_ ...)
        if (next == '~') insert(QString(QChar(160)));
      } else {
        int end = k + 1;
        while (end < n && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
        const QByteArray word = rtf.mid(k + 1, end - k - 1);
        int numberEnd = end;
        if (numberEnd < n && rtf[numberEnd] == '-') ++numberEnd;
        while (numberEnd < n && std::isdigit(static_cast<unsigned char>(rtf[numberEnd]))) ++numberEnd;
        const bool hasNumber = numberEnd > end;
        const int number = hasNumber ? rtf.mid(end, numberEnd - end).toInt() : 1;
        k = numberEnd;
        if (k < n && rtf[k] != ' ') --k;  // the delimiter belongs to the text unless it is a blank
        Style& style = stack.back();
        if (word == "b") style.bold = number != 0;
        else if (word == "i") style.italic = number != 0;
        else if (word == "ul") style.underline = number != 0;
        else if (word == "ulnone") style.underline = false;
        else if (word == "plain") style.bold = style.italic = style.underline = false;
        else if (word == "par" || word == "line") newParagraph();
        else if (word == "tab") insert("\t");
        else if (word == "uc") style.unicodeSkip = number;
        else if (word == "u") {
          const QChar unit(static_cast<char16_t>(static_cast<int16_t>(number)));
          if (unit.isHighSurrogate()) {
            highSurrogate = unit;
          } else if (unit.isLowSurrogate() && !highSurrogate.isNull()) {
            insert(QString(highSurrogate) + unit);
            highSurrogate = QChar();
          } else {
            insert(QString(unit));
          }
          pendingSkip = style.unicodeSkip;
        } else if (isSkippedDestination(word)) style.skip = true;
      }
    }
  }
  // The closing \par of a written file ends the last paragraph; it adds no empty line.
  if (document.blockCount() > 1 && document.lastBlock().text().isEmpty()) {
    QTextCursor last(document.lastBlock());
    last.deletePreviousChar();
  }
  return true;
}

}  // namespace platform
