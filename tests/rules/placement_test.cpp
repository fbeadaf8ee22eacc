#include "rules/placement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "random_table.h"
#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using PlacementTest = rulestest::RulesTest;

class RecordingSink : public MessageSink {
 public:
  void show(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

bool ask(const Placement& p) {
  RuleContext ctx;
  return fnCanPlaceCard(ctx, p);
}

Placement tableauDrop(const char* target, const char* moving, int code, int direction, int baseRank = 1) {
  return Placement{*target ? card(target) : -1, card(moving), 13, baseRank, direction, code, false, false, 0};
}

Placement foundationDrop(const char* target, const char* moving, int startRule, int direction, int code = 0,
                         int i = 0) {
  return Placement{*target ? card(target) : -1, card(moving), startRule, startRule, direction, code, true, true, i};
}

TEST_F(PlacementTest, ACardNeverGoesOntoItself) {
  for (int code : {0, 2, 12, 14, 73, 999}) {
    Placement p = tableauDrop("7H", "7H", code, 2);
    p.startRule = -1;
    EXPECT_FALSE(ask(p)) << code;
    p.toFoundation = true;
    EXPECT_FALSE(ask(p)) << code;
  }
}

TEST_F(PlacementTest, LowCodesDifferOnlyInTheirGroupTest) {
  // code -> {same suit, same colour, other colour} accepted down on a 7 of hearts.
  struct Row {
    int code;
    bool suit, colour, other;
  } rows[] = {
      {0, true, false, false}, {11, true, false, false}, {1, true, true, false},  {3, false, false, true},
      {2, true, true, true},   {8, true, true, true},    {13, true, true, true},  {9, true, true, true},
      {-7, true, true, true},  {6, false, false, false}, {250, true, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(ask(tableauDrop("7H", "6H", r.code, 0)), r.suit);
    EXPECT_EQ(ask(tableauDrop("7H", "6D", r.code, 0)), r.colour);
    EXPECT_EQ(ask(tableauDrop("7H", "6S", r.code, 0)), r.other);
    EXPECT_FALSE(ask(tableauDrop("7H", "5S", r.code, 0)));  // no rank step
    // Every one of them opens an empty pile by its start rule, code 6 too.
    EXPECT_TRUE(ask(tableauDrop("", "KS", r.code, 0)));
    EXPECT_FALSE(ask(tableauDrop("", "QS", r.code, 0)));
  }
}

TEST_F(PlacementTest, CodeFourRefusesEvenAnEmptyPile) {
  EXPECT_FALSE(ask(tableauDrop("", "KS", 4, 0)));
  Placement p = tableauDrop("", "KS", 4, 0);
  p.startRule = -1;
  EXPECT_FALSE(ask(p));
  EXPECT_FALSE(ask(tableauDrop("7H", "6S", 4, 0)));
}

TEST_F(PlacementTest, GenericRankStepOnTheTableau) {
  struct Row {
    const char* what;
    const char* target;
    const char* moving;
    int direction, baseRank;
    bool extraRule, ok;
  } rows[] = {
      {"up", "5H", "6S", 1, 1, false, true},
      {"up refuses down", "5H", "4S", 1, 1, false, false},
      {"base rank takes nothing", "AH", "2S", 1, 1, false, false},
      {"base rank with extra rule", "AH", "2S", 1, 1, true, true},
      {"ace on king, up", "KH", "AS", 1, 1, false, true},
      {"queen on king, up", "KH", "QS", 1, 1, false, false},
      {"king base rank stops the wrap", "KH", "AS", 1, 13, false, false},
      {"down", "5H", "4S", 0, 1, false, true},
      {"king on ace, down", "AH", "KS", 0, 7, false, true},
      {"two on ace, down", "AH", "2S", 0, 7, false, false},
      {"down, base rank", "5H", "4S", 0, 5, false, false},
      {"ace with base code 82 stops", "AH", "KS", 0, 82, false, false},
      {"ace with base code 83 and extra rule", "AH", "KS", 0, 83, true, true},
      {"either: queen on king", "KH", "QS", 2, 1, false, true},
      {"either: ace on king", "KH", "AS", 2, 1, false, true},
      {"either: two on ace (base 1)", "AH", "2S", 2, 1, false, false},
      {"either: six on five", "5H", "6S", 2, 1, false, true},
      {"either: four on five", "5H", "4S", 2, 1, false, true},
      {"other direction: no step", "5H", "4S", 3, 1, false, false},
      {"other direction: no step up", "5H", "6S", -1, 1, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Placement p = tableauDrop(r.target, r.moving, 2, r.direction, r.baseRank);
    p.extraRule = r.extraRule;
    EXPECT_EQ(ask(p), r.ok);
  }
}

TEST_F(PlacementTest, GenericRankStepOnFoundations) {
  struct Row {
    const char* what;
    const char* target;
    const char* moving;
    int startRule, direction;
    bool ok;
  } rows[] = {
      {"ace on king from a 7", "KH", "AH", 7, 1, true},
      {"two on ace from a 7", "AH", "2H", 7, 1, true},
      {"ace on king from the ace", "KH", "AH", 1, 1, false},
      {"king on ace from the king", "AH", "KH", 13, 0, false},
      {"king on ace from a 7", "AH", "KH", 7, 0, true},
      {"queen on king, down", "KH", "QH", 13, 0, true},
      {"queen on king, either", "KH", "QH", 1, 2, true},
      {"ace on king, either from ace", "KH", "AH", 1, 2, false},
      {"two on ace, either", "AH", "2H", 1, 2, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(ask(foundationDrop(r.target, r.moving, r.startRule, r.direction)), r.ok);
  }
}

TEST_F(PlacementTest, BaseCardBuildNeverWrapsAndIgnoresTheBaseRank) {
  table.rule(255, 2).rule(175, 1);
  EXPECT_TRUE(ask(tableauDrop("AH", "2S", 2, 1, 1)));
  EXPECT_FALSE(ask(tableauDrop("KH", "AS", 2, 1, 1)));
  EXPECT_TRUE(ask(tableauDrop("5H", "6S", 2, 1, 5)));
  table.rule(175, 0);
  EXPECT_FALSE(ask(tableauDrop("AH", "KS", 2, 0, 7)));
  EXPECT_TRUE(ask(tableauDrop("KH", "QS", 2, 0, 13)));
  RuleContext ctx;
  EXPECT_TRUE(fnBaseCardBuild(ctx, card("KH"), card("QS"), 0));
  EXPECT_FALSE(fnBaseCardBuild(ctx, card("AH"), card("2S"), 0));
  EXPECT_FALSE(fnBaseCardBuild(ctx, card("KH"), card("QS"), 1));  // pile 1 has no extra rule 2
  EXPECT_FALSE(fnBaseCardBuild(ctx, card("KH"), card("QS"), 40));
}

TEST_F(PlacementTest, EmptyPileByStartRule) {
  Placement p = tableauDrop("", "9C", 2, 0);
  struct Row {
    int startRule, baseRank;
    bool ok;
  } rows[] = {{-1, 1, true}, {9, 1, true}, {10, 1, false}, {0, 1, false}, {0, -1, true}};
  for (const Row& r : rows) {
    p.startRule = r.startRule;
    p.baseRank = r.baseRank;
    EXPECT_EQ(ask(p), r.ok) << r.startRule << "/" << r.baseRank;
  }
  // The target passed as 0 is empty too.
  p.target = 0;
  p.startRule = 9;
  EXPECT_TRUE(ask(p));
  p.startRule = StartCode::CompletedRunR;
  EXPECT_FALSE(ask(p));
  p.startRule = StartCode::CompletedRunS;
  EXPECT_FALSE(ask(p));
}

TEST_F(PlacementTest, StartCodesBySource) {
  table.piles(4, 8, 4).setup("S=2C; W=3C 4C; X=5C; T0=6C; R0=7C; F0=AH");
  RuleContext ctx;
  struct Row {
    int start;
    const char* card;
    bool ok;
  } rows[] = {
      {StartCode::FromStockGroup, "2C", true},   {StartCode::FromStockGroup, "4C", true},
      {StartCode::FromStockGroup, "5C", true},   {StartCode::FromStockGroup, "9D", true},  // nowhere
      {StartCode::FromStockGroup, "6C", false},  {StartCode::FromStockGroup, "7C", false},
      {StartCode::FromStockGroup, "AH", false},  {StartCode::NotFromTableau, "6C", false},
      {StartCode::NotFromTableau, "7C", true},   {StartCode::NotFromTableau, "AH", true},
      {StartCode::NotFromTableau, "4C", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(1, static_cast<char>(r.start)) + r.card);
    Placement p = tableauDrop("", r.card, 2, 0);
    p.startRule = r.start;
    p.pileIndex = 5;
    EXPECT_EQ(fnCanPlaceCard(ctx, p), r.ok);
  }
}

TEST_F(PlacementTest, SingleCardStartCode) {
  RuleContext ctx;
  Placement p = tableauDrop("", "9C", 2, 0);
  p.startRule = StartCode::SingleCard;
  ctx.cardHeight = 96;
  ctx.dragHeight = 96;
  EXPECT_TRUE(fnCanPlaceCard(ctx, p));
  ctx.dragHeight = 96 + 18;
  EXPECT_FALSE(fnCanPlaceCard(ctx, p));
}

TEST_F(PlacementTest, FirstFoundationRankStartCodes) {
  table.piles(4, 8, 2).setup("W=4C 5D; R0=9S");
  Placement p = foundationDrop("", "5D", ']', 1, 2, 1);
  EXPECT_FALSE(ask(p));  // none started: only a reserve card
  p.moving = card("9S");
  EXPECT_TRUE(ask(p));
  p.startRule = '\\';
  p.moving = card("5D");
  EXPECT_TRUE(ask(p));  // none started: any card
  table.setup("F2=5H 6H");
  for (int start : {'\\', ']'}) {
    p.startRule = start;
    p.moving = card("5D");
    EXPECT_TRUE(ask(p)) << start;
    p.moving = card("9S");
    EXPECT_FALSE(ask(p)) << start;
    p.moving = card("6D");
    EXPECT_FALSE(ask(p)) << start;
  }
  // Foundations that disagree leave no rank that opens the others.
  table.setup("F3=7C");
  p.moving = card("5D");
  EXPECT_FALSE(ask(p));
}

TEST_F(PlacementTest, ReserveThenWasteStartCode) {
  table.piles(4, 8, 3).setup("W=4C 5D; R1=9S; T2=8H");
  Placement p = tableauDrop("", "5D", 2, 0);
  p.startRule = StartCode::ReserveThenWaste;
  EXPECT_FALSE(ask(p));
  p.moving = card("9S");
  EXPECT_TRUE(ask(p));
  p.moving = card("8H");
  EXPECT_FALSE(ask(p));
  table.setup("R1=");
  p.moving = card("5D");
  EXPECT_TRUE(ask(p));
  p.moving = card("8H");
  EXPECT_FALSE(ask(p));
}

TEST_F(PlacementTest, FoundationStartAllowedRankAndColourBalance) {
  RuleContext ctx;
  table.piles(4, 8, 0).rule(55, 'Q').rule(56, 'Q').rule(57, 'Q').rule(58, 'Q');
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'Q', card("AH")));
  EXPECT_FALSE(fnFoundationStartAllowed(ctx, 'Q', card("2H")));
  table.setup("F0=AH; F1=AD");
  EXPECT_FALSE(fnFoundationStartAllowed(ctx, 'Q', card("AH2")));  // a third red of four
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'Q', card("AS")));
  // 'Q' does not count suits, 'U' does.
  table.setup("F1=AC");
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'Q', card("AC2")));
  table.rule(55, 'U').rule(56, 'U').rule(57, 'U').rule(58, 'U');
  EXPECT_FALSE(fnFoundationStartAllowed(ctx, 'U', card("AC2")));
  EXPECT_FALSE(fnFoundationStartAllowed(ctx, 'U', card("AH2")));
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'U', card("AD")));
  struct Row {
    int code;
    const char* card;
    bool ok;
  } ranks[] = {{'T', "KS", true}, {'T', "AS", false}, {'Z', "2S", true}, {'Z', "AS", false},
               {'P', "AS", true}, {'P', "KS", false}, {'R', "7S", true}, {'\\', "7S", true}};
  for (const Row& r : ranks) EXPECT_EQ(fnFoundationStartAllowed(ctx, r.code, card(r.card)), r.ok) << r.code;
}

