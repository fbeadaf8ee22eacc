#include "tools/gamesdat/rules_page.h"

#include <algorithm>
#include <vector>

#include "model/game_catalogue.h"

namespace tools::gamesdat {
namespace {

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

const char* typeName(int type) {
  static const char* const names[] = {
      "Canfield", "Forty Thieves", "FreeCell", "Klondike", "Pairing", "Simple", "Spider",
      "One-Deck", "Two-Deck", "Fan", "Baker's Dozen", "Row", "Puzzle", "Adding", "Memory",
      "Beleaguered Castle", "Queen of Italy", "Yukon", "Mathematical", "Sir Tommy", "Non-Builders",
      "Stripped Deck", "Four Seasons", "Faerie Queen", "Flower Garden", "Sly Fox", "Four-Deck"};
  return type >= 2 && type <= 28 ? names[type - 2] : "";
}

}  // namespace

std::string rulesPageHtml(const GameDefinition& game) {
  std::string out;
  out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"iso-8859-1\">\n";
  out += "<title>" + escaped(game.name) + " rules</title>\n</head>\n<body>\n";
  out += "<h1>" + escaped(game.name) + "</h1>\n";
  const int decks = game.rules[386] / 52;
  out += "<p><i>" + escaped(typeName(game.type)) + " games";
  if (decks == 1) out += " &middot; one deck";
  else if (decks > 1) out += " &middot; " + std::to_string(decks) + " decks";
  out += "</i></p>\n";

  enum class Block { None, Paragraph, List };
  Block block = Block::None;
  auto close = [&] {
    if (block == Block::Paragraph) out += "</p>\n";
    if (block == Block::List) out += "</ul>\n";
    block = Block::None;
  };
  for (const std::string& line : linesOf(game.rulesText)) {
    if (line.empty()) {
      close();
      continue;
    }
    if (line.rfind("- ", 0) == 0) {
      if (block != Block::List) {
        close();
        out += "<ul>\n";
        block = Block::List;
      }
      out += "<li>" + escaped(line.substr(2)) + "</li>\n";
      continue;
    }
    if (block == Block::None && line.back() == ':' && line.size() < 60) {
      out += "<h3>" + escaped(line.substr(0, line.size() - 1)) + "</h3>\n";
      continue;
    }
    if (block == Block::List) close();
    if (block == Block::None) {
      out += "<p>";
      block = Block::Paragraph;
    } else {
      out += "\n";
    }
    out += escaped(line);
  }
  close();
  out += "</body>\n</html>\n";
  return out;
}

std::string contentsPageHtml(const std::vector<GameDefinition>& games) {
  std::vector<const GameDefinition*> byName;
  for (const GameDefinition& game : games) byName.push_back(&game);
  std::stable_sort(byName.begin(), byName.end(), [](const GameDefinition* a, const GameDefinition* b) {
    return model::fnNameLessIgnoringCase(a->name, b->name);
  });
  std::string out;
  out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"iso-8859-1\">\n";
  out += "<title>Contents</title>\n</head>\n<body>\n";
  out += "<h1>Contents</h1>\n";
  out += "<p>The rules of the " + std::to_string(games.size()) +
         " games, by name. F1 shows the rules of the game in play.</p>\n<ul>\n";
  for (const GameDefinition* game : byName)
    out += "<li><a href=\"" + std::to_string(rulesTopicOf(game->id)) + ".html\">" + escaped(game->name) + "</a> <i>(" +
           escaped(typeName(game->type)) + " games)</i></li>\n";
  out += "</ul>\n</body>\n</html>\n";
  return out;
}

}  // namespace tools::gamesdat
