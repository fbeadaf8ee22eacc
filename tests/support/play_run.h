#pragma once
// Runs kavelund-play's command line in the test process and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "tools/play/play_commands.h"

namespace testsupport {

struct PlayRun {
  int code;
  std::string out;
  std::string err;
};

inline PlayRun play(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = tools::play::runPlay(args, out, err);
  return {code, out.str(), err.str()};
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

}  // namespace testsupport