TEST_F(PlacementTest, FoundationStartAllowedWithAnOddNumberOfFoundationsStillOpensTheLast) {
  // Three foundations share the code: one red and one black started, the third opens either way.
  RuleContext ctx;
  table.piles(3, 8, 0).rule(55, 'Q').rule(56, 'Q').rule(57, 'Q').setup("F0=AH; F1=AS");
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'Q', card("AD")));
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'Q', card("AC")));
  table.setup("F1=AD");
  EXPECT_FALSE(fnFoundationStartAllowed(ctx, 'Q', card("AH2")));
}

TEST_F(PlacementTest, JokersReportErrorSuitThroughTheSinkOnly) {
  RecordingSink sink;
  RuleContext ctx;
  table.piles(4, 8, 0).rule(55, 'R').rule(56, 'R').setup("F0=JK AH");
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'R', card("JK")));  // no sink: nothing shown
  ctx.messages = &sink;
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'R', card("JK")));
  EXPECT_EQ(sink.shown, (std::vector<std::string>{"Error suit - 1", "Error suit - 1"}));
  sink.shown.clear();
  EXPECT_TRUE(fnFoundationStartAllowed(ctx, 'R', card("5H")));
  EXPECT_EQ(sink.shown.size(), 1u);
  sink.shown.clear();
  // The rank test comes first: a joker is no Ace, and nothing is shown.
  EXPECT_FALSE(fnFoundationStartAllowed(ctx, 'Q', card("JK")));
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PlacementTest, FoundationGateOne) {
  table.piles(4, 8, 0).rule(37, 1).setup("S=2C; T0=5H 2H; W=3H");
  // A tableau card reaches no foundation while the stock or the waste holds a card.
  EXPECT_FALSE(ask(foundationDrop("AH", "2H", 1, 1)));
  EXPECT_TRUE(ask(foundationDrop("2H", "3H", 1, 1)));  // from the waste
  Placement onTableau = tableauDrop("3C", "2H", 3, 0);
  EXPECT_TRUE(ask(onTableau));
  table.setup("S=; W=");
  EXPECT_TRUE(ask(foundationDrop("AH", "2H", 1, 1)));
}

