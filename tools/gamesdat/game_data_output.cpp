/*
 * Converts resolved games into the catalogue, the text lines and the help pages, and brings a
 * folder up to date with them. The two data files are written first, then the rules pages, then
 * the contents page, and stale rules pages are removed last. The names collected while writing
 * pages decide which old ones may go. A failed write ends the call at once and does not undo the
 * files already written.
 */
#include "tools/gamesdat/game_data_output.h"

#include <filesystem>
#include <regex>
#include <set>

#include "model/game_data_format.h"
#include "platform/core/atomic_file.h"
#include "platform/core/paths.h"
#include "tools/gamesdat/rules_page.h"

namespace tools::gamesdat {

GamesDat gamesDatOf(const std::vector<GameDefinition>& games) {
  GamesDat data;
  for (const GameDefinition& game : games) {
    CatalogueGame entry;
    entry.type = game.type;
    entry.id = game.id;
    entry.name = game.name;
    entry.needsWideScreen = game.wide;
    entry.newGame = game.isNew;
    entry.rules = game.rules;
    entry.rules[0] = 0;  // index 0 has no line
    data.games.push_back(entry);
    if (game.selected) data.selectedGames.push_back(game.id);
    if (game.children) data.childrenGames.push_back(game.id);
    if (game.original) data.originalGames.push_back(game.id);
  }
  // A row label helps whoever reads the file by hand; it must fit 11 characters.
  for (int index = 1; index < model::kRuleCount; ++index) {
    std::string label = model::ruleLabel(index);
    // A label that is too long gives way to the bare index instead of being cut, so the row can
    // still be identified.
    if (label.size() > model::kRuleLabelWidth) label = std::to_string(index);
    data.ruleLabels[index] = label;
  }
  return data;
}

std::vector<GameTextLine> gameTextsOf(const std::vector<GameDefinition>& games) {
  std::vector<GameTextLine> lines;
  for (const GameDefinition& game : games)
    for (const PileText& text : game.texts) lines.push_back({game.id, text.key, text.value});
  return lines;
}

bool writeGameData(const std::vector<GameDefinition>& games, const std::string& folder, std::string& error) {
  const std::string helpFolder = platform::joinPath(folder, "help");
  if (!platform::makePath(helpFolder)) {
    error = "cannot create " + helpFolder;
    return false;
  }
  if (!writeGamesDat(platform::joinPath(folder, model::kGamesDataFileName), gamesDatOf(games), error)) return false;
  if (!writeGameTexts(platform::joinPath(folder, model::kGameTextsFileName), gameTextsOf(games), error))
    return false;

  std::set<std::string> pages;
  for (const GameDefinition& game : games) {
    const std::string name = std::to_string(rulesTopicOf(game.id)) + ".html";
    pages.insert(name);
    // readAllBytes gives an optional, and an empty one never equals a string, so a page that
    // cannot be read counts as changed and is written.
    const std::string path = platform::joinPath(helpFolder, name);
    // An unchanged page is left alone, so that its time stamp stays.
    if (platform::readAllBytes(path) == rulesPageHtml(game)) continue;
    if (!platform::writeFileAtomically(path, rulesPageHtml(game))) {
      error = "cannot write " + path;
      return false;
    }
  }
  const std::string contents = platform::joinPath(helpFolder, std::to_string(kContentsTopic) + ".html");
  if (platform::readAllBytes(contents) != contentsPageHtml(games) &&
      !platform::writeFileAtomically(contents, contentsPageHtml(games))) {
    error = "cannot write " + contents;
    return false;
  }
  // Only the rules topics are ours in the help folder; the program's other pages stay.
  static const std::regex rulesTopic("3[0-9]{3}\\.html");
  std::error_code ignored;
  // Clearing up is best effort: a page that cannot be removed sets no error and the result is
  // still true. Id 12 has page 3012.html, which goes once no game has that id.
  for (const auto& entry : std::filesystem::directory_iterator(helpFolder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, rulesTopic) && !pages.count(name)) std::filesystem::remove(entry.path(), ignored);
  }
  return true;
}

}  // namespace tools::gamesdat
