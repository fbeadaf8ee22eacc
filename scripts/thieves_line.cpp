// Finds a winning line for a deal of a stock-and-waste building game (Forty Thieves, Eighty Thieves,
// Klondike-like games with several packs) with the whole table known, and prints it in
// kavelund-play's move notation. A developer tool: kavelund-play deals the game and replays the
// line; the search runs on its own compact model of the table.
//
//   g++ -O2 -std=c++20 -o /tmp/thieves_line scripts/thieves_line.cpp
//   export QT_QPA_PLATFORM=offscreen
//   /tmp/thieves_line --play build/rel/stage/kavelund-play --game 123 --numbers 1-200 --verify
//   /tmp/thieves_line --play build/rel/stage/kavelund-play --game 124 --numbers 8 --beam 2000
//       --budget 100 --build alternate --runs --kings --passes 2 --back --verify
//   /tmp/thieves_line --play build/rel/stage/kavelund-play --game 125 --numbers 1-100 --beam 50
//       --budget 30 --end-budget 5000 --weights 100,10,15,0,30,2,2 --verify
//   (a heavy weight on the waste suits the games dealt short, where the stock holds most cards)
//
// Rules: --build suit|alternate (how the tableau is built down), --runs (a built run moves as
// one; otherwise single cards), --kings (only a King fills an empty pile), --passes <n> (a click
// on the empty stock turns the waste over and turns its first card), --back (a foundation card
// may come back to the tableau). Search: --beam <tables kept per card turned> --budget <tables
// searched from each> --alike <n> (at most n kept tables with one tableau) --rollouts <n> (judge
// n x beam tables by playing each out greedily), --weights home,empty,break,down,waste,buried
// [,wastelow[,clean]] (the table's value), or --dfs <nodes> for a plain depth-first search;
// --verbose shows the search's progress.
//
// The search is a beam over the cards turned from the stock: from every kept table a best-first
// search over the other moves finds the tables worth turning the next card on; the best of them go
// on. Moves to the foundations that can never be wrong are made at once. Several deal numbers are
// screened in turn; with --verify the line of a won deal is replayed by kavelund-play before it
// is printed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kMaxPiles = 13;
constexpr int kMaxPile = 40;
constexpr int kMaxStock = 208;
constexpr int kFoundations = 16;

// Rules of the game searched.
bool buildInSuit = true;
bool runsMove = false;
bool kingsOnly = false;
int passes = 1;
int packs = 4;
bool recording = true;  // off while a table is played out to judge it
bool fromFoundations = false;
bool verbose = false;

int rankOf(int c) { return (c - 1) % 13 + 1; }
int suitOf(int c) { return ((c - 1) % 52) / 13; }
int kindOf(int c) { return (c - 1) % 52; }
bool redSuit(int s) { return s < 2; }  // the first two suits of each pack are red

// True when `above` may lie on `below` in the tableau.
bool fits(int below, int above) {
  if (rankOf(below) != rankOf(above) + 1) return false;
  if (buildInSuit) return suitOf(below) == suitOf(above);
  return redSuit(suitOf(below)) != redSuit(suitOf(above));
}

struct Path {
  std::string move;
  std::shared_ptr<Path> parent;
};

std::array<std::array<uint64_t, 64>, kMaxPile + 1> pileKeys;
std::array<std::array<uint64_t, 64>, kMaxStock + 1> stockKeys, wasteKeys;

uint64_t mix(uint64_t x) {
  x ^= x >> 31;
  x *= 0x7fb5d329728ea185ULL;
  x ^= x >> 27;
  x *= 0x81dadef4bc2dd44dULL;
  x ^= x >> 33;
  return x;
}

struct State {
  uint8_t count = 0;                              // tableau piles
  uint8_t len[kMaxPiles] = {};
  uint8_t down[kMaxPiles] = {};                   // face-down cards at the bottom of each pile
  uint8_t cards[kMaxPiles][kMaxPile] = {};
  uint8_t stockLen = 0, wasteLen = 0, pass = 1;
  uint8_t stock[kMaxStock] = {};                  // bottom first
  uint8_t waste[kMaxStock] = {};
  uint8_t slotSuit[kFoundations];                 // 255: empty foundation
  uint8_t slotHeight[kFoundations] = {};
  uint8_t slotCards[kFoundations][13] = {};
  uint8_t homeOf[52] = {};                        // copies of each card on the foundations
  int home = 0;
  std::shared_ptr<Path> path;

