#pragma once
// A game model with scratch folders (ModelFilesTest) whose program folder holds the canvas test
// libraries: a stand-in "SOL.RGF" installed as the picture library, and the add-on package in
// "plus/" with its item lists. The table host is a recording one (1024 x 768, many colours), the
// card size "B" with the built-in set "001" and back "011", and the three table surfaces are sized.
#include <QImage>
#include <QRgb>
#include <string>

#include "support/model_files_fixture.h"
#include "support/recording_table_host.h"
#include "table/table_host.h"

namespace testsupport {

class CanvasTest : public ModelFilesTest {
 protected:
  CanvasTest();
  ~CanvasTest() override;

  // The flat colour of a card cell in the fixture libraries: set 1 or 3 (library sets) or 9 (the
  // add-on and the customized sets the tests write), suit 0..3, rank 1..13.
  static QRgb cardColour(int set, int suit, int rank) { return qRgb(20 + 40 * suit, 15 * rank, set * 20 + 20); }
  // The inside colour of an empty-place picture "W?" + suffix: 1..22 by the suffix's number, 23
  // for "_WASTE", 24 for "_TABLEAU" (the frame is one dark pixel wide).
  static QRgb placeColour(int number) { return qRgb(100 + 6 * number, 180, 140); }
  // A card-set picture of 5 x 12 cells of `width` x `height` in the fixture colours of `set`.
  static QImage cardSetPicture(int width, int height, int set);
  // Writes a picture as a BMP file into the data folder (folders created); returns its path.
  std::string writeDataBmp(const std::string& relativePath, const QImage& image) const;
  // Removes a file of the program folder ("plus/soladd.rgf").
  void removeProgramFile(const std::string& name) const;
  // A preference of the [Preference] section.
  std::string preference(const std::string& key) const;
  void setPreference(const std::string& key, const std::string& value) const;
  // Saves a picture as build/test-output/<name>.png, for a look by eye.
  static void savePicture(const QImage& image, const std::string& name);

  RecordingTableHost host;

 private:
  table::ScopedTableHost scopedHost_{host};
};

// The colour of a pixel without its alpha byte.
inline QRgb rgbOnly(QRgb pixel) { return pixel & 0xFFFFFFu; }

}  // namespace testsupport
