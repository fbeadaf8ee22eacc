#pragma once
// C_TColorComboBox: a drop-down list of named colours, each drawn with a swatch of its colour.
// Colours are the program's TColor values.
#include <QComboBox>
#include <string>

#include "platform/core/colour.h"

namespace controls {

enum class TSortBy { ccsUnsorted, ccsColor, ccsText };

class C_TColorComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit C_TColorComboBox(QWidget* parent = nullptr);

  int ColorWidth() const { return colorWidth_; }
  // Values below 5 are ignored.
  void SetColorWidth(int width);
  TSortBy SortBy() const { return sortBy_; }
  // Sorts the items (stable) by colour value or by lower-case name and keeps the selected colour.
  void SetSortBy(TSortBy by);

  // Appended unsorted; otherwise inserted before the first item whose colour value (or lower-case
  // name) is greater, so equal ones keep the order they were added in.
  void AddColor(const std::string& name, platform::TColor colour);
  // The selected item's colour, -1 when none is selected.
  platform::TColor GetSelectedColor() const;
  // Selects the first item with that colour; nothing changes when none has it.
  void SelectColor(platform::TColor colour);

 private:
  platform::TColor colourAt(int index) const;
  int colorWidth_ = 20;
  TSortBy sortBy_ = TSortBy::ccsUnsorted;
};

}  // namespace controls
