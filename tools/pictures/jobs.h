#pragma once
// The generator's jobs. Each fills part of one library folder tree; the build runs them as separate
// processes so that they render in parallel.
#include <QString>

namespace tools::pictures {

class OutputFolder;

struct JobInputs {
  QString deckRoot;  // the folder holding the svg-* card decks
  QString iconRoot;  // an icon theme folder (scalable SVG icons)
  QString dataDir;   // data/pictures: picture lists and catalogue sources
  QString catalogue; // where an add-on job writes its catalogue ("c01.dat" ...)
};

// Library "SOL.RGF".
void writeFacesClassic(OutputFolder& out, const JobInputs& in);    // sets 001 and 002
void writeFacesSimple(OutputFolder& out, const JobInputs& in);     // sets 003 and 004, jokers, preview strips
void writeTablePictures(OutputFolder& out, const JobInputs& in);   // backs, empty places, shadows, edges, chooser piles
void writeBackgrounds(OutputFolder& out, const JobInputs& in);     // the numbered background tiles
void writeInterface(OutputFolder& out, const JobInputs& in);       // icons, meters, previews
void writeCursorsAndSounds(OutputFolder& out, const JobInputs& in);
// "plus/soladd.rgf": the extra-large extras.
void writeExtraLarge(OutputFolder& out, const JobInputs& in);
// "plus/c01.rgf", "d01.rgf", "b01.rgf" with their catalogues (written beside the tree as <name>.dat).
void writeAddOnCards(OutputFolder& out, const JobInputs& in);
void writeAddOnDecks(OutputFolder& out, const JobInputs& in);
void writeAddOnBackgrounds(OutputFolder& out, const JobInputs& in);
// The program's own icon for the desktop: hicolor/scalable and hicolor/<n>x<n> PNGs.
extern const int kAppIconSizes[6];
void writeAppIcon(OutputFolder& out, const JobInputs& in);

}  // namespace tools::pictures
