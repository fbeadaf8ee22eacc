// kavelund_pictures: renders the picture library and the add-on package into library folder trees.
//   kavelund_pictures <job> <output folder> [--decks DIR] [--icons DIR] [--data DIR] [--catalogue FILE]
//                     [--stamp FILE]
#include <QFile>
#include <sched.h>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"

using namespace tools::pictures;

namespace {

// Qt splits large image transforms across its worker threads, and the split changes the last bit
// of some pixels from run to run. One CPU per process keeps Qt on one thread, so every run gives
// the same bytes; the build still renders in parallel, one process per job.
void runOnOneCpu(const char* job) {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  const int count = CPU_COUNT(&allowed);
  if (count <= 1) return;
  unsigned hash = 0;
  for (const char* c = job; *c; ++c) hash = hash * 31 + static_cast<unsigned char>(*c);
  int pick = static_cast<int>(hash % static_cast<unsigned>(count));
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    if (pick-- == 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      sched_setaffinity(0, sizeof one, &one);
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  runOnOneCpu(argc > 1 ? argv[1] : "");
  // Rendering needs no screen; fonts and SVG work on the offscreen platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const std::map<QString, std::function<void(OutputFolder&, const JobInputs&)>> jobs = {
      {"faces-classic", writeFacesClassic},   {"faces-simple", writeFacesSimple},
      {"table", writeTablePictures},          {"backgrounds", writeBackgrounds},
      {"interface", writeInterface},          {"cursors-sounds", writeCursorsAndSounds},
      {"extra-large", writeExtraLarge},       {"addon-cards", writeAddOnCards},
      {"addon-decks", writeAddOnDecks},       {"addon-backgrounds", writeAddOnBackgrounds},
      {"app-icon", writeAppIcon},
  };
  if (args.size() < 3 || !jobs.count(args[1])) {
    std::fprintf(stderr, "usage: kavelund_pictures <job> <output folder> [--decks DIR] [--icons DIR] [--data DIR] [--catalogue FILE] [--stamp FILE]\njobs:");
    for (const auto& [name, fn] : jobs) std::fprintf(stderr, " %s", qPrintable(name));
    std::fprintf(stderr, "\n");
    return 2;
  }
  JobInputs inputs{"/usr/share/carddecks", "/usr/share/icons/Adwaita", "", ""};
  QString stamp;
  for (int i = 3; i + 1 < args.size(); i += 2) {
    if (args[i] == "--decks") inputs.deckRoot = args[i + 1];
    else if (args[i] == "--icons") inputs.iconRoot = args[i + 1];
    else if (args[i] == "--data") inputs.dataDir = args[i + 1];
    else if (args[i] == "--stamp") stamp = args[i + 1];
    else if (args[i] == "--catalogue") inputs.catalogue = args[i + 1];
  }
  try {
    OutputFolder out(args[2]);
    jobs.at(args[1])(out, inputs);
    if (!stamp.isEmpty()) {
      QFile f(stamp);
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write stamp");
      f.write(QByteArray::number(out.written()) + " files\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kavelund_pictures %s: %s\n", qPrintable(args[1]), e.what());
    return 1;
  }
  return 0;
}
