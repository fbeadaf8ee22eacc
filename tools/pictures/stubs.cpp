#include "tools/pictures/jobs.h"
namespace tools::pictures {
void writeBackgrounds(OutputFolder&, const JobInputs&) {}
void writeInterface(OutputFolder&, const JobInputs&) {}
void writeCursorsAndSounds(OutputFolder&, const JobInputs&) {}
void writeAddOnCards(OutputFolder&, const JobInputs&) {}
void writeAddOnDecks(OutputFolder&, const JobInputs&) {}
void writeAddOnBackgrounds(OutputFolder&, const JobInputs&) {}
}