  State() { std::memset(slotSuit, 255, sizeof slotSuit); }

  uint64_t tableauKey() const {
    uint64_t k = 0;
    for (int p = 0; p < count; ++p) {
      uint64_t h = 0x9e3779b97f4a7c15ULL * (down[p] + 1);
      for (int i = 0; i < len[p]; ++i) h ^= pileKeys[i][kindOf(cards[p][i])];
      k += mix(h);
    }
    return k;
  }
  uint64_t key() const {
    uint64_t k = mix(stockLen * 131ULL + pass);
    for (int p = 0; p < count; ++p) {
      uint64_t h = 0x9e3779b97f4a7c15ULL * (down[p] + 1);
      for (int i = 0; i < len[p]; ++i) h ^= pileKeys[i][kindOf(cards[p][i])];
      k += mix(h);
    }
    for (int i = 0; i < wasteLen; ++i) k ^= wasteKeys[i][kindOf(waste[i])];
    if (passes > 1)
      for (int i = 0; i < stockLen; ++i) k ^= stockKeys[i][kindOf(stock[i])];
    return k;
  }

  int foundationFor(int c) const {
    const int s = suitOf(c), r = rankOf(c);
    for (int f = 0; f < kFoundations; ++f) {
      if (r == 1 && slotSuit[f] == 255) return f;
      if (r > 1 && slotSuit[f] == s && slotHeight[f] == r - 1) return f;
    }
    return -1;
  }
  // A card that no card still in play will ever need to lie on.
  bool safeHome(int c) const {
    const int r = rankOf(c);
    if (r <= 2) return true;
    for (int s = 0; s < 4; ++s) {
      const bool holds = buildInSuit ? s == suitOf(c) : redSuit(s) != redSuit(suitOf(c));
      if (holds && homeOf[s * 13 + r - 2] < packs) return false;
    }
    return true;
  }
  void putHome(int c, int f) {
    if (slotSuit[f] == 255) slotSuit[f] = static_cast<uint8_t>(suitOf(c));
    slotCards[f][slotHeight[f]++] = static_cast<uint8_t>(c);
    ++homeOf[kindOf(c)];
    ++home;
  }
  void turnUp(int p) {
    if (len[p] > 0 && down[p] >= len[p]) down[p] = static_cast<uint8_t>(len[p] - 1);
  }
  void record(const char* text) {
    if (recording) path = std::make_shared<Path>(Path{text, path});
  }

  int value() const;
};

// Weights of the table's value, set from the command line.
int wHome = 100, wEmpty = 60, wBreak = 25, wDown = 12, wWaste = 3, wBuried = 2, wWasteLow = 0, wClean = 0;

int State::value() const {
  int v = wHome * home - wWaste * wasteLen;
  for (int i = 0; i + 1 < wasteLen; ++i) v -= wWasteLow * (14 - rankOf(waste[i])) / 4;
  for (int p = 0; p < count; ++p) {
    if (len[p] == 0) {
      v += wEmpty;
      continue;
    }
    v -= wDown * down[p];
    bool clean = down[p] == 0;
    for (int i = 1; clean && i < len[p]; ++i) clean = fits(cards[p][i - 1], cards[p][i]);
    if (clean) v += rankOf(cards[p][0]) == 13 ? wClean : wClean / 2;  // a run that blocks nothing
    for (int i = std::max<int>(down[p], 1); i < len[p]; ++i) {
      if (!fits(cards[p][i - 1], cards[p][i])) {
        v -= wBreak;
        // cards under a break wait longer the lower they are
        for (int j = 0; j < i; ++j) v -= wBuried * (14 - rankOf(cards[p][j])) / 4;
      }
    }
  }
  return v;
}

void name(char* out, size_t size, int card, int from) {
  if (from < 0) std::snprintf(out, size, "%03d@Mazzo_Vis", card);
  else std::snprintf(out, size, "%03d@Fila%02d", card, from + 1);
}

