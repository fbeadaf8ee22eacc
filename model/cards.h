#pragma once
// Card codes and pile texts. A card is 1..208 (four decks of 52: hearts, diamonds, clubs, spades,
// ace to king), 209..212 the jokers, 0 no card. A pile is a text of three-digit codes, bottom
// card first; "000" is a hole that keeps its place.
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr int kJokerRank = 100;
inline constexpr int kFirstJoker = 209;
inline constexpr int kLastCard = 212;

// Card arithmetic; codes of 0 and below fold to themselves (an empty target reads as -1).
int fnCardSuit(int card);
int fnCardRank(int card);
bool fnIsRedCard(int card);
bool fnIsFaceCard(int card);
bool fnIsJoker(int card);
int fnCardImageIndex(int card);
int fnPrevRank(int rank);
int fnNextRank(int rank);
void fnRankLabel(int rank, std::string& text);
std::string fnRankLabel(int rank);

// A card as its three digits ("007").
std::string fnCardText(int card);

// Pile texts: number of three-digit groups, and the value of group i (0-based); -1 for a group
// that is not three digits.
int pileGroupCount(std::string_view pile);
int pileCardAt(std::string_view pile, int index);
// The top group's value, 0 for an empty pile.
int pileTopCard(std::string_view pile);

// Face flags, held in column 20 of the card records. Codes outside 1..212 are ignored when
// written; a code below 1 reads as face down, a code above 212 as face up.
void fnSetFaceFlag(std::vector<std::string>& cardList, int card, std::string_view flag);
void fnSetFaceFlag(int card, std::string_view flag);
bool fnIsFaceDown(int card);
// The face flag character of a card ('1' up, '0' down).
char faceFlagOf(int card);
void fnSetPileFaces(std::string_view pile, int n, std::string_view flag);
// The 212 card record lines, all face up.
void fnFillCardRecordList();

bool fnPileHasCard(std::string_view cardText, std::string_view pile);
bool fnPileHasCard(int card, std::string_view pile);
bool fnRanksAllDifferent(std::string_view pile);

// Pile kinds of pile names and the engine's move records.
namespace PileKind {
inline constexpr int None = 0;
inline constexpr int Stock = 1;
inline constexpr int Waste = 2;
inline constexpr int SecondWaste = 3;
inline constexpr int Tableau = 4;
inline constexpr int Foundation = 5;
inline constexpr int Reserve = 6;
}  // namespace PileKind

// Card places.
namespace Place {
inline constexpr int Stock = -99;
inline constexpr int Waste = -98;
inline constexpr int SecondWaste = -97;
inline constexpr int Nowhere = 0;
inline constexpr int FirstFoundation = -1;  // -1..-16
inline constexpr int FirstReserve = -21;    // -21..-36
}  // namespace Place

int fnPileKind(std::string_view pileName);
// The number written after the pile word (the two characters after it, with or without a leading
// zero); 0 when they are not a number.
int pileNumberAfter(std::string_view pileName, size_t wordLength);
int fnCardPlace(int card);
// Move-record kind and index: tableau 4, reserve 6, waste 3 (index 0), anything else -1.
void fnCardPileAndIndex(int card, int& kind, int& index);

}  // namespace model
