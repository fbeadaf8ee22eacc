#pragma once
// Rounded card corners. A card picture is a plain rectangle; its corners are made round by
// copying, just before the card is drawn, the pixels that lie under its corner points into the
// corner points of the picture. A corner is one pixel on cards narrower than 50 pixels, else three:
// the corner pixel and its horizontal and vertical neighbours. So a corner set is 4 or 12 pixels.
//
// Rectangles are card rectangles in window coordinates of their surface (QRect x, y, width,
// height); a source and a target rectangle have the same size. Reads outside a surface are
// skipped, so nothing is written for them.
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <array>
#include <optional>
#include <vector>

#include "table/canvas.h"

namespace table {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The corner points of one corner of a rectangle.
std::vector<QPoint> cornerPoints(const QRect& rect, Corner corner);

inline constexpr QRgb kSilverCorner = qRgb(0xC0, 0xC0, 0xC0);

// Every corner point of the rectangle in one colour.
void fnSetCardCorners(QRgb colour, Surface& canvas, const QRect& rect);
// Corner copies from the source rectangle to the same points of the target rectangle.
void fnRestoreCardCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect);
void fnRestoreTopCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect);
void fnCopyBottomCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect);
// The bottom-left corner from the source, the bottom-right one silver (to meet a pile's edge).
void fnSilverBottomCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect);
void fnCopyBottomRightCorner(const Surface& source, const QRect& sourceRect, Surface& target,
                             const QRect& targetRect);
// A card of a right-fanned pile: its left corners from the source, its right corners from the
// TableBitmap at the source rectangle. The left fan takes the sides the other way round.
void fnCopyCornersRightFan(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect);
void fnCopyCornersLeftFan(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect);

// The colours of a top or bottom corner pair (left corner first; 2 or 6 of the entries used).
using CornerPairColours = std::array<std::optional<QRgb>, 6>;
void fnSaveTopCorners(const Surface& canvas, const QRect& rect, CornerPairColours& colours);
void fnSaveBottomCorners(const Surface& canvas, const QRect& rect, CornerPairColours& colours);
void fnPutTopCorners(Surface& canvas, const QRect& rect, const CornerPairColours& colours);
void fnPutBottomCorners(Surface& canvas, const QRect& rect, const CornerPairColours& colours);

// The corner set of the rectangle from the BackgroundBitmap to the canvas at the same place.
void fnRestoreCornersFromBackground(Surface& canvas, const QRect& rect);

}  // namespace table