// Makes every move to the foundations that cannot be wrong, recording it.
void settle(State& s) {
  for (bool again = true; again;) {
    again = false;
    for (int p = -1; p < s.count; ++p) {
      const int c = p < 0 ? (s.wasteLen ? s.waste[s.wasteLen - 1] : 0) : (s.len[p] ? s.cards[p][s.len[p] - 1] : 0);
      if (!c || !s.safeHome(c)) continue;
      const int f = s.foundationFor(c);
      if (f < 0) continue;
      char where[32], text[48];
      name(where, sizeof where, c, p);
      std::snprintf(text, sizeof text, "%s->Dest%02d", where, f + 1);
      if (p < 0) --s.wasteLen;
      else {
        --s.len[p];
        s.turnUp(p);
      }
      s.putHome(c, f);
      s.record(text);
      again = true;
    }
  }
}

struct Move {
  int8_t from;   // -1 the waste, -2 - f foundation f
  uint8_t at;    // first card moved
  int8_t to;     // -1 a foundation
  int score;
};

std::vector<Move> movesOf(const State& s) {
  std::vector<Move> out;
  int firstEmpty = -1;
  for (int p = 0; p < s.count; ++p)
    if (s.len[p] == 0) {
      firstEmpty = p;
      break;
    }
  auto targets = [&](int from, int at, int card, int bonus) {
    if (s.foundationFor(card) >= 0 && (from < 0 || at == s.len[from] - 1))
      out.push_back({static_cast<int8_t>(from), static_cast<uint8_t>(at), -1, 100 + bonus});
    for (int q = 0; q < s.count; ++q) {
      if (q == from || s.len[q] == 0) continue;
      if (fits(s.cards[q][s.len[q] - 1], card))
        out.push_back({static_cast<int8_t>(from), static_cast<uint8_t>(at), static_cast<int8_t>(q), 20 + bonus});
    }
    if (firstEmpty >= 0 && (!kingsOnly || rankOf(card) == 13) && (from < 0 || at > 0))
      out.push_back({static_cast<int8_t>(from), static_cast<uint8_t>(at), static_cast<int8_t>(firstEmpty), bonus - 10});
  };
  if (s.wasteLen) targets(-1, 0, s.waste[s.wasteLen - 1], 5);
  if (fromFoundations)
    for (int f = 0; f < kFoundations; ++f) {
      if (s.slotHeight[f] < 2) continue;
      const int card = s.slotCards[f][s.slotHeight[f] - 1];
      if (s.safeHome(card)) continue;
      for (int q = 0; q < s.count; ++q)
        if (s.len[q] && fits(s.cards[q][s.len[q] - 1], card))
          out.push_back({static_cast<int8_t>(-2 - f), 0, static_cast<int8_t>(q), -40});
    }
  for (int p = 0; p < s.count; ++p) {
    if (s.len[p] == 0) continue;
    int start = s.len[p] - 1;
    if (runsMove)
      while (start > s.down[p] && fits(s.cards[p][start - 1], s.cards[p][start])) --start;
    for (int at = start; at < s.len[p]; ++at) {
      // moving a card off its natural place frees nothing unless it opens the way home
      const bool natural = at > s.down[p] && fits(s.cards[p][at - 1], s.cards[p][at]);
      int bonus = 0;
      if (at > 0 && at == s.down[p]) bonus += 15;
      if (at == 0) bonus += 25;
      if (natural) {
        if (s.foundationFor(s.cards[p][at - 1]) < 0 && at != s.len[p] - 1) continue;
        bonus -= 30;
      }
      targets(p, at, s.cards[p][at], bonus);
    }
  }
  return out;
}

State apply(const State& s, const Move& m) {
  State t = s;
  if (m.from <= -2) {
    const int f = -2 - m.from;
    const int card = t.slotCards[f][--t.slotHeight[f]];
    if (t.slotHeight[f] == 0) t.slotSuit[f] = 255;
    --t.homeOf[kindOf(card)];
    --t.home;
    t.cards[m.to][t.len[m.to]++] = static_cast<uint8_t>(card);
    char text[48];
    std::snprintf(text, sizeof text, "%03d@Dest%02d->Fila%02d", card, f + 1, m.to + 1);
    t.record(text);
    return t;  // settling would put it straight back
  }
  const int card = m.from < 0 ? t.waste[t.wasteLen - 1] : t.cards[m.from][m.at];
  char where[32], text[48];
  name(where, sizeof where, card, m.from);
  if (m.to < 0) {
    const int f = t.foundationFor(card);
    std::snprintf(text, sizeof text, "%s->Dest%02d", where, f + 1);
    if (m.from < 0) --t.wasteLen;
    else {
      --t.len[m.from];
      t.turnUp(m.from);
    }
    t.putHome(card, f);
  } else {
    std::snprintf(text, sizeof text, "%s->Fila%02d", where, m.to + 1);
    if (m.from < 0) {
      t.cards[m.to][t.len[m.to]++] = static_cast<uint8_t>(card);
      --t.wasteLen;
    } else {
      for (int i = m.at; i < s.len[m.from]; ++i) t.cards[m.to][t.len[m.to]++] = s.cards[m.from][i];
      t.len[m.from] = m.at;
      t.turnUp(m.from);
    }
  }
  t.record(text);
  settle(t);
  return t;
}

