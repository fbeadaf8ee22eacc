#include "support/model_files_fixture.h"

#include <QDir>

#include "model/data_folder.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "platform/core/paths.h"

namespace testsupport {

ModelFilesTest::ModelFilesTest() {
  for (const char* folder : {"program", "config", "data", "xdg", "docs", "tmp"})
    QDir().mkpath(QString::fromStdString(root.file(folder)));
  platform::setFolderRootsForTesting(
      {root.file("program"), root.file("config"), root.file("xdg"), root.file("docs"), root.file("tmp")});
  model::resetGameModel();
  model::setDataFolder(dataFolder());
}

ModelFilesTest::~ModelFilesTest() {
  platform::setFolderRootsForTesting({});
  model::setDataFolder("");
  model::resetGameModel();
}

void ModelFilesTest::writeProgramFile(const std::string& name, const std::string& bytes) const {
  root.write("program/" + name, bytes);
}

void ModelFilesTest::writeDataFile(const std::string& name, const std::string& bytes) const {
  root.write("data/" + name, bytes);
}

std::string ModelFilesTest::readDataFile(const std::string& name) const { return root.read("data/" + name); }

void ModelFilesTest::installGamesDat(const tools::GamesDat& data) {
  std::string error;
  ASSERT_TRUE(tools::writeGamesDat(programFile("GAMES.DAT"), data, error)) << error;
  ASSERT_TRUE(model::fnLoadGameCatalogue());
}

}  // namespace testsupport
