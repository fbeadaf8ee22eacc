#include "tools/play/play_commands.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/deck_order.h"
#include "engine/demo.h"
#include "engine/driver.h"
#include "engine/suggest_search.h"
#include "engine/suggestion.h"
#include "engine/headless.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/rule_table.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "tools/play/command_line.h"
#include "tools/play/preview_commands.h"
#include "tools/play/demo_commands.h"
#include "tools/play/verify_commands.h"

namespace tools::play {
namespace {

constexpr const char* kUsage =
    "usage: kavelund-play deal --game <id|name> --number <1-13 digits>\n"
    "       kavelund-play moves --game <id|name> --number <1-13 digits> [--after \"<move>;<move>...\"]\n"
    "       kavelund-play play --game <id|name> --number <1-13 digits> --moves \"<move>;<move>...\"\n"
    "       a move: <card>[@<pile>]-><pile>[:<place in a row>] (027@Fila03->Dest01), stock,\n"
    "       press:[<card>@]<pile>, rpress:<card>@<pile> (a right press) or cpress:<pile> (a press with Ctrl held)\n"
    "       kavelund-play deck --number <1-13 digits> --cards <52|104|156|208> [--jokers <0-4>] "
    "[--short <0|1|2>]\n"
    "       kavelund-play hint --game <id|name> --number <1-13 digits> [--after \"<move>;<move>...\"]\n"
    "       kavelund-play demo --game <id|name> --number <1-13 digits> [--max-steps <n>]\n"
    "       kavelund-play bench --games <ids|names|all> (--numbers <list|file> | --deals <n>) [--max-steps <n>] "
    "[--csv <file>]\n"
    "       kavelund-play preview --out <file>\n"
    "       kavelund-play solve --game <id|name> --number <1-13 digits> [--max-states <n>] [--seconds <s>]\n"
    "       kavelund-play layout --game <id|name> [--number <1-13 digits>] [--width <w> --height <h>]\n"
    "       kavelund-play --help | -h (also after a command)\n";

int deckCommand(const std::vector<std::string>& args, std::ostream& out) {
  const auto options = readOptions(args, {"number", "cards", "jokers", "short"});
  const std::string number = gameNumber(options);
  if (!options.contains("cards")) throw UsageError{"--cards is missing"};
  engine::DeckDescription deck;
  deck.cards = choice(options, "cards", {52, 104, 156, 208}, 52);
  deck.jokers = choice(options, "jokers", {0, 1, 2, 3, 4}, 0);
  deck.shortDeck = choice(options, "short", {0, 1, 2}, 0);
  engine::DeckOrder order;
  engine::buildDeckOrder(number, deck, order);
  out << engine::deckOrderText(order);
  return kOk;
}

// Loads the catalogue and the rules of the game the options name; the game's id, or nullopt after
// the error lines.
std::optional<int> loadGame(const std::map<std::string, std::string>& options, engine::HeadlessSession& session,
                            std::ostream& err) {
  const std::string game = required(options, "game");
  if (!loadCatalogue(err)) return std::nullopt;
  const std::optional<int> id = findGame(game);
  if (!id) {
    err << "kavelund-play: no game \"" << game << "\" in " << model::fnGamesDataFilePath() << '\n';
    return std::nullopt;
  }
  model::fnSetSetting(model::Setting::GameId, 4, model::fnZeroPad(*id, 4));
  if (!model::fnLoadRuleTable()) {
    reportNotices(session, err);
    err << "kavelund-play: the rules of game " << *id << " cannot be loaded\n";
    return std::nullopt;
  }
  return id;
}

int dealCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = readOptions(args, {"game", "number"});
  required(options, "game");
  const std::string number = gameNumber(options);

