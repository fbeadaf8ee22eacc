#pragma once
// Tests that play the program's own catalogue: the game data file built into the stage folder is
// copied into the test's program folder (StagedGamesTest) and, for engine tests, loaded under the
// headless profile (StagedPlayTest). Skipped when the program's files are not built.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <string>

#include "engine/headless.h"
#include "engine/undo.h"
#include "model/game_catalogue.h"
#include "support/model_files_fixture.h"

namespace testsupport {

class StagedGamesTest : public ModelFilesTest {
 protected:
  void SetUp() override {
    const std::string staged = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/GAMES.DAT";
    QFile file(QString::fromStdString(staged));
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the program's game data is not built";
    const QByteArray bytes = file.readAll();
    writeProgramFile("GAMES.DAT", std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
  }
};

class StagedPlayTest : public StagedGamesTest {
 protected:
  void SetUp() override {
    StagedGamesTest::SetUp();
    if (IsSkipped()) return;
    session_ = std::make_unique<engine::HeadlessSession>();
    ASSERT_TRUE(model::fnLoadGameCatalogue());
  }
  void TearDown() override {
    session_.reset();
    engine::resetUndoStore();
  }

  std::unique_ptr<engine::HeadlessSession> session_;
};

}  // namespace testsupport