bool canTurn(const State& s) { return s.stockLen > 0 || (s.pass < passes && s.wasteLen > 0); }

State turn(const State& s) {
  State t = s;
  if (t.stockLen > 0) {
    t.waste[t.wasteLen++] = t.stock[--t.stockLen];
  } else {  // the waste turns over and its first card comes straight back up
    while (t.wasteLen) t.stock[t.stockLen++] = t.waste[--t.wasteLen];
    ++t.pass;
    t.waste[t.wasteLen++] = t.stock[--t.stockLen];
  }
  t.record("stock");
  settle(t);
  return t;
}

std::string lineOf(const std::shared_ptr<Path>& path) {
  std::vector<std::string> line;
  for (auto p = path; p; p = p->parent) line.push_back(p->move);
  std::reverse(line.begin(), line.end());
  std::string out;
  for (size_t k = 0; k < line.size(); ++k) out += (k ? ";" : "") + line[k];
  return out;
}

struct Result {
  bool won = false;
  int best = 0;
  std::string line;
};

void show(const State& s) {
  auto text = [](int c) {
    static const char* ranks = "A23456789TJQK";
    static const char* suits = "dhcs";
    return std::string{ranks[rankOf(c) - 1], suits[suitOf(c)]};
  };
  std::fprintf(stderr, "home %d, stock %d, foundations:", s.home, s.stockLen);
  for (int f = 0; f < kFoundations; ++f) std::fprintf(stderr, " %d", s.slotHeight[f]);
  std::fprintf(stderr, "\n");
  for (int p = 0; p < s.count; ++p) {
    std::string line;
    for (int i = 0; i < s.len[p]; ++i) line += (i < s.down[p] ? "(" : "") + text(s.cards[p][i]) + (i < s.down[p] ? ")" : "") + " ";
    std::fprintf(stderr, "  %s\n", line.c_str());
  }
  std::string w;
  for (int i = 0; i < s.wasteLen; ++i) w += text(s.waste[i]) + " ";
  std::fprintf(stderr, "  waste: %s\n", w.c_str());
}

int rollouts = 0;
int alike = 0;  // kept tables with one tableau, 0 no limit
int playedBest = 0;  // the most cards home in a table played out

// Plays a table out greedily: the move that raises the table's value most, else the next card
// from the stock. Gives the value reached; `end` receives the last table when asked.
int playOut(const State& from, int cards, State* end = nullptr) {
  const bool saved = recording;
  recording = end != nullptr;
  State s = from;
  for (int steps = 0; steps < 3000 && s.home < cards; ++steps) {
    const int base = s.value();
    int best = base;
    State next;
    bool found = false;
    for (const Move& m : movesOf(s)) {
      State t = apply(s, m);
      const int v = t.value();
      if (v > best) {
        best = v;
        next = std::move(t);
        found = true;
      }
    }
    if (found) s = std::move(next);
    else if (canTurn(s)) s = turn(s);
    else break;
  }
  recording = saved;
  if (end) *end = s;
  playedBest = std::max(playedBest, s.home);
  return s.home == cards ? INT32_MAX : s.value();
}

