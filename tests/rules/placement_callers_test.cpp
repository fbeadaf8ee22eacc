#include "rules/placement_callers.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using PlacementCallersTest = rulestest::RulesTest;

TEST_F(PlacementCallersTest, ArgumentSetsComeFromTheRuleTable) {
  table.rule(55, 1).rule(55 + 3, 13).rule(71 + 3, 0).rule(87 + 3, 29);
  table.rule(135 + 2, 12).rule(175 + 2, 2).rule(215 + 2, 3).rule(255 + 2, 1).rule(255 + 3, 2);
  RuleContext ctx;
  struct Row {
    const char* what;
    Placement got, want;
  } rows[] = {
      {"tableau drop", dropOnTableau(ctx, 2, 7, 8), {7, 8, 12, 1, 2, 3, false, true, 2}},
      {"foundation drop", dropOnFoundation(ctx, 3, -1, 8), {-1, 8, 13, 13, 0, 29, true, true, 3}},
      {"empty reserve", dropOnEmptyReserve(4, 8), {-1, 8, -1, -1, -1, 81, true, true, 3}},
      {"foundation search", foundationSearch(ctx, 3, 0, 8), {0, 8, 13, 1, 0, 29, true, true, 3}},
      {"stalled test", stalledFoundationTest(ctx, 3, -1, 8), {-1, 8, 13, 1, 0, 29, true, true, 3}},
      {"suggestion", suggestionFit(ctx, 2, 7, 8), {7, 8, 12, 12, 2, 3, true, true, 2}},
      {"family click", familyClick(5, 7, 8), {7, 8, -1, -1, 1, 2, false, false, 4}},
      {"run pair", runPair(ctx, 2, 7, 8), {7, 8, 12, 1, 2, 3, false, true, 2}},
      {"run pair, same suit", runPair(ctx, 2, 7, 8, 0), {7, 8, 12, 1, 2, 0, false, true, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const Placement& g = r.got;
    const Placement& w = r.want;
    EXPECT_EQ(std::tie(g.target, g.moving, g.startRule, g.baseRank, g.direction, g.buildCode, g.toFoundation,
                       g.extraRule, g.pileIndex),
              std::tie(w.target, w.moving, w.startRule, w.baseRank, w.direction, w.buildCode, w.toFoundation,
                       w.extraRule, w.pileIndex));
  }
  // A pile index outside its group reads no rule of the next block.
  const Placement stray = dropOnTableau(ctx, 40, 7, 8);
  EXPECT_EQ(stray.startRule, 0);
  EXPECT_EQ(stray.buildCode, 0);
}

// Random tables for the sweep: rule values from a palette of meaningful and stray numbers, and the
// cards of four decks and the jokers dealt at random over every pile, with a few holes.
class RandomTable {
 public:
  explicit RandomTable(unsigned seed) : rng_(seed) {}

  void deal() {
    model::resetGameModel();
    static constexpr int kPalette[] = {-99, -10, -2, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13,  14,  80, 81, 82, 83, 84, 85, 86, 87, 88, 90, 92, 93, 96, 97, 100, 182, 400};
    for (auto& value : model::RuleTable()) value = static_cast<int16_t>(pick(kPalette));
    rules(37, {0, 0, 1, 2, 3, 4});
    rules(51, {0, 0, 1, 2, 3, 4, 5});
    rules(model::Rule::SpecialGameCode, {0, 30, 30, 7});
    for (int k = 0; k < 16; ++k) rules(71 + k, {-1, 0, 1, 2, 3});
    for (int k = 0; k < 40; ++k) rules(175 + k, {-1, 0, 1, 2, 3});
    for (int k = 0; k < 40; ++k) rules(255 + k, {0, 0, 1, 2, 3});
    model::RuleTable()[model::Rule::FoundationCount] = static_cast<int16_t>(between(-2, 18));
    model::RuleTable()[model::Rule::TableauCount] = static_cast<int16_t>(between(-2, 42));
    model::RuleTable()[model::Rule::ReserveCount] = static_cast<int16_t>(between(-2, 18));
    model::RuleTable()[388] = static_cast<int16_t>(between(-5, 60));

    std::vector<int> deck(212);
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng_);
    size_t next = 0;
    auto fill = [&](std::string& pile, int most, bool holes) {
      const int n = between(0, most);
      for (int k = 0; k < n && next < deck.size(); ++k) {
        if (holes && between(0, 9) == 0) {
          pile += "000";
          continue;
        }
        pile += model::fnCardText(deck[next++]);
      }
    };
    model::TPileLists& piles = model::PileLists();
    fill(piles.stock[0], 12, false);
    fill(piles.stock[1], 6, false);
    fill(piles.stock[2], 3, false);
    for (auto& pile : piles.foundations) fill(pile, between(0, 3) == 0 ? 15 : 3, false);
    for (auto& pile : piles.tableau) fill(pile, 7, true);
    for (auto& pile : piles.reserves) fill(pile, 3, false);
    model::MainGame().slot(model::Slot::SpecialSums) = static_cast<int16_t>(between(-1, 4));
    model::fnSetSetting(model::Setting::GameId, 4, std::to_string(between(0, 1) ? 17 : 8003));
    model::GameIntegers()[model::Integer::SpecialMoves] = between(0, 60);
  }

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  template <size_t N>
  int pick(const int (&values)[N]) {
    return values[static_cast<size_t>(between(0, static_cast<int>(N) - 1))];
  }
  // A card on the table, or now and then one that lies nowhere, a joker or no card at all.
  int anyCard() {
    switch (between(0, 15)) {
      case 0: return between(1, 212);
      case 1: return 0;
      case 2: return -1;
      default: break;
    }
    const model::TPileLists& piles = model::PileLists();
    for (int tries = 0; tries < 20; ++tries) {
      const model::StringList& group = piles.group(between(0, 3));
      const std::string& pile = group[static_cast<size_t>(between(0, static_cast<int>(group.size()) - 1))];
      if (pile.size() >= 3) return model::pileCardAt(pile, between(0, static_cast<int>(pile.size() / 3) - 1));
    }
    return between(1, 212);
  }

 private:
  void rules(int index, std::initializer_list<int> values) {
    model::RuleTable()[static_cast<size_t>(index)] =
        static_cast<int16_t>(*(values.begin() + between(0, static_cast<int>(values.size()) - 1)));
  }
  std::mt19937 rng_;
};

// Everything a rule query could touch, to prove it touches nothing.
struct ModelImage {
  model::TRuleTable rules = model::RuleTable();
  model::TPileLists piles = model::PileLists();
  std::array<int16_t, model::kSlotCount> mainSlots = model::MainGame().Slots;
  model::TSettingsRecord settings = model::SettingsRecord();
  std::array<uint8_t, model::kGameFlagCount> flags = model::GameFlags();
  std::array<int32_t, model::kGameIntegerCount> integers = model::GameIntegers();
  model::StringList cardRecords = model::CardRecordList();

  // Compares with the live model, without copying it.
  bool matchesModel() const {
    const model::TPileLists& p = model::PileLists();
    return rules == model::RuleTable() && piles.stock == p.stock && piles.foundations == p.foundations &&
           piles.tableau == p.tableau && piles.reserves == p.reserves && mainSlots == model::MainGame().Slots &&
           settings.strings == model::SettingsRecord().strings && flags == model::GameFlags() &&
           integers == model::GameIntegers() && cardRecords == model::CardRecordList();
  }
};

class CountingSink : public MessageSink {
 public:
  void show(std::string_view) override { ++count; }
  int count = 0;
};

// Every build code from -10 to 400 on 200 random tables, through every caller's argument set.
TEST_F(PlacementCallersTest, SweepOverBuildCodesAndRandomTables) {
  CountingSink sink;
  long asked = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RandomTable random(seed);
    random.deal();
    RuleContext ctx;
    ctx.cardHeight = 96;
    ctx.dragHeight = random.between(0, 1) ? 96 : 130;
    ctx.messages = random.between(0, 1) ? &sink : nullptr;
    const model::TPileLists& piles = model::PileLists();
    auto topOr = [](const std::string& pile, int empty) { return pile.size() >= 3 ? topCard(pile) : empty; };
    const ModelImage before;
    const bool cycleGate = (model::rule(37) == 2 || model::rule(37) == 3) && !piles.stock[1].empty();

    for (int code = -10; code <= 400; ++code) {
      const int t = random.between(-1, 40);  // now and then a pile index outside the group
      const int f = random.between(-1, 16);
      const std::string& tableauPile = piles.tableau[static_cast<size_t>(std::clamp(t, 0, 39))];
      const std::string& foundationPile = piles.foundations[static_cast<size_t>(std::clamp(f, 0, 15))];
      const int moving = random.anyCard();
      const int beneath = cardUnderTop(tableauPile);
      Placement sets[] = {
          dropOnTableau(ctx, t, topOr(tableauPile, -1), moving),
          dropOnFoundation(ctx, f, topOr(foundationPile, -1), moving),
          dropOnEmptyReserve(random.between(0, 17), moving),
          foundationSearch(ctx, f, topOr(foundationPile, 0), moving),
          stalledFoundationTest(ctx, f, topOr(foundationPile, -1), moving),
          suggestionFit(ctx, t, beneath > 0 ? beneath : -1, topOr(tableauPile, moving)),
          familyClick(random.between(0, 41), topOr(piles.stock[2], moving), random.anyCard()),
          runPair(ctx, t, beneath, topOr(tableauPile, moving)),
      };
      for (Placement& p : sets) {
        p.buildCode = code;
        SCOPED_TRACE("seed " + std::to_string(seed) + " code " + std::to_string(code) + " target " +
                     std::to_string(p.target) + " moving " + std::to_string(p.moving) + " index " +
                     std::to_string(p.pileIndex));
        const bool result = fnCanPlaceCard(ctx, p);
        ++asked;
        if (p.target == p.moving) {
          EXPECT_FALSE(result);
        }
        // Code 4 refuses, except where the waste cycle of FoundationGate 2 and 3 decides alone.
        if (code == 4 && !(cycleGate && !p.toFoundation)) {
          EXPECT_FALSE(result);
        }
        if (result && p.toFoundation) {
          // The foundation tail only turns a yes into a no.
          const int16_t tail = model::RuleTable()[51];
          model::RuleTable()[51] = 0;
          EXPECT_TRUE(fnCanPlaceCard(ctx, p));
          model::RuleTable()[51] = tail;
        }
        Placement self = p;
        self.target = self.moving;
        EXPECT_FALSE(fnCanPlaceCard(ctx, self));
      }
      if (!before.matchesModel()) {
        ADD_FAILURE() << "a rule query changed the model: seed " << seed << " code " << code;
        return;
      }
    }
  }
  EXPECT_GT(asked, 600000);
}

}  // namespace
