#include "tools/gamesfile/games_file_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>

#include "model/scramblers.h"
#include "platform/core/atomic_file.h"

namespace tools {
namespace {

constexpr const char* kLineEnd = "\r\n";

bool isPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

std::string padRight(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string zeroPad(int value, size_t width) {
  std::string digits = std::to_string(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

std::string describe(const CatalogueGame& game) {
  return "game " + std::to_string(game.id) + " (\"" + game.name + "\")";
}

std::string checkGame(const CatalogueGame& game) {
  if (game.id < 0 || game.id > 999) return describe(game) + ": the id must be 0..999";
  if (game.type < 0 || game.type > 999) return describe(game) + ": the type must be 0..999";
  if (game.name.empty() || game.name.size() > model::kCatalogueNameWidth)
    return describe(game) + ": the name must have 1 to 50 characters";
  if (!isPrintableAscii(game.name)) return describe(game) + ": the name may hold only printable ASCII characters";
  if (game.name.front() == ' ' || game.name.back() == ' ')
    return describe(game) + ": the name may not begin or end with a blank";
  if (game.rules[0] != 0) return describe(game) + ": rule 0 has no line in the file and must be 0";
  for (int index = 1; index < model::kRuleCount; ++index)
    if (game.rules[index] < INT16_MIN || game.rules[index] > INT16_MAX)
      return describe(game) + ": rule " + std::to_string(index) + " does not fit 16 bits";
  return {};
}

std::string checkList(const char* section, const std::vector<int>& ids, const std::set<int>& known) {
  for (int id : ids)
    if (!known.count(id))
      return std::string(section) + " names game " + std::to_string(id) + ", which the catalogue lacks";
  return {};
}

void appendLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

void appendList(std::string& out, std::string_view header, const std::vector<int>& ids) {
  appendLine(out, header);
  for (int id : ids) appendLine(out, model::fnShift48(padRight(std::to_string(id), 4)));
}

BuiltFile failed(std::string why) { return {{}, std::move(why)}; }

bool writeBuilt(const std::string& path, const BuiltFile& built, std::string& error) {
  if (!built.ok()) {
    error = built.error;
    return false;
  }
  if (!platform::writeFileAtomically(path, built.bytes)) {
    error = "cannot write " + path;
    return false;
  }
  error.clear();
  return true;
}

}  // namespace

std::string catalogueLine(const CatalogueGame& game) {
  std::string line = padRight(std::to_string(game.type), model::kCatalogueTypeWidth);
  line += ' ';
  line += zeroPad(game.id, model::kCatalogueIdWidth);
  line += game.skipped ? model::kCatalogueSkipMark : ' ';
  line += game.needsWideScreen ? '1' : ' ';
  line += game.newGame ? '1' : ' ';
  line += padRight(game.name, model::kCatalogueNameWidth);
  return line;
}

std::string ruleField(int value) { return padRight(std::to_string(value), model::kRuleFieldWidth); }

BuiltFile buildGamesDat(const GamesDat& data) {
  std::set<int> ids;
  std::set<std::string> names;
  std::vector<const CatalogueGame*> columns;  // the games with a rule column, in catalogue order
  for (const CatalogueGame& game : data.games) {
    if (std::string why = checkGame(game); !why.empty()) return failed(why);
    if (game.skipped) continue;
    if (!ids.insert(game.id).second) return failed(describe(game) + ": the id is used twice");
    if (!names.insert(lowerAscii(game.name)).second) return failed(describe(game) + ": the name is used twice");
    columns.push_back(&game);
  }
  for (const auto& [section, list] : {std::pair{model::kSelectedGamesSection, &data.selectedGames},
                                      std::pair{model::kChildrenGamesSection, &data.childrenGames},
                                      std::pair{model::kOriginalGamesSection, &data.originalGames}})
    if (std::string why = checkList(section.data(), *list, ids); !why.empty()) return failed(why);
  for (int index = 1; index < model::kRuleCount; ++index) {
    const std::string& label = data.ruleLabels[index];
    if (label.size() > model::kRuleLabelWidth || !isPrintableAscii(label))
      return failed("the label of rule " + std::to_string(index) + " must be up to 11 printable characters");
  }

  std::string out;
  appendLine(out, model::kCatalogueSection);
  for (const CatalogueGame& game : data.games) appendLine(out, model::fnShift48(catalogueLine(game)));

  appendLine(out, model::kRuleMatrixSection);
  for (int index = 1; index < model::kRuleCount; ++index) {
    std::string line = zeroPad(index, model::kRuleIndexWidth) + ' ';
    line += model::fnShift48(padRight(data.ruleLabels[index], model::kRuleLabelWidth));
    for (const CatalogueGame* game : columns) line += model::fnShift48(ruleField(game->rules[index]) + ' ');
    appendLine(out, line);
  }

  appendList(out, model::kSelectedGamesSection, data.selectedGames);
  appendList(out, model::kChildrenGamesSection, data.childrenGames);
  appendList(out, model::kOriginalGamesSection, data.originalGames);
  return {out, {}};
}

BuiltFile buildGameTexts(const std::vector<GameTextLine>& lines) {
  std::vector<int> gameOrder;
  std::map<int, std::vector<const GameTextLine*>> byGame;
  for (const GameTextLine& line : lines) {
    const std::string where = "game text " + std::to_string(line.gameId) + " \"" + line.key + "\"";
    if (line.gameId < 0 || line.gameId > 9999) return failed(where + ": the game id must be 0..9999");
    if (line.key.empty() || !isPrintableAscii(line.key) || line.key.find('=') != std::string::npos)
      return failed(where + ": the key must be printable ASCII without \"=\"");
    // Bytes below 32 could scramble into a line break.
    if (std::any_of(line.value.begin(), line.value.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
      return failed(where + ": the value holds a control character");
    auto& group = byGame[line.gameId];
    if (group.empty()) gameOrder.push_back(line.gameId);
    group.push_back(&line);
  }

  std::string out;
  for (int id : gameOrder) {
    std::vector<std::string> prefixes;  // scrambled key + "=" of each line
    for (const GameTextLine* line : byGame[id]) {
      std::string prefix = model::fnScrambleWithKey(zeroPad(id, model::kGameTextsIdWidth) + line->key,
                                                    model::kGameTextsKey) + "=";
      // A lookup takes the first line that begins with the scrambled key and "=": no line may
      // shadow another's key.
      for (const std::string& earlier : prefixes)
        if (prefix.starts_with(earlier) || earlier.starts_with(prefix))
          return failed("game text " + std::to_string(id) + " \"" + line->key + "\": the key is ambiguous");
      prefixes.push_back(prefix);
      appendLine(out, prefix + model::fnScrambleWithKey(line->value, model::kGameTextsKey));
    }
  }
  return {out, {}};
}

bool writeGamesDat(const std::string& path, const GamesDat& data, std::string& error) {
  return writeBuilt(path, buildGamesDat(data), error);
}

bool writeGameTexts(const std::string& path, const std::vector<GameTextLine>& lines, std::string& error) {
  return writeBuilt(path, buildGameTexts(lines), error);
}

}  // namespace tools
