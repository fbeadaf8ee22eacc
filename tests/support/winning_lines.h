#pragma once
// The committed winning lines of tests/engine/winning_lines: one file per won deal.
#include <QDir>
#include <QFile>
#include <string>
#include <vector>

namespace engine {

struct WinningLine {
  int game = 0;
  std::string number;
  std::string moves;
};

inline std::vector<WinningLine> committedWinningLines() {
  std::vector<WinningLine> lines;
  const QDir folder(QString(KAVELUND_TEST_SOURCE_DIR) + "/tests/engine/winning_lines");
  for (const QString& name : folder.entryList({"*.line"}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString base = name.section('.', 0, 0);
    lines.push_back({base.section('-', 0, 0).toInt(), base.section('-', 1).toStdString(),
                     file.readAll().trimmed().toStdString()});
  }
  return lines;
}

}  // namespace engine
