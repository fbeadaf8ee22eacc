#pragma once
// What is wrong with the game definitions: every message names the file, the line when there is
// one, and the key it is about, so that the build log points straight at the mistake.
#include <string>
#include <vector>

namespace tools::gamesdat {

struct Problem {
  std::string file;     // path of the definition as given to the tool
  int line = 0;         // 1-based; 0 when the problem is about the resolved game, not one line
  std::string key;      // "tableau.dealt", "game.id"; empty when about the whole file
  std::string message;

  // "data/games/003-freecell.game:12: tableau.dealt: ..."
  std::string text() const;
};

class Problems {
 public:
  void add(std::string file, int line, std::string key, std::string message);
  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  const std::vector<Problem>& list() const { return list_; }
  // Every problem's text, one a line.
  std::string text() const;

 private:
  std::vector<Problem> list_;
};

}  // namespace tools::gamesdat