Result solve(const State& start, int cards, size_t beam, int budget, int endBudget) {
  Result result;
  std::vector<State> level{start};
  settle(level[0]);
  std::unordered_set<uint64_t> seen;
  for (;;) {
    std::vector<State> next;
    std::vector<std::pair<int, size_t>> values;
    for (const State& from : level) {
      using Entry = std::pair<int, std::shared_ptr<State>>;
      auto worse = [](const Entry& a, const Entry& b) { return a.first < b.first; };
      std::priority_queue<Entry, std::vector<Entry>, decltype(worse)> heap(worse);
      heap.push({from.value(), std::make_shared<State>(from)});
      const int limit = canTurn(from) ? budget : endBudget;
      for (int spent = 0; !heap.empty() && spent < limit; ++spent) {
        const std::shared_ptr<State> s = heap.top().second;
        heap.pop();
        result.best = std::max(result.best, s->home);
        if (s->home == cards) {
          result.won = true;
          result.line = lineOf(s->path);
          return result;
        }
        if (canTurn(*s)) {
          State t = turn(*s);
          if (seen.insert(t.key()).second) {
            values.push_back({t.value(), next.size()});
            next.push_back(std::move(t));
          }
        }
        for (const Move& m : movesOf(*s)) {
          State t = apply(*s, m);
          if (t.home == cards) {
            result.won = true;
            result.best = cards;
            result.line = lineOf(t.path);
            return result;
          }
          if (!seen.insert(t.key()).second) continue;
          const int v = t.value() + m.score / 10;
          heap.push({v, std::make_shared<State>(std::move(t))});
        }
      }
    }
    if (verbose)
      std::fprintf(stderr, "stock %d pass %d: %zu tables, %zu next, best %d home\n", level[0].stockLen, level[0].pass,
                   level.size(), next.size(), result.best);
    if (next.empty()) {
      if (verbose) show(level[0]);
      return result;
    }
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (rollouts > 0) {
      // judge the most promising tables by playing each out greedily
      values.resize(std::min(values.size(), beam * static_cast<size_t>(rollouts)));
      for (auto& [v, k] : values) {
        v = playOut(next[k], cards);
        if (v == INT32_MAX) {
          recording = true;
          State won = next[k];
          playOut(won, cards, &won);
          result.won = true;
          result.best = cards;
          result.line = lineOf(won.path);
          return result;
        }
      }
      std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    level.clear();
    // at most `alike` kept tables share one tableau, so that the beam keeps different plans
    std::unordered_map<uint64_t, int> sameTableau;
    for (size_t k = 0; k < values.size() && level.size() < beam; ++k) {
      State& t = next[values[k].second];
      if (alike > 0 && ++sameTableau[t.tableauKey()] > alike) continue;
      level.push_back(std::move(t));
    }
    if (seen.size() > 30000000) seen.clear();
  }
}


// Depth-first search with a table of the tables seen, the moves tried best first and turning the
// stock after the moves that free a card; stops after `nodes` tables.
struct Depth {
  int cards;
  long nodes;
  long spent = 0;
  std::unordered_set<uint64_t> seen;
  Result result;

  bool search(const State& s) {
    result.best = std::max(result.best, s.home);
    if (s.home == cards) {
      result.won = true;
      result.line = lineOf(s.path);
      return true;
    }
    if (++spent > nodes) return false;
    std::vector<Move> moves = movesOf(s);
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });
    bool turned = false;
    for (size_t k = 0; k <= moves.size(); ++k) {
      if (!turned && (k == moves.size() || moves[k].score < 20) && canTurn(s)) {
        turned = true;
        State t = turn(s);
        if (seen.insert(t.key()).second && search(t)) return true;
        if (spent > nodes) return false;
      }
      if (k == moves.size()) break;
      State t = apply(s, moves[k]);
      if (!seen.insert(t.key()).second) continue;
      if (search(t)) return true;
      if (spent > nodes) return false;
    }
    return false;
  }
};

std::vector<std::string> run(const std::string& command) {
  std::vector<std::string> lines;
  FILE* in = popen(command.c_str(), "r");
  if (!in) return lines;
  std::string line;
  char buffer[8192];
  while (std::fgets(buffer, sizeof buffer, in)) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  pclose(in);
  return lines;
}

std::vector<int> pileOf(const std::string& text, std::vector<bool>* up = nullptr) {
  std::vector<int> cards;
  for (size_t k = 0; k + 4 <= text.size(); k += 4) {
    cards.push_back(std::stoi(text.substr(k, 3)));
    if (up) up->push_back(text[k + 3] == '1');
  }
  return cards;
}

}  // namespace

