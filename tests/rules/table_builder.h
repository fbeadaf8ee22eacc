#pragma once
// A small builder of table positions for the rule tests: pile texts written as card names, rule
// values and slots, put straight into the (freshly reset) game model.
//   Table().foundation(0, "AH 2H").tableau(3, "KS").rule(215, 3);
// Card names: rank A 2..9 T J Q K, suit H D C S (hearts, diamonds, clubs, spades), an optional
// deck digit 1..4 (default 1); "JK" is the first joker, "--" a hole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "support/model_fixture.h"

namespace rulestest {

inline int card(std::string_view name) {
  if (name == "JK") return model::kFirstJoker;
  if (name == "--") return 0;
  static constexpr std::string_view kRanks = "A23456789TJQK";
  static constexpr std::string_view kSuits = "HDCS";
  const size_t rank = kRanks.find(name.at(0));
  const size_t suit = kSuits.find(name.at(1));
  if (rank == std::string_view::npos || suit == std::string_view::npos) {
    ADD_FAILURE() << "bad card name " << name;
    return 0;
  }
  const int deck = name.size() > 2 ? name[2] - '1' : 0;
  return deck * 52 + static_cast<int>(suit) * 13 + static_cast<int>(rank) + 1;
}

// "AH 2H" -> "001002"
inline std::string cards(std::string_view names) {
  std::istringstream in{std::string(names)};
  std::string out;
  for (std::string name; in >> name;) out += model::fnCardText(card(name));
  return out;
}

class Table {
 public:
  Table& foundation(int k, std::string_view names) { return line(model::PileLists().foundations, k, names); }
  Table& tableau(int k, std::string_view names) { return line(model::PileLists().tableau, k, names); }
  Table& reserve(int k, std::string_view names) { return line(model::PileLists().reserves, k, names); }
  Table& stock(std::string_view names) { return line(model::PileLists().stock, 0, names); }
  Table& waste(std::string_view names) { return line(model::PileLists().stock, 1, names); }
  Table& secondWaste(std::string_view names) { return line(model::PileLists().stock, 2, names); }
  Table& rule(int index, int value) {
    model::RuleTable()[static_cast<size_t>(index)] = static_cast<int16_t>(value);
    return *this;
  }
  Table& slot(int index, int value) {
    model::MainGame().slot(index) = static_cast<int16_t>(value);
    return *this;
  }
  Table& game(int id) {
    model::fnSetSetting(model::Setting::GameId, 4, std::to_string(id));
    return *this;
  }
  Table& flag(int index, int value) {
    model::fnSetFlag(index, value);
    return *this;
  }
  // Several piles and rules at once: "F0=AH 2H; T3=KS; W=5C; r215=3" (F foundation, T tableau,
  // R reserve by 0-based index; S stock, W waste, X second waste; r a rule value, g a game integer,
  // s a MainGame slot, f a game flag; G the game id).
  Table& setup(std::string_view layout) {
    while (!layout.empty()) {
      const size_t end = layout.find(';');
      std::string_view item = layout.substr(0, end);
      layout = end == std::string_view::npos ? std::string_view{} : layout.substr(end + 1);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      if (item.empty()) continue;
      const size_t eq = item.find('=');
      const std::string_view key = item.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view{} : item.substr(eq + 1);
      const int number = key.size() > 1 ? std::stoi(std::string(key.substr(1))) : 0;
      switch (key.front()) {
        case 'F': foundation(number, value); break;
        case 'T': tableau(number, value); break;
        case 'R': reserve(number, value); break;
        case 'S': stock(value); break;
        case 'W': waste(value); break;
        case 'X': secondWaste(value); break;
        case 'r': rule(number, std::stoi(std::string(value))); break;
        case 'g': model::fnSetGameInteger(number, std::stoi(std::string(value))); break;
        case 's': slot(number, std::stoi(std::string(value))); break;
        case 'f': flag(number, std::stoi(std::string(value))); break;
        case 'G': game(std::stoi(std::string(value))); break;
        default: ADD_FAILURE() << "bad setup item " << item;
      }
    }
    return *this;
  }
  // The numbers of piles in play ([382], [383], [384]).
  Table& piles(int foundations, int tableau, int reserves) {
    return rule(model::Rule::FoundationCount, foundations)
        .rule(model::Rule::TableauCount, tableau)
        .rule(model::Rule::ReserveCount, reserves);
  }

 private:
  Table& line(model::StringList& list, int k, std::string_view names) {
    list.at(static_cast<size_t>(k)) = cards(names);
    return *this;
  }
};

// A test with a fresh model and 16 foundations, 40 tableau piles and 16 reserves in play.
class RulesTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    table.piles(16, 40, 16);
  }
  Table table;
};

}  // namespace rulestest