TEST_F(PlacementTest, FoundationGateCycle) {
  table.piles(4, 4, 0).rule(37, 3).setup("S=9D; W=4C 5D; T0=AH; T1=6S 6C; T2=KS; T3=8H 9H 2S");
  // The longest pile is 3 (the last): the waste card goes to pile 0 only, whatever the build code.
  Placement p = tableauDrop("AH", "5D", 4, 0);
  EXPECT_TRUE(ask(p));
  p.pileIndex = 1;
  p.target = card("6C");
  EXPECT_FALSE(ask(p));
  // Any other card is refused everywhere while the waste holds cards; a tableau card also on foundations.
  p = tableauDrop("AH", "KS", 12, 0);
  EXPECT_FALSE(ask(p));
  EXPECT_FALSE(ask(foundationDrop("AS", "2S", 1, 1)));
  // With the waste empty but the stock not: tableau cards still go nowhere, other cards by their rules.
  table.setup("W=");
  EXPECT_FALSE(ask(p));
  EXPECT_TRUE(ask(tableauDrop("AH", "9D", 12, 0)));
  table.rule(37, 2).rule(388, 5).setup("W=4C 5D");
  p = tableauDrop("AH", "5D", 12, 0);
  p.pileIndex = 3;  // 5 dealt, 2 left: the fourth card turned goes to pile index 3
  EXPECT_TRUE(ask(p));
  p.pileIndex = 0;
  EXPECT_FALSE(ask(p));
}

