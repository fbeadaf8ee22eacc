// Finds a winning line for a Spider deal (one, two or four suits, two or four decks) with the table
// fully known, and prints it in kavelund-play's move notation. A developer tool: the lines it finds
// are kept as test data (tests/engine/winning_lines, tests/tools/play/wins) and replayed by the
// tests through the real engine.
//
//   g++ -O2 -std=c++20 -o /tmp/spider_line scripts/spider_line.cpp
//   QT_QPA_PLATFORM=offscreen /tmp/spider_line build/test/stage/kavelund-play 20 7 [nodes] [beam] [suits]
//
// The piles and the runs to clear are read from the deal (every dealt tableau pile, one run for
// each 13 cards); the suits default to the game's (18: one, 19: two, others four).
//
// The search is a beam over the stock's deals: between two deals a best-first search over the
// moves finds the most sorted tables; the best few are dealt and searched again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

int suits = 4;
int runsToClear = 8;  // every card of the deal in runs of 13
int rankOf(int c) { return (c - 1) % 13 + 1; }
int suitOf(int c) { return ((c - 1) % 52) / 13; }
int colourOf(int c) { return suitOf(c) < 2 ? 0 : 1; }
bool together(int below, int above) {
  if (rankOf(below) != rankOf(above) + 1) return false;
  if (suits == 4) return suitOf(below) == suitOf(above);
  if (suits == 2) return colourOf(below) == colourOf(above);
  return true;
}

struct Path {
  std::string move;
  std::shared_ptr<Path> parent;
};

struct State {
  std::vector<int> stock;                 // bottom first
  std::vector<std::vector<int>> piles;    // card, negative when face down
  int home = 0;
  std::shared_ptr<Path> path;

  // The table as bytes: the stock's size in two, then the piles in sorted order, a card a byte (codes
  // run to 208) with a marker byte before each face-down card, a zero byte after each pile.
  std::string key() const {
    std::vector<std::string> parts;
    parts.reserve(piles.size());
    for (const auto& p : piles) {
      std::string s;
      s.reserve(p.size() + 8);
      for (int c : p) {
        if (c < 0) s += '\xff';
        s += static_cast<char>(std::abs(c));
      }
      parts.push_back(std::move(s));
    }
    std::sort(parts.begin(), parts.end());
    std::string k{static_cast<char>(stock.size() / 256), static_cast<char>(stock.size() % 256)};
    for (const auto& s : parts) {
      k += s;
      k += '\0';
    }
    return k;
  }
  int value() const {
    int v = 1000 * home - 3 * static_cast<int>(stock.size());
    for (const auto& p : piles) {
      if (p.empty()) {
        v += 40;
        continue;
      }
      for (size_t k = 0; k < p.size(); ++k) {
        if (p[k] < 0) {
          v -= 30;
        } else if (k > 0 && p[k - 1] > 0) {
          if (together(p[k - 1], p[k])) v += 12;
          else if (rankOf(p[k - 1]) == rankOf(p[k]) + 1) v += 4;
        }
      }
    }
    return v;
  }
  void turnUp() {
    for (auto& p : piles)
      if (!p.empty() && p.back() < 0) p.back() = -p.back();
  }
  void complete(size_t i) {
    auto& p = piles[i];
    if (p.size() < 13) return;
    const size_t s = p.size() - 13;
    if (p.back() < 0 || rankOf(p.back()) != 1) return;
    for (size_t k = s; k + 1 < p.size(); ++k)
      if (p[k] < 0 || p[k + 1] < 0 || !together(p[k], p[k + 1])) return;
    p.resize(s);
    ++home;
  }
  size_t runStart(size_t i) const {
    const auto& p = piles[i];
    size_t k = p.size() - 1;
    while (k > 0 && p[k - 1] > 0 && together(p[k - 1], p[k])) --k;
    return k;
  }
};

struct Move {
  int score;
  int from;  // -1 the stock
  size_t at;
  int to;
};

std::vector<Move> movesOf(const State& s) {
  std::vector<Move> out;
  int firstEmpty = -1;
  for (size_t j = 0; j < s.piles.size(); ++j)
    if (s.piles[j].empty()) {
      firstEmpty = static_cast<int>(j);
      break;
    }
  for (size_t i = 0; i < s.piles.size(); ++i) {
    const auto& p = s.piles[i];
    if (p.empty()) continue;
    const size_t start = s.runStart(i);
    for (size_t k = start; k < p.size(); ++k) {
      const int card = p[k];
      for (size_t j = 0; j < s.piles.size(); ++j) {
        if (j == i) continue;
        const auto& q = s.piles[j];
        if (!q.empty()) {
          if (rankOf(q.back()) != rankOf(card) + 1) continue;
          int score = 0;
          if (together(q.back(), card)) score += 10;
          if (k == start) {
            score += 3;
            if (k > 0 && p[k - 1] < 0) score += 6;
            if (k == 0) score += 4;
          } else if (together(p[k - 1], card)) {
            score -= 8;
          }
          out.push_back({score, static_cast<int>(i), k, static_cast<int>(j)});
        } else if (static_cast<int>(j) == firstEmpty && k > 0) {
          out.push_back({-2 + (k == start && p[k - 1] < 0 ? 5 : 0), static_cast<int>(i), k, static_cast<int>(j)});
        }
      }
    }
  }
  return out;
}

