#pragma once
// Every change to a pile text goes through these operations: appending, taking, holing and cutting
// cards, finding where a card lies and which cards lie on it. They work on the pile lists of the
// game model; tableau and reserve searches cover the piles in play (rule 383 and 384).
#include <string>
#include <string_view>
#include <vector>

namespace model {

using StringList = std::vector<std::string>;

// How fnTakeCardFromLine treats the card it finds.
namespace TakeMode {
inline constexpr int Find = 0;
inline constexpr int Remove = 1;
inline constexpr int Hole = 2;
inline constexpr int RemoveWithHole = 3;  // also the hole just below it (or at the pile's bottom)
}  // namespace TakeMode

// Appends the card's three digits to the line; a non-empty flag also sets the face flag of a card
// other than 0. A line outside the list is left alone.
void fnAppendCard(StringList& pileList, int line, int card, std::string_view flag);
// Appends the card to the named tableau pile, foundation, reserve or the waste ("Mazzo_Vis"); the
// stock and the second waste are not served. A non-empty flag is set whatever the name.
void fnAppendCardToPile(std::string_view pileName, int card, std::string_view flag);

// True when the line holds the card (card 0 finds the first hole); the mode says what happens to it.
bool fnTakeCardFromLine(StringList& pileList, int line, int card, int mode);
// Applies fnTakeCardFromLine to the first line that holds the card, in the order waste, tableau
// in play, all foundations, stock, second waste, all reserves; the pile kind of that line, or -1.
int fnTakeCard(int card, int mode);
int fnRemoveCard(int card);
int fnHoleCard(int card);
// True when the card is on top of a tableau pile or reserve in play.
bool fnIsPileTop(int card);

// The card and every card lying on it (holes included), bottom first, into `out`; with `cut` the
// run is removed from the line instead and `out` is left empty. False when the line lacks the card.
bool fnTakeRunFromLine(StringList& pileList, int line, int card, bool cut, StringList& out);
// fnTakeRunFromLine over the tableau piles in play, then the reserves in play.
bool fnFindCardRun(StringList& list, int card, bool cut);
void fnCardRun(StringList& list, int card);
void fnCutCardRun(int card);

// Groups (cards and holes) of the longest tableau pile or reserve in play.
int fnLongestTableau();
int fnLongestReserve();
// Removes the trailing holes of the tableau piles in play.
void fnTrimTableauHoles();

// Reorders a list of three-digit card texts by the rank walk of the deal of one family.
void fnReorderByRanks(StringList& list);

}  // namespace model
