#pragma once
// Checks shared by the tests of the whole-table arrangements: one row per code with the pile counts
// of a game that uses it, laid out on a window filling a screen; every pile in play must be shown
// inside the table and no two may overlap, except where the row says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "table/arrangements.h"
#include "table/pile_layout.h"

namespace testsupport {

struct ArrangementRow {
  int code;
  int stock, foundations, tableau, reserves, fifth;
  // Piles in play that the arrangement leaves hidden on purpose ("Waste F1 ...").
  const char* hidden = "";
  // Pairs of piles that lie over each other on purpose ("F5/F1 ...").
  const char* overlaps = "";
  // Piles allowed past the right or bottom edge of the table at the smaller size.
  const char* beyond = "";
};

inline std::ostream& operator<<(std::ostream& out, const ArrangementRow& row) { return out << row.code; }

struct PlacedPile {
  std::string name;
  int x, y;
};

inline std::set<std::string> words(const char* text) {
  std::set<std::string> all;
  std::istringstream in(text);
  for (std::string w; in >> w;) all.insert(w);
  return all;
}

inline std::string codeText(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "1%03d", code);
  return text;
}

// The layout inputs of the row's game on the host's window.
inline table::LayoutInputs caseInputs(const RecordingTableHost& host, const ArrangementRow& row) {
  return layoutInputs(host, "1005", row.stock, "1001", row.foundations, codeText(row.code), row.tableau, "1001",
                      row.reserves, "1001", row.fifth);
}

// The piles of the row's game in play, with their positions: the stock group's piles (every shown
// one, since a shown second waste is drawn), foundations, tableau piles and reserves by count.
inline std::vector<PlacedPile> piecesInPlay(const ArrangementRow& row, std::vector<std::string>* hiddenOnes) {
  using table::Group;
  std::vector<PlacedPile> placed;
  const auto add = [&](Group group, int index, const std::string& name) {
    const int x = table::pileX(group, index), y = table::pileY(group, index);
    if (table::isHidden(x) || table::isHidden(y)) {
      if (hiddenOnes) hiddenOnes->push_back(name);
      return;
    }
    placed.push_back({name, x, y});
  };
  const char* stockNames[] = {"Stock", "Waste", "Waste2"};
  for (int i = 0; i < 3; ++i) {
    const bool inPlay = i < row.stock || (i == 2 && row.fifth > 0);
    if (inPlay || !table::isHidden(table::pileX(Group::Stock, i))) add(Group::Stock, i, stockNames[i]);
  }
  for (int i = 0; i < row.foundations; ++i) add(Group::Foundation, i, "F" + std::to_string(i + 1));
  for (int i = 0; i < row.tableau; ++i) add(Group::Tableau, i, "T" + std::to_string(i + 1));
  for (int i = 0; i < row.reserves; ++i) add(Group::Reserve, i, "R" + std::to_string(i + 1));
  return placed;
}

// Lays the row's game out on a screen-filling window of the given size and checks it.
inline void checkArrangement(RecordingTableHost& host, const ArrangementRow& row, int width, int height,
                             bool edgesChecked) {
  SCOPED_TRACE(testing::Message() << "code " << row.code << " at " << width << "x" << height);
  ASSERT_NE(table::findArrangement(row.code), nullptr);
  host.fillScreen(width, height);
  const table::LayoutInputs in = caseInputs(host, row);
  table::fnLayoutPiles(in);
  const int W = table::CardWidth(), H = table::CardHeight();

  std::vector<std::string> hiddenOnes;
  const std::vector<PlacedPile> placed = piecesInPlay(row, &hiddenOnes);
  const std::set<std::string> hiddenAllowed = words(row.hidden);
  for (const std::string& name : hiddenOnes) EXPECT_TRUE(hiddenAllowed.count(name)) << name << " is not shown";
  for (const std::string& name : hiddenAllowed)
    EXPECT_NE(std::find(hiddenOnes.begin(), hiddenOnes.end(), name), hiddenOnes.end()) << name << " is shown";

  const std::set<std::string> beyond = words(row.beyond);
  for (const PlacedPile& p : placed) {
    EXPECT_GE(p.x, 0) << p.name;
    EXPECT_GE(p.y, in.topOffset) << p.name;
    if (edgesChecked || !beyond.count(p.name)) {
      EXPECT_LE(p.x + W, in.playWidth) << p.name;
      EXPECT_LE(p.y + H, in.playHeight) << p.name;
    }
  }
  const std::set<std::string> overlaps = words(row.overlaps);
  for (size_t a = 0; a < placed.size(); ++a) {
    for (size_t b = a + 1; b < placed.size(); ++b) {
      const PlacedPile& p = placed[a];
      const PlacedPile& q = placed[b];
      const bool cover = p.x < q.x + W && q.x < p.x + W && p.y < q.y + H && q.y < p.y + H;
      if (!cover) continue;
      if (overlaps.count(p.name + "/" + q.name) || overlaps.count(q.name + "/" + p.name)) continue;
      ADD_FAILURE() << p.name << " (" << p.x << ", " << p.y << ") lies over " << q.name << " (" << q.x << ", "
                    << q.y << ")";
    }
  }
}

// Odd inputs every arrangement must bear: no piles, every pile, a tiny and a short window. Nothing
// may crash or be placed outside the 16-bit range the positions are stored in.
inline void checkDegenerateInputs(RecordingTableHost& host, int code) {
  struct Odd {
    int width, height, stock, foundations, tableau, reserves, fifth;
  };
  const Odd odd[] = {
      {1024, 768, 0, 0, 0, 0, 0}, {1024, 768, 3, 16, 40, 16, 3}, {120, 90, 3, 16, 40, 16, 3},
      {120, 90, 0, 0, 0, 0, 0},   {800, 420, 2, 8, 13, 4, 1},    {2, 2, 1, 1, 1, 1, 0},
  };
  for (const Odd& o : odd) {
    SCOPED_TRACE(testing::Message() << "code " << code << " at " << o.width << "x" << o.height << " counts "
                                    << o.stock << "/" << o.foundations << "/" << o.tableau << "/" << o.reserves
                                    << "/" << o.fifth);
    host.fillScreen(o.width, o.height);
    const ArrangementRow row{code, o.stock, o.foundations, o.tableau, o.reserves, o.fifth};
    table::fnLayoutPiles(caseInputs(host, row));
    using table::Group;
    for (Group group : {Group::Stock, Group::Foundation, Group::Tableau, Group::Reserve}) {
      for (int i = 0; i < table::groupSize(group); ++i) {
        const int x = table::pileX(group, i), y = table::pileY(group, i);
        // A pile is either hidden in both coordinates' sense or shown at a plain position.
        if (table::isHidden(x) || table::isHidden(y)) continue;
        EXPECT_LT(x, 20000) << i;
        EXPECT_LT(y, 20000) << i;
        EXPECT_GT(x, -9000) << i;
        EXPECT_GT(y, -9000) << i;
      }
    }
  }
}

}  // namespace testsupport
