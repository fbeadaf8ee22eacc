// The games whose empty tableau piles are filled at once from the reserve (Canfield's): their
// piles alike (tableauFilledFromReserve), and moves home that cannot be regretted
// (Game::safeHomeBeforeFill), solver/solver_game.h.
#include "model/cards.h"
#include "model/game_model.h"
#include "model/rule_index.h"
#include "rules/pick_up.h"
#include "solver/solver_game.h"

namespace engine::solver {
namespace {

namespace R = model::R;

// The tableau's build codes read here: in suit, in colour, any suit, alternate colours.
enum class Kin { Suit, Colour, Any, OtherColour };

}  // namespace

bool tableauFilledFromReserve() {
  // Only one pile can be empty at a time while the reserve holds a card (each is filled as it
  // empties), and once the reserve is out the empty piles wait for the player: the order in which
  // the piles are filled never comes into it.
  return model::rule(R::PlayFamily) == 0 && model::rule(R::StockRedeal) == 0 && model::rule(R::TableauFill) == 1;
}

bool Game::safeHomeBeforeFill(const Move& move) const {
  // A card off the top of a tableau pile, with a card left under it (its going leaves no pile to
  // fill) or with every reserve empty (an empty pile then waits for the player's choice).
  if (move.kind != Move::Kind::Drag || !isTableau(move.from) || !isFoundation(move.to)) return false;
  const int size = t_.size(move.from);
  if (size == 0 || move.index != size - 1) return false;
  if (size == 1)
    for (const int r : reserves_)
      if (!t_.empty(r)) return false;
  // The rules the reading rests on: an empty pile filled from the reserve, nothing taken back off
  // the foundations nor held back by a gate, no jokers, no deals onto the tableau, no opening,
  // runs lifted whole or a card alone (so that a run lifted without its top card may go where the
  // run with it went), the tableau built one way by plain codes.
  if (rule(R::TableauFill) != 1 || reserves_.empty() || rule(R::FoundationsPickup) != 0 || rule(R::FoundationsGate) != 0 ||
      rule(R::DeckJokersOn) != 0 || rowDeal_ != 0 || rule(R::PlayOpeningRule) != 0 || completedRuns_ || turnsAbout_ ||
      pressesHome_ || jokersHome_ || stockToSecondWaste_)
    return false;
  if (rule(R::TableauPickup) != rules::PickUpRule::Any && rule(R::TableauPickup) != rules::PickUpRule::SingleOrWholePile)
    return false;
  const int direction = rule(R::TableauDirection), build = rule(R::TableauBuild);
  if ((direction != 0 && direction != 1) || build < 0 || build > 3) return false;
  for (int i = 0; i < tableauInPlay_; ++i)
    if (rule(R::TableauDirection + i) != direction || rule(R::TableauBuild + i) != build ||
        (rule(R::TableauExtra + i) != 0 && rule(R::TableauExtra + i) != 1))
      return false;
  const Kin kin = static_cast<Kin>(build);
  // The card may go home when no card off the foundations could ever be built on it: nothing then
  // lies on it but what would lie there for nothing, and the pile under it, the foundation above
  // it, are only more open without it. Builds are read round the corner (a King on an Ace) whether
  // or not the game lets them: a card is counted as wanted more often, never less.
  const int card = move.card;
  const int rank = model::fnCardRank(card);
  if (rank < 1 || rank > 13) return false;
  const int wantedRank = direction == 0 ? (rank == 1 ? 13 : rank - 1) : (rank == 13 ? 1 : rank + 1);
  const bool red = model::fnIsRedCard(card);
  const int suit = model::fnCardSuit(card);
  for (int p = 0; p < kPileCount; ++p) {
    if (isFoundation(p)) continue;
    for (int k = 0; k < t_.size(p); ++k) {
      const int other = t_.card(p, k);
      if (model::fnCardRank(other) != wantedRank) continue;
      switch (kin) {
        case Kin::Suit: if (model::fnCardSuit(other) != suit) continue; break;
        case Kin::Colour: if (model::fnIsRedCard(other) != red) continue; break;
        case Kin::OtherColour: if (model::fnIsRedCard(other) == red) continue; break;
        case Kin::Any: break;
      }
      return false;
    }
  }
  return true;
}

}  // namespace engine::solver
