#include "tools/gamesdat/definition_file.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

namespace tools::gamesdat {
namespace {

constexpr std::array<std::string_view, 14> kRuleSections{
    "stock", "waste", "waste2", "foundations", "tableau", "reserves", "deck",
    "deal",  "play",  "score",  "grid",        "info",    "wizard",   "raw"};

// The groups whose piles are placed by a layout code ("layout = 2/001").
constexpr std::array<std::string_view, 5> kLayoutSections{"stock", "foundations", "tableau",
                                                          "reserves", "waste2"};

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// A "#" at the start of a line or after a blank begins a comment.
std::string_view withoutComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

std::string stemOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.size() > 5 && name.substr(name.size() - 5) == ".game") name.remove_suffix(5);
  return std::string(name);
}

bool isOneOf(std::string_view text, std::span<const std::string_view> list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

bool isRuleSection(std::string_view section) { return isOneOf(section, kRuleSections); }

DefinitionFile parseDefinitionFile(std::string path, std::string_view text, Problems& problems) {
  DefinitionFile file;
  file.path = std::move(path);
  file.stem = stemOf(file.path);

  std::string section;
  std::set<std::string> seen;
  std::vector<std::string> rulesLines;
  int lineNumber = 0;

  auto add = [&](std::vector<Assignment>& into, std::string key, std::string value, int line) {
    if (!seen.insert(key).second) {
      problems.add(file.path, line, key, "given twice");
      return;
    }
    into.push_back({std::move(key), std::move(value), line});
  };

  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    // A section header is a "[" at the very start of a line.
    if (!raw.empty() && raw.front() == '[') {
      std::string_view header = trim(withoutComment(raw));
      if (header.size() < 3 || header.back() != ']') {
        problems.add(file.path, lineNumber, "", "a section header must read [name]");
        section = "?";
        continue;
      }
      section = std::string(header.substr(1, header.size() - 2));
      if (section != "game" && section != "texts" && section != "rules" && !isRuleSection(section)) {
        problems.add(file.path, lineNumber, "", "unknown section [" + section + "]");
        section = "?";
        continue;
      }
      if (!seen.insert("[" + section + "]").second)
        problems.add(file.path, lineNumber, "", "section [" + section + "] given twice");
      if (section == "rules") file.rulesLine = lineNumber;
      continue;
    }
    if (section == "rules") {
      rulesLines.emplace_back(raw);
      continue;
    }
    std::string_view line = trim(withoutComment(raw));
    if (line.empty()) continue;
    if (section.empty()) {
      problems.add(file.path, lineNumber, "", "text before the first section");
      continue;
    }
    if (section == "?") continue;  // already reported
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problems.add(file.path, lineNumber, "", "expected \"key = value\"");
      continue;
    }
    const std::string key(trim(line.substr(0, equals)));
    const std::string value(trim(line.substr(equals + 1)));
    if (key.empty()) {
      problems.add(file.path, lineNumber, "", "a key is missing before \"=\"");
      continue;
    }
    const std::string fullKey = section + "." + key;
    if (section == "game") {
      add(file.game, fullKey, value, lineNumber);
    } else if (section == "texts") {
      add(file.texts, fullKey, value, lineNumber);
    } else if (key == "layout" && isOneOf(section, kLayoutSections)) {
      // "row/arrangement", for example "2/001": the two rules of the group's layout code.
      const size_t slash = value.find('/');
      if (slash == std::string::npos) {
        problems.add(file.path, lineNumber, fullKey, "expected row/arrangement, e.g. 2/001");
        continue;
      }
      add(file.rules, section + ".row", std::string(trim(std::string_view(value).substr(0, slash))),
          lineNumber);
      add(file.rules, section + ".arrangement",
          std::string(trim(std::string_view(value).substr(slash + 1))), lineNumber);
    } else {
      add(file.rules, fullKey, value, lineNumber);
    }
  }

  // The rules page keeps its own line breaks; only the blank lines around it go.
  while (!rulesLines.empty() && trim(rulesLines.back()).empty()) rulesLines.pop_back();
  size_t first = 0;
  while (first < rulesLines.size() && trim(rulesLines[first]).empty()) ++first;
  for (size_t i = first; i < rulesLines.size(); ++i) {
    if (i > first) file.rulesText += '\n';
    file.rulesText += std::string(trim(rulesLines[i]));
  }
  return file;
}

}  // namespace tools::gamesdat