int main(int argc, char** argv) {
  std::string play, game, numbers = "1";
  size_t beam = 200;
  int budget = 60, endBudget = 200000;
  bool verify = false;
  long depthNodes = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "thieves_line: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--play") play = value();
    else if (a == "--game") game = value();
    else if (a == "--numbers") numbers = value();
    else if (a == "--beam") beam = static_cast<size_t>(std::stoi(value()));
    else if (a == "--budget") budget = std::stoi(value());
    else if (a == "--end-budget") endBudget = std::stoi(value());
    else if (a == "--build") buildInSuit = value() == "suit";
    else if (a == "--runs") runsMove = true;
    else if (a == "--kings") kingsOnly = true;
    else if (a == "--passes") passes = std::stoi(value());
    else if (a == "--verify") verify = true;
    else if (a == "--back") fromFoundations = true;
    else if (a == "--rollouts") rollouts = std::stoi(value());
    else if (a == "--alike") alike = std::stoi(value());
    else if (a == "--dfs") depthNodes = std::stol(value());
    else if (a == "--verbose") verbose = true;
    else if (a == "--weights") {
      if (std::sscanf(value().c_str(), "%d,%d,%d,%d,%d,%d,%d,%d", &wHome, &wEmpty, &wBreak, &wDown, &wWaste, &wBuried, &wWasteLow,
                      &wClean) < 6) {
        std::fprintf(stderr, "thieves_line: --weights home,empty,break,down,waste,buried[,wastelow[,clean]]\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "thieves_line: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  if (play.empty() || game.empty()) {
    std::fprintf(stderr, "usage: thieves_line --play <kavelund-play> --game <id> --numbers <a-b|n> [options]\n");
    return 2;
  }
  std::mt19937_64 random(20031);
  for (auto& row : pileKeys)
    for (auto& k : row) k = random();
  for (auto& row : stockKeys)
    for (auto& k : row) k = random();
  for (auto& row : wasteKeys)
    for (auto& k : row) k = random();

  long first = 0, last = 0;
  if (std::sscanf(numbers.c_str(), "%ld-%ld", &first, &last) < 2) last = first = std::atol(numbers.c_str());
  int wins = 0;
  for (long number = first; number <= last; ++number) {
    const auto lines = run(play + " deal --game " + game + " --number " + std::to_string(number));
    if (lines.size() < 20) {
      std::fprintf(stderr, "thieves_line: no deal for number %ld\n", number);
      return 2;
    }
    State start;
    int cards = 0;
    for (int c : pileOf(lines[0])) start.stock[start.stockLen++] = static_cast<uint8_t>(c), ++cards;
    for (size_t l = 19; l < lines.size() && !lines[l].empty() && start.count < kMaxPiles; ++l) {
      std::vector<bool> up;
      const auto pile = pileOf(lines[l], &up);
      const int p = start.count++;
      for (size_t i = 0; i < pile.size(); ++i) {
        start.cards[p][start.len[p]++] = static_cast<uint8_t>(pile[i]);
        if (!up[i]) start.down[p] = static_cast<uint8_t>(i + 1);
      }
      cards += static_cast<int>(pile.size());
    }
    packs = cards / 52;
    Result r;
    if (depthNodes > 0) {
      settle(start);
      Depth d{cards, depthNodes, 0, {}, {}};
      d.search(start);
      r = d.result;
    } else {
      r = solve(start, cards, beam, budget, endBudget);
    }
    bool good = r.won;
    if (good && verify) {
      const auto out = run(play + " play --game " + game + " --number " + std::to_string(number) + " --moves \"" +
                           r.line + "\" 2>&1");
      good = false;
      for (const auto& l : out)
        if (l == "won: yes") good = true;
      if (!good)
        std::fprintf(stderr, "deal %ld: the line does not replay: %s\n%s\n", number, out.empty() ? "" : out[0].c_str(),
                     r.line.c_str());
    }
    std::printf("deal %ld: %s, best %d of %d home\n", number, good ? "won" : "lost", std::max(r.best, playedBest), cards);
    playedBest = 0;
    if (good) {
      ++wins;
      std::printf("line %ld %s\n", number, r.line.c_str());
    }
    std::fflush(stdout);
  }
  std::printf("won %d of %ld\n", wins, last - first + 1);
  return 0;
}
