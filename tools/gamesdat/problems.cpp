#include "tools/gamesdat/problems.h"

namespace tools::gamesdat {

std::string Problem::text() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  out += ": ";
  if (!key.empty()) out += key + ": ";
  return out + message;
}

void Problems::add(std::string file, int line, std::string key, std::string message) {
  list_.push_back({std::move(file), line, std::move(key), std::move(message)});
}

std::string Problems::text() const {
  std::string out;
  for (const Problem& problem : list_) out += problem.text() + "\n";
  return out;
}

}  // namespace tools::gamesdat
