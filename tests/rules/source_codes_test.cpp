// The build codes that look at where the moving card comes from, at the stock and the waste, and
// at piles laid out in rows and groups. T<k> is tableau index k (pile number k + 1).
#include "code_cases.h"

namespace {

using rulestest::Case;
using rulestest::F;
using rulestest::Rs;
using rulestest::Tb;
using SourceCodesTest = rulestest::CodeCasesTest;

TEST_F(SourceCodesTest, SourcesOfTheCard) {
  checkAll({
      {"7 while tableau pile 1 holds a card", 7, Tb, 3, "6H", "T0=2C; T3=7S; W=6H", false},
      {"7 red 6 on black 7", 7, Tb, 3, "6H", "T3=7S; W=6H", true},
      {"7 black 6 on black 7", 7, Tb, 3, "6C", "T3=7S; W=6C", false},
      {"7 while the stock holds a card", 7, Tb, 3, "6H", "T3=7S; W=6H; S=2D", false},
      {"7 empty: any", 7, Tb, 3, "QC", "W=QC", true},
      {"17 waste card", 17, Tb, 2, "5C", "T2=KH; W=5C", true},
      {"17 tableau card", 17, Tb, 2, "5C", "T2=KH; T5=5C", false},
      {"18 tableau card on a pile", 18, Tb, 2, "5C", "T2=KH; T5=5C", false},
      {"18 tableau card on an empty pile", 18, Tb, 2, "5C", "T5=5C", true},
      {"18 waste card on a pile", 18, Tb, 2, "5C", "T2=KH; W=5C", true},
      {"18 waste card on an empty pile", 18, Tb, 2, "5C", "W=5C", true},
      {"19 reserve card", 19, Tb, 2, "5C", "R0=5C", false},
      {"19 foundation card", 19, Tb, 2, "5C", "F0=5C", true},
      {"33 one card", 33, Tb, 2, "5C", "T2=KH; W=5C", true},
      {"33 two cards", 33, Tb, 2, "5C", "T2=KH QH; W=5C", false},
      {"177 reserve card", 177, Tb, 2, "5C", "R0=5C", false},
      {"177 tableau card on an empty pile", 177, Tb, 2, "5C", "T5=5C", true},
      {"177 tableau card on a pile", 177, Tb, 2, "5C", "T2=9D; T5=5C", false},
      {"157 reserve card", 157, Tb, 2, "5C", "T2=9D; R3=5C", true},
      {"157 waste card", 157, Tb, 2, "5C", "W=5C", false},
      {"27 other colour down", 27, Tb, 2, "8C", "T2=9D; T6=8C", true, 13, 0},
      {"27 same colour", 27, Tb, 2, "8H", "T2=9D; T6=8H", false, 13, 0},
      {"27 from a foundation", 27, Tb, 2, "8C", "T2=9D; F1=8C", false, 13, 0},
      {"27 from a reserve", 27, Tb, 2, "8C", "T2=9D; R1=8C", false, 13, 0},
  });
}

TEST_F(SourceCodesTest, StockAndWaste) {
  checkAll({
      {"23 waste empty, suit up", 23, F, 0, "3H", "F0=AH 2H; T1=3H", true},
      {"23 waste holds a card", 23, F, 0, "3H", "F0=AH 2H; T1=3H; W=9C", false},
      {"23 empty target", 23, F, 0, "AH", "T1=AH", false},
      {"55 three in the waste", 55, Tb, 1, "5D", "T1=4H; W=9C 8C 5D", false},
      {"55 one in the waste: that card", 55, Tb, 1, "5D", "T1=4H; W=5D", true},
      {"55 one in the waste: another card", 55, Tb, 1, "5H", "T1=4H; W=5D; T2=5H", false},
      {"55 waste empty: colour up", 55, Tb, 1, "5H", "T1=4H; T2=5H", true},
      {"55 waste empty: other colour", 55, Tb, 1, "5C", "T1=4H; T2=5C", false},
      {"55 empty by start rule", 55, Tb, 1, "KC", "T2=KC; r136=13", true},
      {"57 stock empty: either way", 57, Tb, 1, "AC", "T1=KH; W=AC", true},
      {"57 stock holds a card", 57, Tb, 1, "AC", "T1=KH; W=AC; S=4D", false},
      {"57 empty takes nothing", 57, Tb, 1, "AC", "W=AC", false},
      {"108 stock empty: any on an empty pile", 108, Tb, 1, "9C", "W=9C", true},
      {"108 suit either way", 108, Tb, 1, "TH", "T1=9H; W=TH", true},
      {"108 stock holds a card", 108, Tb, 1, "9C", "W=9C; S=2D", false},
      {"129 empty takes nothing", 129, Tb, 1, "9C", "W=9C", false},
      {"129 suit either way", 129, Tb, 1, "8H", "T1=9H; W=8H", true},
      {"163 tableau card while dealing", 163, Tb, 1, "9C", "T4=9C; S=2D", false},
      {"163 tableau card after dealing", 163, Tb, 1, "9C", "T4=9C", true},
      {"163 onto a pile", 163, Tb, 1, "9C", "T1=TD; W=9C", false},
      {"40 rank of the count", 40, F, 0, "5C", "W=5C; S=2D 3D; g0=18", true},
      {"40 a king at a multiple of 13", 40, F, 0, "KC", "W=KC; S=2D 3D; g0=26", true},
      {"40 other rank", 40, F, 0, "6C", "W=6C; S=2D 3D; g0=18", false},
      {"40 last card goes anywhere", 40, F, 0, "6C", "W=6C", true},
  });
}

TEST_F(SourceCodesTest, RowsOfEightFilledFromTheWaste) {
  checkAll({
      {"38 king opens the first empty pile", 38, Tb, 3, "KS", "T0=KH; T1=KD; T2=KC; W=KS", true},
      {"38 king skips an empty pile", 38, Tb, 3, "KS", "T0=KH; T2=KC; W=KS", false},
      {"38 from the tableau", 38, Tb, 3, "KS", "T0=KH; T1=KD; T2=KC; T9=KS; W=5C", false},
      {"38 card after the last started pile", 38, Tb, 2, "5S", "T0=KH; T1=KD; T2=KC; W=5S", true},
      {"38 card with a pile after it", 38, Tb, 1, "5S", "T0=KH; T1=KD; T2=KC; W=5S", false},
      {"38 waste empty: king on -1", 38, Tb, 4, "KS", "T9=KS", true},
      {"38 waste empty: any on a lone king", 38, Tb, 4, "5S", "T4=KH; T9=5S", true},
      {"38 waste empty: queen on a lone king", 38, Tb, 4, "QS", "T4=KH; T9=QS", false},
      {"45 waste empty: longer pile down", 45, Tb, 4, "5S", "T4=KH 6H; T9=5S", true},
      {"45 waste empty: king refused", 45, Tb, 4, "KS", "T4=KH 6H; T9=KS", false},
      {"48 queens head the rows", 48, Tb, 0, "QS", "W=QS", true},
      {"48 waste empty: queen on -1", 48, Tb, 4, "QS", "T9=QS", true},
      {"48 waste empty: king on a lone queen", 48, Tb, 4, "KS", "T4=QH; T9=KS", true},
  });
}

TEST_F(SourceCodesTest, StartRanksAndBases) {
  checkAll({
      {"54 empty: start rank from the waste", 54, Tb, 1, "9S", "W=9S; r136=9", true},
      {"54 empty: from the tableau", 54, Tb, 1, "9S", "T5=9S; r136=9", false},
      {"54 empty: start -1", 54, Tb, 1, "4S", "W=4S; r136=-1", true},
      {"54 down", 54, Tb, 1, "4S", "T1=5H; T5=4S", true},
      {"54 wrap with extra rule 1", 54, Tb, 1, "KS", "T1=AH; T5=KS; r256=1", true},
      {"54 wrap without it", 54, Tb, 1, "KS", "T1=AH; T5=KS", false},
      {"56 from a later pile", 56, Tb, 3, "7S", "T3=7H; T4=7S", true},
      {"56 from an earlier pile", 56, Tb, 3, "7S", "T3=7H; T2=7S", false},
      {"56 from the waste", 56, Tb, 3, "7S", "T3=7H; W=7S", false},
      {"69 empty pile", 69, Tb, 3, "7S", "W=7S", true},
      {"69 pile with cards", 69, Tb, 3, "7S", "T3=8H; W=7S", false},
      {"93 a pile with its base takes +3 in suit", 93, Tb, 1, "7H", "T1=AH 4H; W=7H; r136=1", true},
      {"93 other suit", 93, Tb, 1, "7D", "T1=AH 4H; W=7D; r136=1", false},
      {"93 empty: base rank", 93, Tb, 1, "AD", "W=AD; r136=1", true},
      {"93 misplaced bases change places", 93, Tb, 1, "AS", "T1=2H; T4=AS; r136=1; r139=2", true},
      {"93 a misplaced base takes no other card", 93, Tb, 1, "5H", "T1=2H; W=5H; r136=1", false},
      {"172 start rank of the bottoms' colour", 172, Tb, 2, "KS", "T0=4C; W=KS; r137=13", true},
      {"172 red card with a black bottom", 172, Tb, 2, "KH", "T0=4C; W=KH; r137=13", false},
      {"172 onto a pile", 172, Tb, 2, "KS", "T2=4C; W=KS; r137=13", false},
      {"181 tableau card down", 181, Tb, 1, "4S", "T1=5H; T5=4S", true},
      {"181 tableau card up", 181, Tb, 1, "6S", "T1=5H; T5=6S", false},
      {"181 waste card any rank", 181, Tb, 1, "JS", "T1=5H; W=JS", true},
  });
}

TEST_F(SourceCodesTest, ReservesAndFoundations) {
  checkAll({
      {"79 thirteenth from the own reserve", 79, F, 2, "KC",
       "F2=AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC; R2=KC; r57=1", true},
      {"79 thirteenth from another reserve", 79, F, 2, "KC",
       "F2=AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC; R1=KC; r57=1", false},
      {"79 thirteenth from the waste", 79, F, 2, "KC", "F2=AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC; W=KC; r57=1",
       false},
      {"79 reserve card on five cards", 79, F, 2, "6C", "F2=AC 2C 3C 4C 5C; R2=6C; r57=1", false},
      {"79 waste card on five cards", 79, F, 2, "6D", "F2=AC 2C 3C 4C 5C; W=6D; r57=1", true},
      {"81 card from another reserve", 81, Rs, 1, "5C", "R3=5C", false},
      {"81 tableau card", 81, Rs, 1, "5C", "T3=5C", false},
      {"81 waste card on an empty reserve", 81, Rs, 1, "5C", "W=5C", true},
      {"81 suit either way", 81, Rs, 1, "6C", "R1=5C; W=6C", true},
      {"81 other suit", 81, Rs, 1, "6D", "R1=5C; W=6D", false},
      {"80 tableau card", 80, Tb, 1, "6C", "T1=5C; T6=6C", false},
      {"80 waste card in suit", 80, Tb, 1, "4C", "T1=5C; W=4C", true},
      {"58 ace pair", 58, F, 1, "AD", "F0=AH; W=AD", true},
      {"58 ace of the other colour", 58, F, 1, "AC", "F0=AH; W=AC", false},
      {"58 a two on an empty foundation", 58, F, 1, "2D", "W=2D", false},
      {"58 pile 6 card to foundation 1", 58, F, 1, "2H", "F1=AH; T5=2H; S=9C; r72=1", true},
      {"58 pile 6 card to foundation 0", 64, F, 0, "2H", "F0=AH; T5=2H; S=9C", false, 1, 1},
      {"64 pile 6 card after the stock", 64, F, 0, "2H", "F0=AH; T5=2H; r71=1", true},
      {"64 down by the foundation's direction", 64, F, 2, "QC", "F2=KC; W=QC", true},
      {"82 stock empty: suits distinct", 82, F, 1, "AD", "F0=AH; W=; T3=AD", true},
      {"82 same suit as a started one", 82, F, 1, "AH2", "F0=AH; T3=AH2", false},
      {"82 while the stock holds cards", 82, F, 1, "AD", "F0=AH; T3=AD; S=5C", false},
      {"82 started: same suit hands over", 82, F, 0, "2H", "F0=AH; T3=2H", true},
      {"82 started: other suit", 82, F, 0, "2D", "F0=AH; T3=2D", false},
  });
}

TEST_F(SourceCodesTest, ArithmeticOnCardCodes) {
  checkAll({
      {"94 red king on the ace of clubs", 94, Tb, 1, "KD", "T1=AC; W=KD", true},
      {"94 black king on the ace of clubs", 94, Tb, 1, "KS", "T1=AC; W=KS", false},
      {"94 no king on the first ace of hearts", 94, Tb, 1, "KS", "T1=AH; W=KS", false},
      {"94 king on the second deck's ace of hearts", 94, Tb, 1, "KS", "T1=AH2; W=KS", true},
      {"94 down other colour", 94, Tb, 1, "8S", "T1=9H; W=8S", true},
      {"94 reserve card while a later one holds", 94, Tb, 1, "8S", "T1=9H; R1=8S; R3=2D", false},
      {"94 reserve card, later ones empty", 94, Tb, 1, "8S", "T1=9H; R4=8S; R5=2D", true},
      {"94 empty: waste card while a reserve holds", 94, Tb, 1, "8S", "W=8S; R4=2D", false},
      {"94 empty: waste card", 94, Tb, 1, "8S", "W=8S", true},
      {"94 empty: tableau card", 94, Tb, 1, "8S", "T6=8S", false},
      {"95 ace on a king", 95, F, 1, "AH", "F1=KH; W=AH", true},
      {"95 no ace after the last king", 95, F, 1, "AS", "F1=KS4; W=AS", false},
      {"95 up in suit", 95, F, 1, "TH", "F1=9H; W=TH", true},
      {"95 empty: an ace", 95, F, 1, "AH", "W=AH", true},
  });
}

TEST_F(SourceCodesTest, RowsAndHalfRows) {
  checkAll({
      {"100 index 3 from pile 12", 100, Tb, 3, "8S", "T3=9H; T11=8S; T0=2C; T1=2C2; T2=2C3; T4=2C4; T5=3C; T6=3C2; "
       "T7=3C3; T8=3C4; T9=4C; T10=4C2; T12=4C3; T13=4C4; T14=5C; T15=5C2; T16=5C3; T17=5C4; T18=6C; T19=6C2; "
       "T20=6C3; T21=6C4; T22=7C; T23=7C2; T24=7C3; T25=7C4; T26=8C; T27=8C2; T28=8C3; T29=8C4; T30=9C; T31=9C2; "
       "S=QD", true},
      {"100 index 3 from pile 20", 100, Tb, 3, "8S", "T3=9H; T19=8S", false},
      {"100 empty index 3 from pile 12", 100, Tb, 3, "8S", "T11=8S", true},
      {"100 last row from the waste", 100, Tb, 25, "8S", "W=8S", true},
      {"100 rows not clear", 100, Tb, 3, "8S", "T3=9H; T11=8S; S=QD", false},
      {"99 from the first row when clear", 99, F, 0, "AS", "T2=AS", true},
      {"99 from the second row", 99, F, 0, "AS", "T9=AS", false},
      {"99 first row with a gap above a card", 99, F, 0, "AS", "T2=AS; T10=5D", false},
      {"158 reserve card when clear", 158, Tb, 4, "8S", "R0=8S", true},
      {"158 reserve card with a gap above a card", 158, Tb, 4, "8S", "R0=8S; T12=5D", false},
      {"158 from the row after", 158, Tb, 4, "8S", "T12=8S", true},
      {"158 onto a pile", 158, Tb, 4, "8S", "T4=9D; T12=8S", false},
      {"101 index 12 with 10 and 11 empty", 101, Tb, 12, "9H", "T12=TH; W=9H", true},
      {"101 index 12 with 11 holding", 101, Tb, 12, "9H", "T12=TH; T11=2C; W=9H", false},
      {"101 index 16 with 17-19 empty", 101, Tb, 16, "9H", "T16=TH; T10=2C; W=9H", true},
      {"101 index 16 with 19 holding", 101, Tb, 16, "9H", "T16=TH; T19=2C; W=9H", false},
      {"101 card from an inner pile", 101, Tb, 16, "9H", "T16=TH; T2=9H; T1=2C", false},
      {"101 empty half-row end", 101, Tb, 4, "9H", "W=9H", true},
      {"101 empty half-row end with a card in the half", 101, Tb, 4, "9H", "W=9H; T1=2C", false},
      {"101 empty inner pile", 101, Tb, 2, "9H", "W=9H", false},
      {"109 free from the first row: reserve empty", 109, F, 0, "3H", "F0=2H; T2=3H; T10=4C", true},
      {"109 first row covered", 109, F, 0, "3H", "F0=2H; T2=3H; T10=4C; R2=5C", false},
      {"109 middle rows: the pile above empty", 109, F, 0, "3H", "F0=2H; T10=3H; T18=4C", true},
      {"109 middle rows covered", 109, F, 0, "3H", "F0=2H; T10=3H; T18=4C; T2=5C", false},
  });
}

TEST_F(SourceCodesTest, PilesFreedInTurn) {
  checkAll({
      {"117 pile 1 while pile 4 holds", 117, F, 0, "AS", "T0=AS; T3=5C", false},
      {"117 pile 1 after 4, 5, 6", 117, F, 0, "AS", "T0=AS", true},
      {"117 pile 6 always", 117, F, 0, "AS", "T5=AS; T3=5C; T4=6C", true},
      {"117 pile 3 while pile 6 holds", 117, F, 0, "AS", "T2=AS; T5=5C", false},
      {"117 waste card", 117, F, 0, "AS", "W=AS", false},
      {"131 pile 1 while index 2 holds", 131, F, 0, "AS", "T0=AS; T2=5C; r55=1", false},
      {"131 pile 2 when index 5 is empty", 131, F, 0, "AS", "T1=AS; r55=1", true},
      {"131 suits distinct on an empty foundation", 131, F, 1, "AS2", "F0=AS; W=AS2; r56=1", false},
      {"131 down by direction", 131, F, 0, "QS", "F0=KS; W=QS", true},
      {"142 from its own tableau pile", 142, F, 2, "5S", "F2=4S; T2=5S", true},
      {"142 from another pile", 142, F, 2, "5S", "F2=4S; T5=5S; T2=2D", false},
      {"142 any card while the own pile is empty", 142, F, 2, "5S", "F2=4S; T5=5S", true},
      {"143 reserve 1 while reserve 3 holds", 143, Tb, 1, "4H", "T1=5H; R0=4H; R2=9C", false},
      {"143 reserve 1 after reserve 3", 143, Tb, 1, "4H", "T1=5H; R0=4H", true},
      {"143 empty pile refuses a reserve card", 143, Tb, 1, "4H", "R3=4H", false},
      {"144 up in suit", 144, F, 1, "5H", "F1=4H; R1=5H", true},
      {"144 reserve 2 while reserve 3 holds", 144, F, 1, "5H", "F1=4H; R1=5H; R2=9C", false},
  });
}

TEST_F(SourceCodesTest, LayoutsOfFixedSources) {
  checkAll({
      {"63 first pass: pile 3 to index 5", 63, Tb, 5, "8H", "T5=9H; T2=8H; s85=1", false, 13, 0},
      {"63 first pass: pile 3 to index 1", 63, Tb, 1, "8H", "T1=9H; T2=8H; s85=1", true, 13, 0},
      {"63 first pass: pile 8 to index 2", 63, Tb, 2, "8H", "T2=9H; T7=8H; s85=1", false, 13, 0},
      {"63 second pass: pile 3 to index 5", 63, Tb, 5, "8H", "T5=9H; T2=8H; s85=2", true, 13, 0},
      {"63 other suit", 63, Tb, 1, "8D", "T1=9H; T2=8D; s85=2", false, 13, 0},
      {"110 ace opens after the previous", 110, F, 1, "AS", "F0=AH; T4=AS", true},
      {"110 ace before the previous", 110, F, 1, "AS", "T4=AS", false},
      {"110 seven on the ace from its own tableau pile", 110, F, 1, "7S", "F1=AS; T1=7S", true},
      {"110 seven from another pile", 110, F, 1, "7S", "F1=AS; T3=7S", false},
      {"110 waste card", 110, F, 1, "AS", "F0=AH; W=AS", false},
      {"111 second row source", 111, F, 0, "2H", "F0=AH; T9=2H; r71=1", false},
      {"111 up by direction", 111, F, 0, "2H", "F0=AH; T1=2H; r71=1", true},
      {"112 onto the second row", 112, Tb, 9, "2H", "T9=AH; W=2H", false},
      {"112 up or down in suit", 112, Tb, 2, "2H", "T2=3H; W=2H", true},
      {"114 first piles always", 114, F, 1, "2H", "F1=AH; T4=2H", true},
      {"114 lower piles while the upper are full", 114, F, 1, "2H", "F1=AH; T15=2H; T0=5C; T1=5C2; T2=5C3; T3=5C4; "
       "T4=6C; T5=6C2; T6=6C3; T7=6C4; T8=7C; T9=7C2; T10=7C3; T11=7C4; T12=8C", false},
      {"114 lower piles with a gap above", 114, F, 1, "2H", "F1=AH; T15=2H", true},
      {"114 empty: first foundation's start", 114, F, 1, "5H", "W=5H; r55=5", true},
      {"115 upper row: empty, from the lower row", 115, Tb, 3, "2H", "T15=2H", true},
      {"115 upper row: onto a card", 115, Tb, 3, "2H", "T3=3C; T15=2H", false},
      {"115 upper row: the waste with no gap below", 115, Tb, 3, "2H", "W=2H; T13=AC; T14=AC2; T15=AC3; T16=AC4; "
       "T17=3S; T18=3S2; T19=3S3; T20=3S4; T21=4S", false},
      {"115 lower row: down other colour", 115, Tb, 14, "2H", "T14=3C; W=2H", true},
      {"130 first four from outside onto empty", 130, Tb, 2, "2H", "W=2H", true},
      {"130 first four from the tableau", 130, Tb, 2, "2H", "T6=2H", false},
      {"130 reserve card with no gap", 130, Tb, 5, "2H", "T5=3H; R0=2H; T4=AC; T6=AC2; T7=AC3; T8=AC4", false},
      {"130 reserve card with a gap", 130, Tb, 5, "2H", "T5=3H; R0=2H; T4=AC", true},
      {"134 empty: tableau card", 134, Tb, 2, "2H", "T6=2H", false},
      {"134 empty: waste card", 134, Tb, 2, "2H", "W=2H", true},
      {"134 first pile down", 134, Tb, 0, "4H", "T0=5C; W=4H", true},
      {"134 others up, not from pile 1", 134, Tb, 2, "6H", "T2=5C; T0=6H", false},
      {"134 not from a foundation", 134, Tb, 2, "6H", "T2=5C; F3=6H", false},
      {"137 five cards refuse", 137, Tb, 1, "6H", "T1=AC 2C 3C 4C 5C; W=6H", false},
      {"137 four cards: up", 137, Tb, 1, "6H", "T1=2C 3C 4C 5C; W=6H", true},
      {"141 king on index 3", 141, Tb, 3, "KH", "T3=5C; W=KH", true},
      {"141 king elsewhere", 141, Tb, 2, "KH", "W=KH", false},
      {"152 nothing onto 0-4", 152, Tb, 4, "8H", "T4=9H; W=8H", false},
      {"152 empty: not from the first piles", 152, Tb, 6, "8H", "T3=8H", false},
      {"152 empty: waste card", 152, Tb, 6, "8H", "W=8H", true},
      {"152 from a later pile", 152, Tb, 6, "8H", "T6=9H; T20=8H", false},
      {"166 from the fifth row", 166, F, 0, "2H", "F0=AH; T16=2H", true},
      {"166 from another row", 166, F, 0, "2H", "F0=AH; T10=2H", false},
      {"168 low foundations from pile 10", 168, F, 1, "2H", "F1=AH; T9=2H", true},
      {"168 high foundations from pile 10", 168, F, 5, "QH", "F5=KH; T9=QH", false},
      {"168 high foundations from pile 5 down", 168, F, 5, "QH", "F5=KH; T4=QH", true},
      {"171 chosen pile", 171, F, 0, "2H", "F0=AH; T1=2H", true},
      {"171 other pile", 171, F, 0, "2H", "F0=AH; T4=2H", false},
  });
}

}  // namespace