TEST_F(PlacementTest, FoundationSuitRuleTail) {
  table.piles(8, 8, 0).setup("F0=AH; F1=AC; F2=AS");
  table.rule(51, 1);
  EXPECT_TRUE(ask(foundationDrop("", "AD", 1, 1, 0, 3)));
  EXPECT_FALSE(ask(foundationDrop("", "AH2", 1, 1, 0, 3)));
  // The tail binds only an empty foundation.
  EXPECT_TRUE(ask(foundationDrop("AH", "2H", 1, 1, 0, 0)));
  table.rule(51, 2);  // alternating colours from foundation 0 (red): index 3 black
  EXPECT_FALSE(ask(foundationDrop("", "AD", 1, 1, 0, 3)));
  EXPECT_TRUE(ask(foundationDrop("", "AC2", 1, 1, 0, 3)));
  table.rule(51, 3);  // two reds and two blacks per group of four: one black, two red used
  EXPECT_FALSE(ask(foundationDrop("", "AC2", 1, 1, 0, 3)));
  EXPECT_TRUE(ask(foundationDrop("", "AD", 1, 1, 0, 3)));
  EXPECT_TRUE(ask(foundationDrop("", "AC2", 1, 1, 0, 4)));
  table.rule(51, 4).setup("F8=AH");
  EXPECT_FALSE(ask(foundationDrop("", "AH2", 1, 1, 0, 9)));
  EXPECT_TRUE(ask(foundationDrop("", "AD", 1, 1, 0, 9)));
}

