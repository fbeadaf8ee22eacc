#pragma once
// The committed winning lines of tests/tools/play/wins, read into moves: one file per won deal,
// "number <deal>" and a move a line ('#' starts a comment).
#include <QFile>
#include <QString>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "support/play_run.h"

namespace testsupport {

inline QString committedWinsFolder() { return QString(KAVELUND_TEST_SOURCE_DIR) + "/tests/tools/play/wins"; }

// A line's deal number and its moves, or what kept the file from being read (the moves before a
// move that does not parse are kept).
struct CommittedWin {
  std::string number;
  std::vector<engine::PlayMove> moves;
  std::string error;
};

inline CommittedWin readCommittedWin(const QString& fileName) {
  CommittedWin win;
  QFile file(committedWinsFolder() + "/" + fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    win.error = "cannot open " + fileName.toStdString();
    return win;
  }
  for (const std::string& text : lines(file.readAll().toStdString())) {
    if (text.empty() || text[0] == '#') continue;
    if (text.starts_with("number ")) {
      win.number = text.substr(7);
      continue;
    }
    engine::PlayMove move;
    if (!engine::parseMove(text, move, win.error)) return win;
    win.moves.push_back(move);
  }
  return win;
}

}  // namespace testsupport
