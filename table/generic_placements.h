#pragma once
// The generic group placements: when the tableau has no whole-table arrangement, each pile group
// is placed by its own LayoutCode in the order tableau, stock group, foundations, tableau code 020
// (which needs the foundations), reserves and fifth group. A code without a placement places
// nothing of its group, except the first tableau pile's row y.
namespace table {

struct LayoutContext;

// The tableau code that lays a tableau out in one centred row.
inline constexpr int kCentredRowCode = 1;

// Places every group; `tableauCode` is the code the tableau is placed by (normally the tableau's
// own ArrangementCode).
void placeGenericGroups(LayoutContext& ctx, int tableauCode);

}  // namespace table