TEST_F(PlacementTest, ReserveDropCarriesTheGateAndTheTail) {
  // A code-81 reserve drop asks as a foundation: gate 1 and the tail apply, the tail reading the
  // foundation whose index is the reserve's.
  table.piles(4, 8, 4).rule(37, 1).rule(51, 1).setup("S=9D; T0=KC 5H; W=4H; F1=AS");
  Placement p{-1, card("5H"), -1, -1, -1, 81, true, true, 1};
  EXPECT_FALSE(ask(p));
  p.moving = card("4H");
  EXPECT_TRUE(ask(p));
  table.setup("F1=").setup("F0=AH");
  EXPECT_FALSE(ask(p));
}

TEST_F(PlacementTest, TailOnlyTurnsYesIntoNo) {
  table.piles(8, 8, 0).setup("F0=AH; F1=AC; F2=AS 2S; F5=AD");
  const char* movers[] = {"AD", "AH2", "2S", "3S", "KC", "JK", "AC2", "5D"};
  for (int code : {0, 2, 12, 20, 29, 92, 127, 178}) {
    for (int i = 0; i < 8; ++i) {
      for (const char* m : movers) {
        const int top = topCard(model::PileLists().foundations[static_cast<size_t>(i)]);
        Placement p{top > 0 ? top : -1, card(m), 1, 1, 1, code, true, true, i};
        table.rule(51, 0);
        const bool without = ask(p);
        for (int tail = 1; tail <= 4; ++tail) {
          table.rule(51, tail);
          if (ask(p)) {
            EXPECT_TRUE(without) << code << " " << i << " " << m << " tail " << tail;
          }
        }
      }
    }
  }
}

