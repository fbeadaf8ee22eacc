#pragma once
// The rich-text files of the players' notes: a small subset of RTF (bold, italic, underline,
// paragraphs, 8-bit characters as \'hh and every other character as \uN) read into and written
// from a QTextDocument. Unknown control words and destinations are skipped, so files written by
// other editors load as their plain text with these three styles.
#include <QByteArray>

class QTextDocument;

namespace platform {

// The document as RTF text (7-bit bytes).
QByteArray fnDocumentToRtf(const QTextDocument& document);
// Replaces the document's contents with the RTF text; false (and the bytes as plain Latin-1 text)
// when they are not RTF at all.
bool fnRtfToDocument(const QByteArray& rtf, QTextDocument& document);

}  // namespace platform