State apply(const State& s, const Move& m) {
  State t = s;
  char text[32];
  if (m.from < 0) {
    std::snprintf(text, sizeof text, "stock");
    std::vector<size_t> dealt;
    for (size_t p = 0; p < t.piles.size() && !t.stock.empty(); ++p) {
      t.piles[p].push_back(t.stock.back());
      t.stock.pop_back();
      dealt.push_back(p);
    }
    for (size_t p : dealt) t.complete(p);
  } else {
    auto& from = t.piles[static_cast<size_t>(m.from)];
    std::snprintf(text, sizeof text, "%03d@Fila%02d->Fila%02d", from[m.at], m.from + 1, m.to + 1);
    auto& to = t.piles[static_cast<size_t>(m.to)];
    to.insert(to.end(), from.begin() + static_cast<long>(m.at), from.end());
    from.resize(m.at);
    t.complete(static_cast<size_t>(m.from));
    t.complete(static_cast<size_t>(m.to));
    t.turnUp();
  }
  t.path = std::make_shared<Path>(Path{text, s.path});
  return t;
}

void print(const std::shared_ptr<Path>& path) {
  std::vector<std::string> line;
  for (auto p = path; p; p = p->parent) line.push_back(p->move);
  std::reverse(line.begin(), line.end());
  for (size_t k = 0; k < line.size(); ++k) std::printf("%s%s", k ? ";" : "", line[k].c_str());
  std::printf("\n");
}

bool solve(const State& start, int nodes, size_t beam) {
  std::vector<State> level{start};
  for (;;) {
    std::unordered_map<std::string, State> reached;
    for (const State& from : level) {
      std::unordered_set<std::string> seen{from.key()};
      auto worse = [](const std::pair<int, std::shared_ptr<State>>& a, const std::pair<int, std::shared_ptr<State>>& b) {
        return a.first < b.first;
      };
      std::priority_queue<std::pair<int, std::shared_ptr<State>>, std::vector<std::pair<int, std::shared_ptr<State>>>,
                          decltype(worse)>
          heap(worse);
      heap.push({from.value(), std::make_shared<State>(from)});
      for (int budget = nodes; !heap.empty() && budget > 0; --budget) {
        const std::shared_ptr<State> s = heap.top().second;
        heap.pop();
        const bool noEmpty = std::all_of(s->piles.begin(), s->piles.end(), [](const auto& p) { return !p.empty(); });
        if (noEmpty || s->stock.empty()) reached.emplace(s->key(), *s);
        for (const Move& m : movesOf(*s)) {
          State t = apply(*s, m);
          if (t.home == runsToClear) {
            print(t.path);
            return true;
          }
          if (!seen.insert(t.key()).second) continue;
          const int v = t.value() + m.score;
          heap.push({v, std::make_shared<State>(std::move(t))});
        }
      }
    }
    std::vector<const State*> best;
    for (const auto& [key, st] : reached) best.push_back(&st);
    std::sort(best.begin(), best.end(), [](const State* a, const State* b) { return a->value() > b->value(); });
    if (!best.empty())
      std::fprintf(stderr, "%zu cards in the stock: %zu tables kept, the best with %d of %d runs cleared\n",
                   level.front().stock.size(), best.size(), best.front()->home, runsToClear);
    std::vector<State> next;
    for (const State* s : best) {
      if (s->stock.empty()) continue;
      State t = apply(*s, {0, -1, 0, -1});
      if (t.home == runsToClear) {
        print(t.path);
        return true;
      }
      next.push_back(std::move(t));
      if (next.size() >= beam) break;
    }
    if (next.empty()) return false;
    level = std::move(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: spider_line <kavelund-play> <game> <number> [nodes] [beam] [suits 1|2|4]\n");
    return 2;
  }
  const int game = std::atoi(argv[2]);
  suits = game == 18 ? 1 : game == 19 ? 2 : 4;
  const int nodes = argc > 4 ? std::atoi(argv[4]) : 20000;
  const size_t beam = argc > 5 ? static_cast<size_t>(std::atoi(argv[5])) : 10;
  if (argc > 6) suits = std::atoi(argv[6]);
  if (suits != 1 && suits != 2 && suits != 4) return 2;
  const std::string command = std::string(argv[1]) + " deal --game " + argv[2] + " --number " + argv[3];
  FILE* in = popen(command.c_str(), "r");
  if (!in) return 2;
  std::vector<std::string> lines;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, in)) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
  }
  pclose(in);
  // The deal's lines: the stock first, the tableau piles from line 19 on.
  constexpr size_t kFirstTableauLine = 19;
  if (lines.size() <= kFirstTableauLine) return 2;
  auto pile = [](const std::string& text) {
    std::vector<int> cards;
    for (size_t k = 0; k + 4 <= text.size(); k += 4) {
      const int c = std::stoi(text.substr(k, 3));
      cards.push_back(text[k + 3] == '1' ? c : -c);
    }
    return cards;
  };
  State start;
  for (int c : pile(lines[0])) start.stock.push_back(std::abs(c));
  for (size_t i = kFirstTableauLine; i < lines.size() && !lines[i].empty(); ++i) start.piles.push_back(pile(lines[i]));
  size_t cards = start.stock.size();
  for (const auto& p : start.piles) cards += p.size();
  if (start.piles.empty() || cards % 13 != 0) return 2;
  runsToClear = static_cast<int>(cards / 13);
  if (!solve(start, nodes, beam)) {
    std::fprintf(stderr, "no line found\n");
    return 1;
  }
  return 0;
}