  engine::HeadlessSession session;
  if (!loadGame(options, session, err)) return kFailed;
  engine::dealWithCurrentRules(number);
  reportNotices(session, err);
  out << engine::tableText();
  return kOk;
}

std::vector<engine::PlayMove> moveList(const std::map<std::string, std::string>& options, const std::string& name) {
  const auto it = options.find(name);
  std::vector<engine::PlayMove> moves;
  if (it == options.end()) return moves;
  std::string error;
  if (!engine::parseMoveList(it->second, moves, error)) throw UsageError{"--" + name + ": " + error};
  return moves;
}

// Starts the game and makes the moves in order; false after an error line naming the first move
// that changed nothing.
bool startAndPlay(int id, const std::string& number, const std::vector<engine::PlayMove>& moves, std::ostream& err) {
  if (!engine::startHeadlessGame(id, number)) {
    err << "kavelund-play: game " << id << " could not be started\n";
    return false;
  }
  for (size_t k = 0; k < moves.size(); ++k) {
    if (!engine::fnPlayMove(moves[k])) {
      err << "kavelund-play: move " << k + 1 << " \"" << engine::moveText(moves[k]) << "\" changes nothing here\n";
      return false;
    }
  }
  return true;
}

int movesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = readOptions(args, {"game", "number", "after"});
  required(options, "game");
  const std::string number = gameNumber(options);
  const std::vector<engine::PlayMove> after = moveList(options, "after");

  engine::HeadlessSession session;
  PlayTable table;
  const std::optional<int> id = loadGame(options, session, err);
  if (!id || !startAndPlay(*id, number, after, err)) return kFailed;
  for (const engine::PlayMove& move : engine::fnListLegalMoves()) out << engine::moveText(move) << '\n';
  return kOk;
}

int playCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = readOptions(args, {"game", "number", "moves"});
  required(options, "game");
  const std::string number = gameNumber(options);
  required(options, "moves");
  const std::vector<engine::PlayMove> moves = moveList(options, "moves");

  engine::HeadlessSession session;
  PlayTable table;
  const std::optional<int> id = loadGame(options, session, err);
  if (!id || !startAndPlay(*id, number, moves, err)) return kFailed;
  engine::GameStatus status = engine::fnGameStatus();
  // The end of the game clears the won flag; the game's own record says how it ended.
  if (!status.inProgress && session.host().gamesEnded > 0) status.won = session.host().lastGameWon;
  out << engine::statusText(status) << '\n' << engine::tableText();
  return kOk;
}

// The suggested move of the position after the moves given, as "Show a legal move" shows it: the
// step, or "none" and the notice the player reads; nothing of the game changes.
int hintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = readOptions(args, {"game", "number", "after"});
  required(options, "game");
  const std::string number = gameNumber(options);
  const std::vector<engine::PlayMove> after = moveList(options, "after");

  engine::HeadlessSession session;
  PlayTable table;
  const std::optional<int> id = loadGame(options, session, err);
  if (!id || !startAndPlay(*id, number, after, err)) return kFailed;
  session.notifier().clear();
  if (engine::fnSuggestMove(false)) {
    out << "hint " << engine::fnShownStepText(engine::lastShownStep()) << '\n';
  } else {
    out << "hint none";
    for (const auto& entry : session.notifier().entries) out << ": " << entry.text;
    out << '\n';
  }
  return kOk;
}

}  // namespace

int runPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (args.empty()) throw UsageError{"no command"};
    // "--help" or "-h", alone or after a command: the usage, and nothing else is run.
    if (std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) !=
        args.end()) {
      out << kUsage;
      return kOk;
    }
    if (args[0] == "deck") return deckCommand(args, out);
    if (args[0] == "deal") return dealCommand(args, out, err);
    if (args[0] == "moves") return movesCommand(args, out, err);
    if (args[0] == "play") return playCommand(args, out, err);
    if (args[0] == "hint") return hintCommand(args, out, err);
    if (args[0] == "demo") return demoCommand(args, out, err);
    if (args[0] == "bench") return benchCommand(args, out, err);
    if (args[0] == "preview") return previewCommand(args, out, err);
    if (args[0] == "solve") return solveCommand(args, out, err);
    if (args[0] == "layout") return layoutCommand(args, out, err);
    throw UsageError{"unknown command " + args[0]};
  } catch (const UsageError& error) {
    err << "kavelund-play: " << error.text << '\n' << kUsage;
    return kBadUsage;
  }
}

}  // namespace tools::play
