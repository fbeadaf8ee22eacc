#include "tools/pictures/jobs.h"
namespace tools::pictures {
void writeInterface(OutputFolder&, const JobInputs&) {}
void writeCursorsAndSounds(OutputFolder&, const JobInputs&) {}
}