TEST_F(PlacementTest, EveryCodeWithARuleBlockIsDispatched) {
  const std::vector<int> expected = {
      4,   5,   7,   11,  12,  14,  15,  16,  17,  18,  19,  20,  21,  23,  24,  25,  26,  27,  28,  29,
      30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,
      50,  51,  52,  53,  54,  55,  56,  57,  58,  60,  61,  62,  63,  64,  67,  68,  69,  70,  71,  72,
      73,  75,  76,  77,  78,  79,  80,  81,  82,  83,  86,  87,  91,  92,  93,  94,  95,  96,  97,  98,
      99,  100, 101, 102, 104, 105, 106, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 120, 121,
      122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141,
      142, 143, 144, 147, 148, 149, 150, 151, 152, 153, 155, 156, 157, 158, 159, 160, 162, 163, 164, 165,
      166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 181, 182};
  EXPECT_EQ(expected.size(), 156u);
  EXPECT_EQ(ruleBlockCodes(), expected);
  for (int code : {-1, 183, 400}) EXPECT_FALSE(hasRuleBlock(code)) << code;
}

// A code without a rule block or group test answers exactly as code 2 with the same direction.
TEST_F(PlacementTest, CodesWithoutARuleBlockAnswerAsCodeTwo) {
  const int unlisted[] = {2, 8, 9, 10, 13, 22, 59, 65, 66, 74, 84, 85, 88, 89, 90, 103,
                          107, 119, 145, 146, 154, 161, 180, 183, 250, 400, -1, -10};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    rulestest::RandomTable random(seed);
    random.deal();
    RuleContext ctx;
    for (int question = 0; question < 40; ++question) {
      Placement p{random.anyCard(), random.anyCard(), random.between(-1, 14), random.between(-1, 14),
                  random.between(-1, 3), 2, random.between(0, 1) == 1, random.between(0, 1) == 1,
                  random.between(0, 15)};
      const bool asCodeTwo = fnCanPlaceCard(ctx, p);
      for (int code : unlisted) {
        p.buildCode = code;
        EXPECT_EQ(fnCanPlaceCard(ctx, p), asCodeTwo) << "seed " << seed << " code " << code;
      }
    }
  }
}

// Codes that read a foundation beside the target refuse when it is missing or empty, at every
// index up to the highest (run under the address sanitizer).
TEST_F(PlacementTest, MissingOrEmptyFoundationsRefuse) {
  struct Row {
    int code;
    const char* moving;
    const char* top;  // the target foundation's card
  } rows[] = {
      {42, "KC", "QC"},  // the King needs foundation i + 6 to show a King
      {97, "5S", "2H"},  // foundation i - [382]/2 gives the base rank
      {120, "KS", ""},   // foundation i - 8 gives the suit
      {173, "2S", "AS"},  // foundation 0 decides for all
      {182, "5S", "4S"},  // foundation i + 8 gives the suit
  };
  for (const Row& r : rows) {
    for (int i = 0; i < model::kFoundationLines; ++i) {
      SCOPED_TRACE(std::to_string(r.code) + " at " + std::to_string(i));
      model::resetGameModel();
      table.piles(16, 40, 16).setup("T0=5S");
      if (*r.top) table.foundation(i, r.top);
      const int top = topCard(model::PileLists().foundations[static_cast<size_t>(i)]);
      // Every foundation but the target is empty: whatever it reads is missing or empty.
      EXPECT_FALSE(ask(Placement{top > 0 ? top : -1, card(r.moving), 1, 1, 1, r.code, true, true, i}));
    }
    for (int i : {16, 20, 39, -1}) EXPECT_FALSE(ask(Placement{-1, card(r.moving), 1, 1, 1, r.code, true, true, i}));
  }
}

}  // namespace
