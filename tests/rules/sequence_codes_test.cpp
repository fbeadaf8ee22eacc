// The build codes that look only at the cards, the target pile and its neighbour foundations.
#include <string>

#include "code_cases.h"

namespace {

using rulestest::Case;
using rulestest::F;
using rulestest::Tb;
using SequenceCodesTest = rulestest::CodeCasesTest;

TEST_F(SequenceCodesTest, StepsThatCountOnPastTheKing) {
  checkAll({
      {"ace on queen", 14, F, 0, "AS", "F0=QH", true},
      {"king on jack", 14, F, 0, "KS", "F0=JH", true},
      {"three on ace", 14, F, 0, "3D", "F0=AH", true},
      {"two on ace", 14, F, 0, "2D", "F0=AH", false},
      {"empty: rank k-1", 14, F, 0, "AD", "", true},
      {"empty: not k", 14, F, 0, "2D", "", false},
      {"four on ace", 15, F, 0, "4C", "F0=AH", true},
      {"ace on jack", 15, F, 0, "AC", "F0=JH", true},
      {"two on jack", 16, F, 0, "2C", "F0=JH", true},
      {"empty: a 3", 16, F, 0, "3C", "", true},
      {"five on ace", 16, F, 0, "5C", "F0=AH", true},
      {"passed as 0: rank k", 14, F, 0, "2C", "", true, 1, 1, 0},
  });
}

TEST_F(SequenceCodesTest, CodesThatHandOverToTheGenericTest) {
  checkAll({
      {"11 queen on king refused", 11, Tb, 0, "QH", "T0=KH", false, 13, 0},
      {"11 queen on jack refused", 11, Tb, 0, "QH", "T0=JH", false, 13, 1},
      {"11 same suit down", 11, Tb, 0, "9H", "T0=TH", true, 13, 0},
      {"11 other suit down", 11, Tb, 0, "9D", "T0=TH", false, 13, 0},
      {"11 empty by start rule", 11, Tb, 0, "KD", "", true, 13, 0},
      {"21 same suit refused", 21, Tb, 0, "9H", "T0=TH", false, 13, 0},
      {"21 other suit down", 21, Tb, 0, "9S", "T0=TH", true, 13, 0},
      {"21 other suit up refused", 21, Tb, 0, "JS", "T0=TH", false, 13, 0},
      {"24 queen on king", 24, Tb, 0, "QH", "T0=KH", false, 13, 2},
      {"24 king on queen", 24, Tb, 0, "KH", "T0=QH", false, 13, 2},
      {"24 jack on queen", 24, Tb, 0, "JH", "T0=QH", true, 13, 2},
      {"24 other suit", 24, Tb, 0, "JD", "T0=QH", false, 13, 2},
      {"34 down", 34, Tb, 0, "4C", "T0=5H", true, 13, 1},
      {"34 up refused", 34, Tb, 0, "6C", "T0=5H", false, 13, 1},
      {"34 empty: start rule", 34, Tb, 0, "KC", "", true, 13, 1},
      {"34 empty: other card", 34, Tb, 0, "QC", "", false, 13, 1},
      {"35 ace on king", 35, Tb, 0, "AC", "T0=KH", true, 13, 0},
      {"35 king on ace", 35, Tb, 0, "KC", "T0=AH", true, 13, 0},
      {"35 jump refused", 35, Tb, 0, "7C", "T0=5H", false, 13, 0},
  });
}

TEST_F(SequenceCodesTest, StepsOfTwoBySuit) {
  checkAll({
      {"25 up two", 25, Tb, 0, "7H", "T0=5H", true, 13, 1},
      {"25 down two", 25, Tb, 0, "3H", "T0=5H", true, 13, 0},
      {"25 down with direction 2", 25, Tb, 0, "3H", "T0=5H", true, 13, 2},
      {"25 other suit", 25, Tb, 0, "7D", "T0=5H", false, 13, 1},
      {"25 empty: start rule", 25, Tb, 0, "KD", "", true, 13, 1},
      {"61 up two", 61, F, 0, "7H", "F0=3H 5H", true},
      {"61 two on king", 61, F, 0, "2H", "F0=JH KH", true},
      {"61 ace on queen", 61, F, 0, "AH", "F0=TH QH", true},
      {"61 ace on queen of other suit", 61, F, 0, "AD", "F0=TH QH", false},
      {"61 full: generic up, any suit", 61, F, 0, "6D", "F0=AH 3H 5H 7H 9H JH KH 2H 4H 6H 8H TH 5H", true},
      {"61 full: generic refuses a jump", 61, F, 0, "7D", "F0=AH 3H 5H 7H 9H JH KH 2H 4H 6H 8H TH 5H", false},
      {"61 not full: no wrap to ace", 61, F, 0, "AH", "F0=JH KH", false},
      {"43 two up", 43, F, 0, "5S", "F0=3S", true},
      {"43 no wrap", 43, F, 0, "AS", "F0=QS", false},
      {"106 empty by start rule", 106, F, 0, "2S", "r55=2", true, 2},
      {"106 two up", 106, F, 0, "4S", "F0=2S", true, 2},
      {"106 other suit", 106, F, 0, "4H", "F0=2S", false, 2},
      {"41 wraps", 41, F, 0, "AS", "F0=QS", true},
      {"41 other suit", 41, F, 0, "AD", "F0=QS", false},
      {"41 empty: start rank, new suit", 41, F, 1, "AD", "F0=AS; r56=1", true},
      {"41 empty: start rank, same suit", 41, F, 1, "AS2", "F0=AS; r56=1", false},
      {"41 empty upper group", 41, F, 5, "AS2", "F0=AS; F4=AH; r60=1", true},
  });
}

TEST_F(SequenceCodesTest, ShortAndAlternatingPiles) {
  checkAll({
      {"26 empty start 13: king", 26, Tb, 2, "KS", "r137=13", true},
      {"26 empty start 13: queen", 26, Tb, 2, "QS", "r137=13", false},
      {"26 empty start -1", 26, Tb, 2, "QS", "r137=-1", true},
      {"26 empty start 1", 26, Tb, 2, "AS", "r137=1", false},
      {"26 two cards: either way", 26, Tb, 2, "4S", "T2=6H 5H", true},
      {"26 three cards: full", 26, Tb, 2, "4S", "T2=7H 6H 5H", false},
      {"26 no wrap", 26, Tb, 2, "AS", "T2=KH", false},
      {"28 empty: any", 28, Tb, 0, "9S", "", true},
      {"28 ace takes a 2 only", 28, Tb, 0, "2S", "T0=AH", true},
      {"28 king on ace refused", 28, Tb, 0, "KS", "T0=AH", false},
      {"28 king takes a queen", 28, Tb, 0, "QS", "T0=KH", true},
      {"28 either way", 28, Tb, 0, "6S", "T0=5H", true},
      {"60 needs the suit", 60, Tb, 0, "6S", "T0=5H", false},
      {"60 in suit", 60, Tb, 0, "6H", "T0=5H", true},
      {"30 7-8 takes 9", 30, Tb, 0, "9H", "T0=7H 8H", true},
      {"30 7-8 refuses 7", 30, Tb, 0, "7H2", "T0=7H 8H", false},
      {"30 8-7 takes 6", 30, Tb, 0, "6H", "T0=8H 7H", true},
      {"30 8-7 refuses 8", 30, Tb, 0, "8H2", "T0=8H 7H", false},
      {"30 single 8 takes 7", 30, Tb, 0, "7H", "T0=8H", true},
      {"30 single 8 takes 9", 30, Tb, 0, "9H", "T0=8H", true},
      {"30 other suit", 30, Tb, 0, "9D", "T0=8H", false},
      {"30 no king on ace", 30, Tb, 0, "KH", "T0=AH", false},
      {"30 no ace on king", 30, Tb, 0, "AH", "T0=KH", false},
      {"30 empty takes nothing", 30, Tb, 0, "AH", "", false},
      {"30 on a foundation reads the foundation", 30, F, 1, "9H", "F1=7H 8H; T1=8H2 7H2", true},
  });
}

TEST_F(SequenceCodesTest, UpToTheKingThenDown) {
  const char* run = "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH";
  checkAll({
      {"up", 29, F, 0, "3H", "F0=AH 2H", true},
      {"up other suit", 29, F, 0, "3D", "F0=AH 2H", false},
      {"full run: second king", 29, F, 0, "KH2", run, true},
      {"full run: queen refused", 29, F, 0, "QH", run, false},
      {"full run: other king", 29, F, 0, "KD", run, false},
      {"after the second king: queen", 29, F, 0, "QH2", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH2", true},
      {"after the second king: ace refused", 29, F, 0, "AH2", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH2",
       false},
      {"empty: start test", 29, F, 0, "AS", "r55=81", true, 'Q'},
      {"empty: start test refuses", 29, F, 0, "2S", "r55=81", false, 'Q'},
  });
}

TEST_F(SequenceCodesTest, SuitSequencesWithStops) {
  checkAll({
      {"31 suit down", 31, F, 0, "4C", "F0=5C", true},
      {"31 on ace", 31, F, 0, "KC", "F0=AC", false},
      {"32 suit up", 32, F, 0, "6C", "F0=5C", true},
      {"32 on king", 32, F, 0, "AC", "F0=KC", false},
      {"42 up", 42, F, 0, "6C", "F0=5C", true},
      {"42 king while partner shows a king", 42, F, 0, "KC", "F0=QC; F6=KD", true},
      {"42 king while partner shows a queen", 42, F, 0, "KC", "F0=QC; F6=JD QD", false},
      {"42 king with partner empty", 42, F, 0, "KC", "F0=QC", false},
      {"42 king with partner missing", 42, F, 10, "KC", "F10=QC", false},
      {"42 king at the last foundation", 42, F, 15, "KC", "F15=QC", false},
      {"121 empty: jack", 121, F, 0, "JC", "", true},
      {"121 empty: queen", 121, F, 0, "QC", "", false},
      {"121 suit down", 121, F, 0, "TC", "F0=JC", true},
      {"105 suit down", 105, Tb, 3, "4C", "T3=5C", true},
      {"105 wrap down", 105, Tb, 3, "KC", "T3=AC", true},
      {"105 empty takes nothing", 105, Tb, 3, "KC", "", false},
      {"98 empty: start rank", 98, F, 0, "7C", "r55=7", true, 7},
      {"98 seven on ace", 98, F, 0, "7C", "F0=AC", true},
      {"98 two on ace", 98, F, 0, "2C", "F0=AC", true},
      {"98 other suit", 98, F, 0, "7D", "F0=AC", false},
      {"78 empty: ace", 78, F, 0, "AD", "", true},
      {"78 any ace on king", 78, F, 0, "AD", "F0=QC KC", true},
      {"78 suit up", 78, F, 0, "3C", "F0=2C", true},
      {"78 other suit up", 78, F, 0, "3D", "F0=2C", false},
  });
}

TEST_F(SequenceCodesTest, DoublingAndFourOfEachRank) {
  std::string full48 = "F0=";
  for (int k = 0; k < 48; ++k) full48 += k % 2 ? "2H " : "3H ";
  full48 += "; F1=QS";
  checkAll({
      {"four on two", 37, F, 1, "4D", "F1=2S", true},
      {"three on eight", 37, F, 1, "3D", "F1=8S", true},
      {"ace on seven", 37, F, 1, "AD", "F1=7S", true},
      {"five on two", 37, F, 1, "5D", "F1=2S", false},
      {"king too early", 37, F, 1, "KD", "F0=AH; F1=QS", false},
      {"king at 48 cards", 37, F, 1, "KD", full48.c_str(), true},
      {"77 empty: ace", 77, F, 0, "AD", "", true},
      {"77 fourth ace", 77, F, 0, "AD", "F0=AH AS AC", true},
      {"77 two after four aces", 77, F, 0, "2D", "F0=AH AS AC AD2", true},
      {"77 ace after four aces", 77, F, 0, "AD", "F0=AH AS AC AD2", false},
      {"73 pile number", 73, Tb, 4, "5S", "", true},
      {"73 other rank", 73, Tb, 4, "4S", "T4=5H", false},
      {"126 same rank", 126, Tb, 0, "5S", "T0=5H", true},
      {"126 other rank", 126, Tb, 0, "6S", "T0=5H", false},
      {"126 empty: any", 126, Tb, 0, "6S", "", true},
      {"76 lower", 76, Tb, 0, "2S", "T0=5H", true},
      {"76 higher", 76, Tb, 0, "6S", "T0=5H", false},
      {"133 down two", 133, Tb, 0, "3S", "T0=5H", true},
      {"133 queen on ace", 133, Tb, 0, "QS", "T0=AH", true},
      {"133 king on two", 133, Tb, 0, "KS", "T0=2H", true},
      {"133 down one", 133, Tb, 0, "4S", "T0=5H", false},
  });
}

TEST_F(SequenceCodesTest, AceAndKingRules) {
  checkAll({
      {"20 up", 20, F, 0, "6S", "F0=5H", true},
      {"20 empty: ace", 20, F, 0, "AS", "", true},
      {"20 empty: two", 20, F, 0, "2S", "", false},
      {"20 ace on king", 20, F, 0, "AS", "F0=KH", true},
      {"39 empty: ace", 39, F, 0, "AS", "", true},
      {"39 up", 39, F, 0, "6S", "F0=5H", true},
      {"39 no queen", 39, F, 0, "QS", "F0=JH", false},
      {"39 target 0: ace", 39, F, 0, "AS", "", true, 1, 1, 0},
      {"39 target 0: two", 39, F, 0, "2S", "", false, 1, 1, 0},
      {"44 target 0: ace", 44, F, 0, "AS", "", true, 1, 1, 0},
      {"44 queen", 44, F, 0, "QS", "F0=JH", true},
      {"44 no king", 44, F, 0, "KS", "F0=QH", false},
      {"92 ace only", 92, Tb, 0, "AS", "T0=5H", true},
      {"92 not a two", 92, Tb, 0, "2S", "", false},
      {"147 ace only", 147, Tb, 0, "AS", "", true},
      {"12 anything", 12, Tb, 0, "9S", "T0=2H", true},
      {"68 any step", 68, Tb, 0, "AS", "T0=KH", true},
      {"68 empty takes nothing", 68, Tb, 0, "AS", "", false},
      {"176 start 13: down", 176, F, 0, "QS", "F0=KS; r55=13", true, 13},
      {"176 start 13: up refused", 176, F, 0, "8S", "F0=KS 7S; r55=13", false, 13},
      {"176 start 1: up", 176, F, 0, "8S", "F0=AS 7S; r55=1", true},
      {"176 empty: start rank", 176, F, 0, "KS", "r55=13", true, 13},
  });
}

TEST_F(SequenceCodesTest, FoundationsWithCourtLimits) {
  checkAll({
      {"46 empty: start rank", 46, F, 2, "AS", "r57=1", true},
      {"46 up", 46, F, 2, "6S", "F2=5H", true},
      {"46 no queen", 46, F, 2, "QS", "F2=JH", false},
      {"49 empty needs tableau pile i", 49, F, 2, "AS", "r57=1", false},
      {"49 empty with tableau pile i", 49, F, 2, "AS", "r57=1; T2=9D", true},
      {"51 empty: tableau bottom of the suit", 51, F, 2, "AS", "r57=1; T2=9S 4H", true},
      {"51 empty: tableau bottom of another suit", 51, F, 2, "AS", "r57=1; T2=4H 9S", false},
      {"51 started: any suit up", 51, F, 2, "2H", "F2=AS; T2=4H 9S", true},
      {"47 empty: start rank", 47, F, 2, "KS", "r57=13", true, 13, 0},
      {"47 wrap down", 47, F, 2, "KS", "F2=AH", true, 13, 0},
      {"47 no queen", 47, F, 2, "QS", "F2=KH", false, 13, 0},
      {"50 below 8: no tableau test", 50, F, 2, "KS", "r57=13", true, 13, 0},
      {"50 needs tableau pile i-8", 50, F, 9, "KS", "r64=13", false, 13, 0},
      {"50 with tableau pile i-8", 50, F, 9, "KS", "r64=13; T1=5D", true, 13, 0},
      {"52 suit of tableau pile i-8", 52, F, 9, "KS", "r64=13; T1=5S 6D", true, 13, 0},
      {"52 other suit", 52, F, 9, "KS", "r64=13; T1=5D 6S", false, 13, 0},
      {"52 below 8", 52, F, 3, "KS", "r58=13", true, 13, 0},
  });
}

TEST_F(SequenceCodesTest, FoundationsOpeningInOrder) {
  const char* done = "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH";
  std::string doneAnd = std::string(done) + "; F1=AD";
  checkAll({
      {"36 first opens by base rank", 36, F, 0, "AS", "", true},
      {"36 second waits for the first", 36, F, 1, "AS", "", false},
      {"36 second after the first", 36, F, 1, "AS", "F0=AH", true},
      {"36 down wrap", 36, F, 1, "KS", "F1=AH", true},
      {"53 first", 53, F, 0, "AS", "r55=1", true},
      {"53 second before the first is done", 53, F, 1, "AS", "F0=AH; r56=1", false},
      {"53 second after", 53, F, 1, "AS", (std::string(done) + "; r56=1").c_str(), true},
      {"53 third opens after foundation 0 alone", 53, F, 2, "2S", (doneAnd + "; F2=AS").c_str(), true},
      {"118 second before", 118, F, 1, "AS", "F0=AH", false},
      {"118 second after", 118, F, 1, "AS", done, true},
      {"118 wrap up", 118, F, 1, "AS", (doneAnd + " 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD").c_str(), true},
      {"132 ace in order", 132, F, 1, "AS", done, true},
      {"132 ace too early", 132, F, 1, "AS", "F0=AH", false},
      {"132 up any suit", 132, F, 1, "2S", doneAnd.c_str(), true},
      {"164 up needs the previous done", 164, F, 2, "3S", "F0=AH; F2=2C", false},
      {"165 tableau empty", 165, Tb, 1, "9S", done, true},
      {"165 previous not done", 165, Tb, 1, "9S", "F0=AH", false},
      {"165 down", 165, Tb, 1, "8S", (std::string(done) + "; T1=9H").c_str(), true},
  });
}

TEST_F(SequenceCodesTest, CyclesAndStops) {
  checkAll({
      {"83 down", 83, F, 2, "7S", "F2=KH 8H", true},
      {"83 index 2 stops at a 3", 83, F, 2, "2S", "F2=5H 4H 3H", false},
      {"83 index 6: a 7 passes before 13 cards", 83, F, 6, "6S", "F6=9H 8H 7H", true},
      {"83 index 6: a 7 stops at 13 cards", 83, F, 6, "6S", "F6=7H 6H 5H 4H 3H 2H AH KH QH JH TH 9H 7D", false},
      {"86 hearts then clubs", 86, F, 0, "2C", "F0=AH", true},
      {"86 clubs then diamonds", 86, F, 0, "3D", "F0=AH 2C", true},
      {"86 spades then hearts", 86, F, 0, "5H", "F0=4S", true},
      {"86 wrong suit", 86, F, 0, "2D", "F0=AH", false},
      {"86 empty: ace", 86, F, 0, "AD", "", true},
      {"87 empty: any", 87, F, 0, "9D", "", true},
      {"87 down in the cycle", 87, F, 0, "8D", "F0=9C", true},
      {"104 index 5 with a 5 on top", 104, F, 5, "6S", "F5=4S 5S", false},
      {"104 index 5 with a 4 on top", 104, F, 5, "5S", "F5=4S", true},
      {"104 index 0 stops at the queen", 104, F, 0, "KS", "F0=QS", false},
      {"104 wrap up", 104, F, 1, "AS", "F1=KS", true},
      {"104 other suit", 104, F, 1, "AD", "F1=KS", false},
      {"127 27th card", 127, F, 0, "AH2",
       "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", true},
      {"127 28th card", 127, F, 0, "2H2",
       "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", false},
      {"127 empty: suits distinct", 127, F, 1, "AH2", "F0=AH; r56=1", false},
      {"178 empty: no suit test", 178, F, 1, "AH2", "F0=AH; r56=1", true},
      {"178 up any suit", 178, F, 1, "2D", "F1=AH", true},
  });
}

}  // namespace
