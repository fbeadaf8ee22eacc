#pragma once
// The table's area and the part of it the table pictures keep.
//
// The TableBitmap and the BackgroundBitmap stand for the whole table: the screen plus 30 pixels
// each way, taller while the table scrolls. Their width() and height() give that area, and every
// background is worked out over it, so a table looks the same whatever the window's size. In
// memory they keep only what the table view can show: the area cut to the view's size, or the
// area's whole height while the table scrolls. Without a view (drawing tools, tests of the
// drawing alone) they keep the whole area.
#include <QSize>
#include <optional>

namespace table {

// Both pictures made for `area`, left unpainted (the first table paints its background over them).
void fnMakeTablePictures(QSize area);
// A new area, or (with `refit`) the same area cut to the view again: a picture that must change
// its size is made anew, black; what it held is dropped, so a full redraw follows. A picture that
// already has its size keeps what it holds. The table no longer scrolls.
void fnSetTableArea(QSize area, bool refit);
// The table view's size: nullopt when there is no view (the whole area is kept), an empty size
// while the view is not laid out (nothing is kept). A picture that must grow keeps what it holds
// and its new part takes the colour of its last row; none shrinks here.
void fnSetTableView(std::optional<QSize> view);
// The table scrolls and is `rows` taller: both pictures keep the area's whole height, keep what
// they held, and their new rows take the colour of the last row.
void fnGrowTableArea(int rows);
// Pictures freed: no area and no view.
void fnForgetTableArea();

}  // namespace table
