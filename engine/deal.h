#pragma once
// The deal: lays the deck order of the game number into the stock, the wastes, the tableau, the
// reserves and the foundations as the rule table says, with the deck kinds that thin or arrange
// the deck, the foundation base cards and the count codes.
#include "engine/deck_order.h"
#include "model/game_model.h"

namespace engine {

// Rule table entries the deal reads (per-pile groups are the first index; add the pile's 0-based
// index).
namespace DealRule {
inline constexpr int FoundationBaseMode = 1;
inline constexpr int TableauFanKind = 3;
inline constexpr int StockFaceDown = 7;       // 0 deals the stock face up
inline constexpr int FirstCardToFoundation = 13;
inline constexpr int BaseCardsPileByPile = 26;
inline constexpr int KingsToBottom = 33;
inline constexpr int DeckKind = 36;
inline constexpr int SpecialGameCode = 54;
inline constexpr int FoundationStart = 55;
inline constexpr int FoundationDirection = 71;
inline constexpr int FoundationBuild = 87;
inline constexpr int FoundationBaseCard = 103;
inline constexpr int TableauStart = 135;
inline constexpr int TableauExtraRule = 255;
inline constexpr int SecondWasteCard = 367;
inline constexpr int FoundationCount = 382;
inline constexpr int TableauCount = 383;
inline constexpr int ReserveCount = 384;
inline constexpr int DeckCards = 386;
inline constexpr int StockCards = 387;
inline constexpr int WasteCards = 388;
inline constexpr int TableauCards = 390;
inline constexpr int TableauFaceUp = 430;
inline constexpr int SecondWasteCards = 470;
inline constexpr int ReserveCards = 471;
inline constexpr int ReserveFaceUp = 487;
}  // namespace DealRule

// Count codes: how many cards, or which card, a pile receives.
namespace CountCode {
inline constexpr int MaxCount = 1000;      // 1..1000: that many cards from the front
inline constexpr int FirstOfRank = 1000;   // 1001..1099: the first card of rank code - 1000
inline constexpr int Card = 1100;          // 1101..1499: the card code - 1100
inline constexpr int Joker = 1500;         // 1501..1504: joker 209..212, face up
}  // namespace CountCode

// Deals the game in play into the (empty) pile lists from the game number in the settings record
// and sets the foundation start rules the rules ask for. A deck size without an order places no
// card. `leftover`, when given, receives the cards the deal did not use.
void fnDealGame(DeckOrder* leftover = nullptr);

// Deals by a count code from the front of the deck to a line of a pile list: counted cards go face
// down, jokers face up; a card that is not in the deck is not dealt (jokers excepted).
void fnDealCards(int code, DeckOrder& deck, model::StringList& pileList, int line);

// Offers a table card to foundation `foundation` (0-based) or, with -1, to every foundation in
// play in turn; the first that the rules accept takes it face up and the score gains one card.
bool fnPlaceOnFoundation(int card, int foundation);
// Offers the card to foundations 1-4 for piles 0-3, 5-8 for piles 6-9, 1-8 for any other pile.
bool fnPlaceOnFoundationGroup(int card, int pileIndex);
// Puts the card into the first hole of the line unless the line holds a card of its rank already.
bool fnPlaceInRankFreeHole(model::StringList& pileList, int line, int card);
// Every line whose bottom card is a King gives it to the bottom of the stock and receives the
// stock's lowest card that is not a King.
void fnMoveBottomKingsToStock(model::StringList& pileList);
// Offers every tableau card to the foundations the base-card code names, depth by depth or pile by
// pile as the rules say.
void fnDealBaseCardsToFoundations();

}  // namespace engine
