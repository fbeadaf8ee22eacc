#pragma once
// A fresh game model whose program folder, config folder and data folder are scratch folders of
// the test, with a recording notifier installed.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/recording_notifier.h"
#include "support/temp_folder.h"
#include "tools/gamesfile/games_file_writer.h"

namespace testsupport {

class ModelFilesTest : public ::testing::Test {
 protected:
  ModelFilesTest();
  ~ModelFilesTest() override;

  std::string programFolder() const { return root.file("program/"); }
  std::string dataFolder() const { return root.file("data/"); }
  std::string programFile(const std::string& name) const { return programFolder() + name; }
  std::string dataFile(const std::string& name) const { return dataFolder() + name; }
  // Writes raw bytes into the program or data folder.
  void writeProgramFile(const std::string& name, const std::string& bytes) const;
  void writeDataFile(const std::string& name, const std::string& bytes) const;
  std::string readDataFile(const std::string& name) const;
  // Writes "GAMES.DAT" into the program folder and loads the catalogue from it.
  void installGamesDat(const tools::GamesDat& data);

  TempFolder root;
  platform::RecordingNotifier notes;

 private:
  platform::ScopedNotifier scoped_{notes};
};

}  // namespace testsupport
