/*
 * Checks how different callers' Placement arguments are built from the rule table, then what
 * fnCanPlaceCard answers for them. The first test sets a few rule entries and compares the built
 * Placements field by field. The sweep deals a random table, keeps a ModelImage of it, forces each
 * build code into eight argument sets and asks. After each code the live model must still match
 * the image, so a write the test makes itself has to be undone before that comparison.
 */
#include "rules/placement_callers.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

#include "random_table.h"
#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using PlacementCallersTest = rulestest::RulesTest;

TEST_F(PlacementCallersTest, ArgumentSetsComeFromTheRuleTable) {
  // Entry 55 holds 1 and entry 58 holds 13, so the rows show where baseRank comes from: a drop on
  // foundation 3 expects its own 13, while the foundation search and the tableau drop expect the 1
  // of foundation 0.
  table.rule(55, 1).rule(55 + 3, 13).rule(71 + 3, 0).rule(87 + 3, 29);
  table.rule(135 + 2, 12).rule(175 + 2, 2).rule(215 + 2, 3).rule(255 + 2, 1).rule(255 + 3, 2);
  RuleContext ctx;
  struct Row {
    const char* what;
    // Values follow the order of the std::tie below: target, moving, startRule, baseRank,
    // direction, buildCode, toFoundation, extraRule, pileIndex. familyClick counts piles from 1,
    // so its 5 becomes index 4.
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
  // Without a range check, index 40 would read entry 135 + 40 = 175, the start of the direction
  // block, and the build code would come from 215 + 40 = 255.
  EXPECT_EQ(stray.startRule, 0);
  EXPECT_EQ(stray.buildCode, 0);
}

// Everything a rule query could touch, to prove it touches nothing.
struct ModelImage {
  // The initializers copy the live model when the object is constructed, so the place of its
  // declaration fixes the moment compared against.
  model::TRuleTable rules = model::RuleTable();
  model::TPileLists piles = model::PileLists();
  std::array<int16_t, model::kSlotCount> mainSlots = model::MainGame().Slots;
  model::TSettingsRecord settings = model::SettingsRecord();
  std::array<uint8_t, model::kGameFlagCount> flags = model::GameFlags();
  std::array<int32_t, model::kGameIntegerCount> integers = model::GameIntegers();
  model::StringList cardRecords = model::CardRecordList();

  // Compares with the live model, without copying it. Slot 130 is left out: the grid family's
  // placement query keeps its last target there.
  bool matchesModel() const {
    const model::TPileLists& p = model::PileLists();
    auto live = model::MainGame().Slots;
    // Overwriting the slot in the local copy makes it compare equal; the sweep checks it
    // separately.
    live[model::Slot::SpecialSums] = mainSlots[model::Slot::SpecialSums];
    return rules == model::RuleTable() && piles.stock == p.stock && piles.foundations == p.foundations &&
           piles.tableau == p.tableau && piles.reserves == p.reserves && mainSlots == live &&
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
    rulestest::RandomTable random(seed);
    random.deal();
    RuleContext ctx;
    ctx.cardHeight = 96;
    // A drag as high as one card means a single card; 130 stands for a group.
    ctx.dragHeight = random.between(0, 1) ? 96 : 130;
    ctx.messages = random.between(0, 1) ? &sink : nullptr;
    const model::TPileLists& piles = model::PileLists();
    // A pile string shorter than three characters holds no card, and each caller has its own value
    // for that: -1, 0 or the moving card.
    auto topOr = [](const std::string& pile, int empty) { return pile.size() >= 3 ? topCard(pile) : empty; };
    const ModelImage before;
    const bool cycleGate = (model::rule(37) == 2 || model::rule(37) == 3) && !piles.stock[1].empty();

    for (int code = -10; code <= 400; ++code) {
      const int t = random.between(-1, 40);  // now and then a pile index outside the group
      const int f = random.between(-1, 16);
      // Only the lookup is clamped. The builders still get the raw index, so 40 arrives together
      // with the top card of pile 39.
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
        // Replaces the code the builder chose, even the fixed 81 of a reserve drop; the other
        // fields stay as built.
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
          // With the tail switched off, a yes must remain a yes. The old value goes back before
          // matchesModel compares the rule table.
          model::RuleTable()[51] = 0;
          EXPECT_TRUE(fnCanPlaceCard(ctx, p));
          model::RuleTable()[51] = tail;
        }
        Placement self = p;
        self.target = self.moving;
        EXPECT_FALSE(fnCanPlaceCard(ctx, self));
      }
      // Stops at the first change, since later codes would run on an altered table and fail for
      // the same reason.
      if (!before.matchesModel()) {
        ADD_FAILURE() << "a rule query changed the model: seed " << seed << " code " << code;
        return;
      }
      int16_t& lastPlaced = model::MainGame().slot(model::Slot::SpecialSums);
      // Code 113 alone may write this slot.
      if (code != 113) {
        EXPECT_EQ(lastPlaced, before.mainSlots[model::Slot::SpecialSums]) << code;
      }
      // Restored so that a write by code 113 does not fail the check for code 114.
      lastPlaced = before.mainSlots[model::Slot::SpecialSums];
    }
  }
  // 200 tables x 411 codes x 8 sets gives 657,600 first questions; the repeats are not counted.
  EXPECT_GT(asked, 600000);
}

}  // namespace
