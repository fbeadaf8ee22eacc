// The build codes that read the pattern of all foundations, and the foundations with jokers.
#include "code_cases.h"

namespace {

using rulestest::Case;
using rulestest::F;
using rulestest::Tb;
using PatternCodesTest = rulestest::CodeCasesTest;

TEST_F(PatternCodesTest, SharedStepAndDirection) {
  checkAll({
      {"91 before any step: a 2 on an ace", 91, F, 0, "2C", "F0=AH", true},
      {"91 before any step: a 3 on an ace", 91, F, 0, "3C", "F0=AH", true},
      {"91 before any step: a 4", 91, F, 0, "4C", "F0=AH", false},
      {"91 before any step: an ace on a queen", 91, F, 0, "AC", "F0=QH", true},
      {"91 empty: an ace", 91, F, 2, "AC", "", true},
      {"91 empty: a 2", 91, F, 2, "2C", "", false},
      {"91 by two: a 5 on a 3", 91, F, 0, "5C", "F0=3H; F1=AS 3S", true},
      {"91 by two: a 4 on a 3", 91, F, 0, "4C", "F0=3H; F1=AS 3S", false},
      {"91 by two: an ace on a queen", 91, F, 2, "AC", "F1=AS 3S; F2=QH", true},
      {"91 by two: empty takes an ace", 91, F, 2, "AC", "F1=AS 3S", true},
      {"91 the first foundation with two decides", 91, F, 3, "5C", "F0=AS 2S; F1=AH 3H; F3=4D", true},
      {"91 ace over king: by one", 91, F, 3, "AC", "F1=KS AS; F3=KD", true},
      {"91 a step that stays negative", 91, F, 0, "5C", "F0=7H; F1=5S 3S", true},
      {"102 the later foundation decides: down", 102, F, 2, "6D", "F0=AH 2H; F1=KS QS; F2=7D", true},
      {"102 the later foundation decides: not up", 102, F, 2, "8D", "F0=AH 2H; F1=KS QS; F2=7D", false},
      {"102 up", 102, F, 2, "8D", "F0=AH 2H; F2=7D", true},
      {"102 before any direction: down", 102, F, 2, "6D", "F2=7D", true},
      {"102 before any direction: up", 102, F, 2, "8D", "F2=7D", true},
      {"102 king then ace is up: the wrap", 102, F, 2, "AD", "F0=KH AH; F2=QD KD", true},
      {"102 other suit", 102, F, 2, "8C", "F2=7D", false},
      {"102 from a pile with an outer pile holding", 102, F, 2, "8D", "F2=7D; T1=8D; T0=2C", false},
  });
}

TEST_F(PatternCodesTest, SuitsAndColours) {
  checkAll({
      {"96 empty: suits distinct", 96, F, 1, "AD", "F0=AH", true},
      {"96 empty: a suit already there", 96, F, 1, "AH2", "F0=AH", false},
      {"96 started: same suit by direction", 96, F, 1, "2D", "F1=AD", true},
      {"96 started: other suit", 96, F, 1, "2H", "F1=AD", false},
      {"123 empty: the chosen suit", 123, F, 0, "7C", "s130=2", true, 7},
      {"123 empty: another suit", 123, F, 0, "7H", "s130=2", false, 7},
      {"123 started: other colour", 123, F, 0, "7C", "F0=7H", true, 7},
      {"123 started: same colour", 123, F, 0, "7D", "F0=7H", false, 7},
      {"123 not the base rank", 123, F, 0, "8C", "F0=7H", false, 7},
      {"135 first: an ace", 135, F, 0, "AH", "", true},
      {"135 first: an ace of a dealt suit", 135, F, 0, "AH", "F1=KH", false},
      {"135 first: after a foundation grew", 135, F, 0, "AH", "F1=KH QH", true},
      {"135 first: suit up", 135, F, 0, "2H", "F0=AH", true},
      {"135 other: a king", 135, F, 1, "KS", "", true},
      {"135 other: a queen", 135, F, 1, "QS", "", false},
      {"135 other: the first's suit", 135, F, 2, "KH", "F0=AH", false},
      {"135 other: down any suit", 135, F, 1, "QD", "F0=AH; F1=KS", true},
      {"120 a king of the partner's suit", 120, F, 9, "KS", "F1=AS", true},
      {"120 the partner's bottom card decides", 120, F, 9, "KS", "F1=AS 2H", true},
      {"120 a king of another suit", 120, F, 9, "KH", "F1=AS", false},
      {"120 not a king", 120, F, 9, "QS", "F1=AS", false},
      {"120 partner not started", 120, F, 9, "KS", "", false},
      {"120 onto a started foundation", 120, F, 9, "KS2", "F1=AS; F9=KD", false},
      {"140 empty: ace of the other colour", 140, F, 1, "AC", "F0=AH", true},
      {"140 empty: ace of the same colour", 140, F, 1, "AD", "F0=AH", false},
      {"140 ten cards", 140, F, 0, "JH", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH", false},
      {"140 suit up", 140, F, 0, "TH", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H", true},
      {"156 partner's suit", 156, F, 1, "AS2", "F0=AS", true},
      {"156 not the partner's suit", 156, F, 1, "AH", "F0=AS", false},
      {"156 no other foundation opens with it", 156, F, 2, "AS2", "F0=AS", false},
      {"156 another suit elsewhere", 156, F, 2, "AH", "F0=AS", true},
      {"156 customized game: own code and direction", 156, F, 1, "3S", "F1=4S; G=8003", true, 1, 0},
      {"156 catalogue game: up", 156, F, 1, "3S", "F1=4S", false, 1, 0},
      {"153 second waste card while playing", 153, F, 0, "5H", "F0=4H; X=5H; f2=1", false},
      {"153 second waste card otherwise", 153, F, 0, "5H", "F0=4H; X=5H", true},
      {"153 customized game: own direction", 153, F, 0, "3D", "F0=4H; W=3D; G=8003", true, 1, 0},
  });
}

TEST_F(PatternCodesTest, NineFoundations) {
  checkAll({
      {"124 index 4 takes its rank from any suit", 124, F, 4, "AS", "F4=AH AD; r59=1", true},
      {"124 index 4 takes nothing else", 124, F, 4, "2S", "F4=AH; r59=1", false},
      {"124 others refuse that rank", 124, F, 0, "AS", "r59=1; r55=1", false},
      {"124 others open by start rank", 124, F, 0, "KS", "r59=1; r55=13", true},
      {"124 upper group suits", 124, F, 6, "KC2", "F5=KC; r59=1; r61=13", false},
      {"124 by direction", 124, F, 0, "QS", "F0=KS; r59=1", true},
      {"128 the reserved suit elsewhere", 128, F, 0, "5H", "F3=AH; r55=5", false},
      {"128 another suit", 128, F, 0, "5S", "F3=AH; r55=5", true},
      {"128 the reserved suit on index 7", 128, F, 7, "5H", "F3=AH; r62=5", false},
      {"128 the reserved suit from foundation 4", 128, F, 7, "5D", "F4=JD; r62=5", false},
      {"128 index 4 opens with a jack of that suit", 128, F, 4, "JH", "F3=AH", true},
      {"128 index 4 with a jack of another suit", 128, F, 4, "JS", "F3=AH", false},
      {"128 index 3 builds up", 128, F, 3, "2H", "F3=AH", true},
      {"128 index 3 refuses a suit started elsewhere", 128, F, 3, "AS", "F0=5S", false},
      {"128 index 3 opens", 128, F, 3, "AD", "F0=5S", true},
      {"128 three suits at most while 3 and 4 wait", 128, F, 5, "5H", "F0=5S; F1=5C; F2=5D; r60=5", false},
      {"128 a suit already there", 128, F, 5, "5S2", "F0=5S; F1=5C; F2=5D; r60=5", true},
  });
}

TEST_F(PatternCodesTest, FixedOrders) {
  checkAll({
      {"155 ace then king", 155, Tb, 1, "KH", "T1=AH; r136=1", true},
      {"155 ace, king then two", 155, Tb, 1, "2H", "T1=AH KH; r136=1", true},
      {"155 other suit", 155, Tb, 1, "2D", "T1=AH KH; r136=1", false},
      {"155 other rank", 155, Tb, 1, "3H", "T1=AH KH; r136=1", false},
      {"155 king then ace", 155, Tb, 1, "AH", "T1=KH; r136=13", true},
      {"155 other start rule", 155, Tb, 1, "AH", "T1=KH; r136=7", false},
      {"155 empty: new suit", 155, Tb, 1, "AH", "T0=AS KS; r136=1", true},
      {"155 empty: a suit already there", 155, Tb, 1, "AS2", "T0=AS KS; r136=1", false},
      {"155 empty: the second group", 155, Tb, 5, "AS2", "T0=AS KS; r140=1", true},
      {"162 twelve cards take the queen", 162, F, 0, "QH", "F0=KH AH JH 2H TH 3H 9H 4H 8H 5H 7H 6H", true},
      {"162 queen of another suit", 162, F, 0, "QD", "F0=KH AH JH 2H TH 3H 9H 4H 8H 5H 7H 6H", false},
      {"162 one card takes the ace", 162, F, 0, "AH", "F0=KH", true},
      {"162 one card refuses a two", 162, F, 0, "2H", "F0=KH", false},
      {"162 empty: start rank", 162, F, 0, "KH", "r55=13", true},
      {"173 four of a rank, then the next", 173, F, 5, "2H", "F0=AH AS AD AC", true},
      {"173 within a rank", 173, F, 5, "AD2", "F0=AH AS", true},
      {"173 within a rank, the next refused", 173, F, 5, "2D", "F0=AH AS", false},
      {"173 aces after kings", 173, F, 5, "AD2", "F0=KH KS KD KC", true},
      {"97 partner's base plus the top", 97, F, 9, "5S", "F1=3S; F9=2H", true},
      {"97 another rank", 97, F, 9, "6S", "F1=3S; F9=2H", false},
      {"97 over the king", 97, F, 9, "AS", "F1=3S; F9=JH", true},
      {"97 empty: start rank", 97, F, 9, "4S", "F1=3S; r64=4", true},
      {"97 twelve cards", 97, F, 9, "5S", "F1=3S; F9=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH 2H2", false},
      {"125 the thirteenth card", 125, F, 0, "KH", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", true},
      {"125 thirteen cards", 125, F, 0, "AH2", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", false},
      {"125 other suit", 125, F, 0, "KD", "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", false},
      {"125 the generic step may still accept", 125, F, 0, "5H", "F0=7H 6H", true, 1, 0},
      {"125 empty: the start rule", 125, F, 0, "AH", "", true},
      {"136 empty upper pile before foundations are full", 136, Tb, 5, "AH", "", false},
      {"136 empty upper pile with two full", 136, Tb, 5, "AH",
       "F0=AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH; F1=AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", true},
      {"136 lower pile", 136, Tb, 2, "AH", "", true},
      {"136 other colour down", 136, Tb, 5, "8C", "T5=9H", true, 1, 0},
      {"136 same colour", 136, Tb, 5, "8D", "T5=9H", false, 1, 0},
  });
}

TEST_F(PatternCodesTest, JokersAsWildCards) {
  checkAll({
      {"72 joker on an empty foundation", 72, F, 1, "JK", "", false},
      {"75 joker on an empty foundation", 75, F, 1, "JK", "", true},
      {"72 joker on a started one", 72, F, 0, "JK", "F0=AH", true},
      {"72 a 5 on a joker over a 3", 72, F, 0, "5H", "F0=AH 2H 3H JK", true},
      {"72 a 4 on a joker over a 3", 72, F, 0, "4H", "F0=AH 2H 3H JK", true},
      {"72 another suit on the joker", 72, F, 0, "5D", "F0=AH 2H 3H JK", false},
      {"72 up in suit", 72, F, 0, "4H", "F0=AH 2H 3H", true},
      {"72 the card the joker stands for", 72, F, 0, "2H", "F0=AH JK 3H", true},
      {"72 a rank that fits nothing", 72, F, 0, "5H", "F0=AH JK 3H", false},
      {"72 a joker at the bottom stands for the start", 72, F, 0, "3H", "F0=JK 4H; r55=3", true},
      {"72 start from play", 72, F, 0, "5H", "F1=5C 6C; r55=-2", true},
      {"72 start from play, another rank", 72, F, 0, "6H", "F1=5C 6C; r55=-2", false},
      {"72 start from play through a joker base", 72, F, 0, "5H", "F1=JK 6C; r55=-2", true},
      {"72 start from play with nothing started", 72, F, 0, "9H", "F1=JK; r55=-2", true},
      {"72 a lone joker takes the start or the next", 72, F, 0, "4H", "F0=JK; r55=3", true},
      {"72 a lone joker refuses other ranks", 72, F, 0, "5H", "F0=JK; r55=3", false},
      {"72 an ace on a king", 72, F, 0, "AH", "F0=QH KH; r55=7", true},
      {"72 no ace on a king from the ace", 72, F, 0, "AH", "F0=QH KH; r55=1", false},
      {"72 four foundations: suits distinct", 72, F, 1, "AH2", "F0=AH; r56=1; r382=4", false},
      {"72 four foundations: a new suit", 72, F, 1, "AD", "F0=AH; r56=1; r382=4", true},
  });
}

}  // namespace
