// The notes' rich-text files: what is written reads back with its styles and every character.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/core/rich_text.h"

namespace {

struct StyledRun {
  QString text;
  bool bold = false, italic = false, underline = false;
  bool operator==(const StyledRun&) const = default;
};

// The document as styled runs, paragraphs separated by a run "\n".
std::vector<StyledRun> runs(const QTextDocument& document) {
  std::vector<StyledRun> out;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) out.push_back({"\n"});
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      out.push_back({it.fragment().text(), f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline()});
    }
  }
  return out;
}

std::ostream& operator<<(std::ostream& os, const StyledRun& r) {
  return os << '"' << r.text.toStdString() << '"' << (r.bold ? " b" : "") << (r.italic ? " i" : "") << (r.underline ? " u" : "");
}

TEST(RichText, StylesParagraphsAndEveryCharacterSurviveARoundTrip) {
  const std::vector<StyledRun> written = {
      {"Plain {braces} \\ back"},
      {"bold", true},
      {" both", true, true},
      {" under", false, false, true},
      {"\n"},
      {"Café, Ærø, ½ — Δέκα, 黒, 🂡"},
  };
  QTextDocument document;
  QTextCursor cursor(&document);
  for (const StyledRun& run : written) {
    if (run.text == "\n") {
      cursor.insertBlock();
      continue;
    }
    QTextCharFormat f;
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    cursor.insertText(run.text, f);
  }
  const QByteArray rtf = platform::fnDocumentToRtf(document);
  for (const char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 128u) << "the file is 7-bit text";
  EXPECT_TRUE(rtf.contains("\\'e9")) << "Latin-1 letters are \\'hh";
  EXPECT_TRUE(rtf.contains("\\u916?")) << "other letters are \\uN";

  QTextDocument back;
  ASSERT_TRUE(platform::fnRtfToDocument(rtf, back));
  EXPECT_EQ(runs(back), written);
  EXPECT_EQ(back.toPlainText(), document.toPlainText());
}

TEST(RichText, AnotherEditorsFileLoadsAsItsText) {
  const QByteArray rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "{\\*\\generator Riched20;}\\viewkind4\\uc1\\pard\\f0\\fs20 One \\b two\\b0\\par\n"
      "\\i three\\i0  \\u8364\\'80 euro\\par\n}";
  QTextDocument document;
  ASSERT_TRUE(platform::fnRtfToDocument(rtf, document));
  EXPECT_EQ(document.toPlainText(), QString::fromUtf8("One two\nthree \u20ac euro"));
  EXPECT_EQ(runs(document)[1], (StyledRun{"two", true}));
}

TEST(RichText, TextThatIsNotRtfIsShownAsItIs) {
  QTextDocument document;
  EXPECT_FALSE(platform::fnRtfToDocument("just a note", document));
  EXPECT_EQ(document.toPlainText(), "just a note");
}

}  // namespace
