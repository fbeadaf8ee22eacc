// The build codes decided by a family predicate and the codes of grids and rings.
#include "code_cases.h"

namespace {

using rulestest::Case;
using rulestest::F;
using rulestest::Tb;
using FamilyCodesTest = rulestest::CodeCasesTest;

TEST_F(FamilyCodesTest, FamilyPredicates) {
  checkAll({
      {"5 start rank, a rank the previous holds", 5, F, 1, "9H", "F0=7S 9S; W=9H; r56=9", true},
      {"5 start rank, a rank the previous lacks", 5, F, 1, "9H", "F0=7S 8S; W=9H; r56=9", false},
      {"5 other start rank", 5, F, 1, "8H", "F0=7S 8S; W=8H; r56=9", false},
      {"122 other colour", 122, F, 1, "9H", "F0=7S 9S; W=9H", true},
      {"122 same colour", 122, F, 1, "9C", "F0=7S 9S; W=9C", false},
      {"62 jack with its ace free", 62, F, 4, "JS", "T0=AS; W=JS; r54=30; r59=11", true},
      {"62 jack without its ace", 62, F, 4, "JH", "T0=AS; W=JH; r54=30; r59=11", false},
      {"67 empty pile, waste card", 67, Tb, 1, "5C", "W=5C", true},
      {"67 empty pile, tableau card", 67, Tb, 1, "5C", "T3=5C", false},
      {"67 pile with cards", 67, Tb, 1, "5C", "T1=6D; W=5C", false},
      {"71 jump over a card", 71, Tb, 8, "5H", "T6=5H; T7=6H; r30=5", true},
      {"71 jump over a gap", 71, Tb, 8, "5H", "T6=5H; r30=5", false},
      {"71 onto a card", 71, Tb, 8, "5H", "T6=5H; T7=6H; T8=9C; r30=5", false},
      {"113 an empty grid", 113, Tb, 4, "5C", "W=5C; r383=25", true},
      {"148 a two of a new suit", 148, Tb, 0, "2C", "T1=AH AD", true},
      {"148 a two of a used suit", 148, Tb, 0, "2H", "T1=AH AD", false},
      {"148 not a two", 148, Tb, 0, "3C", "T1=AH AD", false},
      {"149 ascending", 149, Tb, 2, "6C", "T2=5H; W=6C; s130=2000", true},
      {"149 ascending, same colour", 149, Tb, 2, "6H", "T2=5H; W=6H; s130=2000", false},
      {"149 ascending refuses down", 149, Tb, 2, "4C", "T2=5H; W=4C; s130=2000", false},
      {"149 descending", 149, Tb, 2, "4C", "T2=5H; W=4C; s130=1000", true},
      {"149 second slot", 149, Tb, 7, "6C", "T7=5H; W=6C; s131=0200", true},
      {"149 empty: any", 149, Tb, 2, "9C", "W=9C", true},
      {"179 down", 179, Tb, 1, "4C", "T1=5H; T5=4C", true},
      {"179 wrap", 179, Tb, 1, "KC", "T1=AH; T5=KC", true},
      {"179 a group onto a pile fanned right", 179, Tb, 1, "4C", "T1=5H; T5=4C 3D; r6=1", false},
      {"179 a single card onto it", 179, Tb, 1, "3D", "T1=4C; T5=4C2 3D; r6=1", true},
      {"179 a group elsewhere", 179, Tb, 8, "4C", "T8=5H; T5=4C 3D; r6=1", true},
      {"182 suit and snake column", 182, F, 1, "5S", "F9=2S; T0=AH 5S", true},
      {"182 other column", 182, F, 2, "5S", "F10=2S; T0=AH 5S", false},
      {"182 other suit", 182, F, 1, "5S", "F9=2H; T0=AH 5S", false},
  });
}

TEST_F(FamilyCodesTest, RowPositionCodes) {
  checkAll({
      {"159 waste card", 159, F, 0, "2H", "F0=AH; W=2H", true},
      {"159 pile 2 with piles 3-4 holding", 159, F, 0, "2H", "F0=AH; T1=2H; T3=9C", false},
      {"159 pile 2 with piles 3-4 empty", 159, F, 0, "2H", "F0=AH; T1=2H; T0=9C", true},
      {"159 empty: ace", 159, F, 0, "AS", "T3=AS", true},
      {"174 pile 2 with pile 1 holding", 174, F, 0, "2H", "F0=AH; T1=2H; T0=9C", false},
      {"174 pile 2 with pile 1 empty", 174, F, 0, "2H", "F0=AH; T1=2H; T3=9C", true},
      {"160 empty: waste card", 160, Tb, 5, "9C", "W=9C", true},
      {"160 empty: king from the line", 160, Tb, 5, "KC", "T3=KC", true},
      {"160 empty: queen", 160, Tb, 5, "QC", "T3=QC", false},
      {"160 covered by the line", 160, Tb, 5, "KC", "T2=KC; T3=5D", false},
      {"160 suit down", 160, Tb, 5, "8C", "T5=9C; W=8C", true},
      {"175 pile 2 with pile 1 holding", 175, Tb, 1, "4S", "T0=9C; T1=5H; W=4S", false},
      {"175 pile 2, down", 175, Tb, 1, "4S", "T1=5H; W=4S", true},
      {"175 from a covered pile", 175, Tb, 1, "4S", "T1=5H; T2=4S", false},
      {"175 empty: king", 175, Tb, 1, "KS", "W=KS; r136=13", true},
      {"175 empty: queen", 175, Tb, 1, "QS", "W=QS; r136=13", false},
      {"167 diagonal neighbour", 167, Tb, 7, "4H", "T7=5H; T1=4H", true},
      {"167 other neighbour", 167, Tb, 7, "4H", "T7=5H; T3=4H", true},
      {"167 too far", 167, Tb, 7, "4H", "T7=5H; T9=4H", false},
      {"167 empty: same row", 167, Tb, 7, "4H", "T6=4H", true},
      {"167 empty: other row", 167, Tb, 7, "4H", "T1=4H", false},
      {"170 empty: waste card", 170, Tb, 5, "4C", "W=4C", true},
      {"170 empty: tableau card", 170, Tb, 5, "4C", "T1=4C", false},
      {"170 from a diamond neighbour", 170, Tb, 5, "4C", "T5=5H; T1=4C", true},
      {"170 from a cell that is no neighbour", 170, Tb, 5, "4C", "T5=5H; T3=4C", false},
      {"170 from the waste", 170, Tb, 5, "4C", "T5=5H; W=4C", true},
  });
}

TEST_F(FamilyCodesTest, GridCodes) {
  checkAll({
      {"70 middle column from the left", 70, Tb, 5, "5H", "T4=5H; r30=4", true},
      {"70 middle column, far cell", 70, Tb, 5, "5H", "T7=5H; r30=4", false},
      {"70 middle column from above", 70, Tb, 5, "5H", "T1=5H; r30=4", true},
      {"70 first column from the row before", 70, Tb, 4, "5H", "T3=5H; r30=4", false},
      {"70 first column from the right", 70, Tb, 4, "5H", "T5=5H; r30=4", true},
      {"70 last column from the left", 70, Tb, 7, "5H", "T6=5H; r30=4", true},
      {"70 last column from the next row", 70, Tb, 7, "5H", "T8=5H; r30=4", false},
      {"70 onto a card", 70, Tb, 5, "5H", "T4=5H; T5=2C; r30=4", false},
      {"70 no grid width", 70, Tb, 5, "5H", "T4=5H", false},
      {"116 orthogonal, empty", 116, Tb, 4, "5H", "T1=5H", true},
      {"116 diagonal", 116, Tb, 4, "5H", "T0=5H", false},
      {"116 any step", 116, Tb, 4, "8C", "T4=9C; T5=8C", true},
      {"116 no step", 116, Tb, 4, "5C", "T4=9C; T5=5C", false},
      {"138 ace from a ring pile", 138, F, 0, "AH", "T2=AH", true},
      {"138 ace from an open cell", 138, F, 0, "AH", "T14=AH", true},
      {"138 ace from a closed cell", 138, F, 0, "AH", "T14=AH; T0=2C; T10=3C; T4=4C; T13=5C", false},
      {"138 from the waste", 138, F, 0, "AH", "W=AH", false},
      {"138 a king on 13 cards", 138, F, 0, "KH2", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH; T2=KH2", true},
      {"138 down after", 138, F, 0, "QH2", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH2; T2=QH2", true},
      {"139 empty ring pile from the cell it faces", 139, Tb, 3, "5H", "T17=5H", true},
      {"139 empty ring pile from another cell", 139, Tb, 3, "5H", "T14=5H", false},
      {"139 empty ring pile from the ring", 139, Tb, 3, "5H", "T5=5H", false},
      {"139 king then ace: up", 139, Tb, 3, "2H", "T3=KH AH; T5=2H", true},
      {"139 nine then eight: down", 139, Tb, 3, "7H", "T3=9H 8H; T5=7H", true},
      {"139 nine then eight refuses up", 139, Tb, 3, "9H2", "T3=9H 8H; T5=9H2", false},
      {"139 one card either way", 139, Tb, 3, "8H", "T3=9H; T5=8H", true},
      {"139 other suit", 139, Tb, 3, "8D", "T3=9H; T5=8D", false},
      {"139 no wrap", 139, Tb, 3, "AH", "T3=KH; T5=AH", false},
      {"139 onto a cell", 139, Tb, 14, "8H", "T14=9H; T5=8H", false},
      {"139 from the waste", 139, Tb, 3, "8H", "T3=9H; W=8H", false},
  });
}

TEST_F(FamilyCodesTest, ThreeRowsAndSides) {
  checkAll({
      {"150 empty first row from the second", 150, Tb, 3, "8H", "T14=8H", true},
      {"150 from the first row", 150, Tb, 3, "8H", "T2=8H", false},
      {"150 empty second row under an empty pile", 150, Tb, 15, "8H", "T26=8H", false},
      {"150 empty second row under a card", 150, Tb, 15, "8H", "T26=8H; T3=2C", true},
      {"150 the card beneath moves up", 150, Tb, 3, "8H", "T3=9H; T15=8H", true},
      {"150 a covered target", 150, Tb, 3, "8H", "T3=9H; T27=2C; T14=8H", false},
      {"150 same suit down", 150, Tb, 3, "8C", "T3=9H; T14=8C", false},
      {"151 free ace", 151, F, 0, "AH", "T14=AH", true},
      {"151 covered ace", 151, F, 0, "AH", "T2=AH; T14=2C", false},
      {"169 red across onto a side slot, any rank", 169, Tb, 0, "5D", "T0=6C; T4=5D; S=KD", true},
      {"169 red across, another rank", 169, Tb, 0, "9D", "T0=6C; T4=9D; S=KD", true},
      {"169 red from the same side", 169, Tb, 0, "5D", "T0=6C; T1=5D; S=KD", false},
      {"169 red across from the waste", 169, Tb, 0, "5D", "T0=6C; W=5D", false},
      {"169 red down on a side slot from a side slot", 169, Tb, 2, "5D", "T2=6H; T1=5D; S=KD", true},
      {"169 red down from a middle slot", 169, Tb, 2, "5D", "T2=6H; T5=5D; S=KD", false},
      {"169 red from the waste", 169, Tb, 2, "5D", "T2=6H; W=5D", true},
      {"169 black up on a middle slot", 169, Tb, 4, "7S", "T4=6C; W=7S", true},
      {"169 black up on a side slot", 169, Tb, 0, "7S", "T0=6C; W=7S", false},
      {"169 stock group empty: counts as the waste", 169, Tb, 2, "5D", "T2=6H; T5=5D", true},
      {"169 reserve card", 169, Tb, 2, "5D", "T2=6H; R0=5D", false},
  });
}

}  // namespace
