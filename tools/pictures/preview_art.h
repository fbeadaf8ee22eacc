#pragma once
// The chooser's small table pictures at size L (25 x 32), keyed with magenta: single cards and empty
// places, and the piles a dealt table shows, built from the same face-down card so that they fit
// together on one preview:
//   "Tab_v_nn"  nn face-down cards fanned downwards (a tableau column), 5 pixels apart;
//   "Tab_h_nn"  nn face-down cards fanned to the right (a row), 5 pixels apart;
//   "Tab_a_nn"  nn face-down cards fanned in an arc, like a hand of cards;
//   "Tab_s_01"  a whole deck spread in a row, 2 pixels apart;
//   "Tab_d_01", "Tab_d_02"  a squared face-down stock of one and of two decks, its thickness showing;
//   "SL001" .. "SL003"  squared face-up piles, thin, half a deck and a full deck, meant to have a
//                       card drawn on their top.
#include <QColor>
#include <QImage>
#include <QPoint>

namespace tools::pictures {

class OutputFolder;

inline const QColor kPreviewKey(255, 0, 255);
inline constexpr int kPreviewFanStep = 5;
inline constexpr int kPreviewSpreadStep = 2;

// The face-down card of every preview pile ("DL001").
QImage previewBack();
// `count` face-down cards, each `step` pixels on from the one below it.
QImage previewFan(int count, QPoint step);
// `count` face-down cards turned about a point below them, the last one on top.
QImage previewArc(int count);
// A squared pile: `layers` card edges below and right of the top card, which is face down or a
// blank face.
QImage previewPile(int layers, bool faceDown);

// Writes "DL001", the "WL" places and the pile pictures above.
void writeChooserPreviews(OutputFolder& out);

}  // namespace tools::pictures
