// kavelund-play: deals and plays games without a window (see play_commands.h).
#include <QCoreApplication>
#include <iostream>

#include "records/file_recorders.h"
#include "records/record_files.h"
#include "tools/play/play_commands.h"

int main(int argc, char* argv[]) {
  // The application object tells the model where the program's data lies (beside this program).
  QCoreApplication app(argc, argv);
  // The driver plays games but keeps no records of them.
  records::fnExpectNoRecords();
  // Games ended by a new deal still go to the recorders: into a scratch data folder where a
  // command sets one, nowhere otherwise.
  const records::InstalledFileRecorders recorders;
  std::vector<std::string> args(argv + 1, argv + argc);
  return tools::play::runPlay(args, std::cout, std::cerr);
}
