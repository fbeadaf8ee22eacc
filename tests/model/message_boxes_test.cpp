#include "model/message_boxes.h"

#include <gtest/gtest.h>

#include "support/model_files_fixture.h"

namespace {

using platform::AdviceAnswer;
using Kind = platform::RecordingNotifier::Kind;

class MessageBoxesTest : public testsupport::ModelFilesTest {};

TEST_F(MessageBoxesTest, OnlyAnExactNSilencesAnAdviceAndSilenceWritesNothing) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, true}, {"Y", true}, {"n", true}, {"", true}, {"NO", true}, {"N", false},
  };
  for (const auto& [stored, shown] : cases) {
    std::string file = "[Show_Messages]\r\nOther=N\r\n";
    if (stored) file += std::string("Msg_Cards_Large=") + stored + "\r\n";
    writeDataFile("Cfg.dat", file);
    notes.clear();
    model::fnShowAdvice("Cards are smaller now.", model::AdviceKey::CardsLarge, model::kAdviceScreenPage);
    EXPECT_EQ(notes.adviceRequests.size(), shown ? 1u : 0u) << (stored ? stored : "(missing)");
    EXPECT_EQ(readDataFile("Cfg.dat"), file) << "an unchecked box or a silenced advice writes nothing";
  }
  notes.clear();
  writeDataFile("Cfg.dat", "");
  model::fnShowAdvice("Few colours.", model::AdviceKey::ScreenUnder256Colors, model::kAdviceColorPage);
  ASSERT_EQ(notes.adviceRequests.size(), 1u);
  EXPECT_FALSE(notes.adviceRequests[0].confirmation);
  EXPECT_EQ(notes.adviceRequests[0].picturePage, model::kAdviceColorPage);
  EXPECT_EQ(notes.adviceRequests[0].text, "Few colours.");
}

TEST_F(MessageBoxesTest, CheckingTheBoxStoresNAndTheNextAdviceIsNotShown) {
  notes.adviceAnswers = {AdviceAnswer{true, true}};
  model::fnShowAdvice("Cards are smaller now.", model::AdviceKey::CardsMedium800x600, model::kAdviceScreenPage);
  model::fnShowAdvice("Cards are smaller now.", model::AdviceKey::CardsMedium800x600, model::kAdviceScreenPage);
  EXPECT_EQ(notes.adviceRequests.size(), 1u);
  EXPECT_EQ(readDataFile("Cfg.dat"), "[Show_Messages]\r\nMsg_Cards_Medium_800x600=N\r\n");
}

TEST_F(MessageBoxesTest, ConfirmationKeepsTheCheckedBoxEvenOnCancelAndThenReturnsTrueAtOnce) {
  notes.adviceAnswers = {AdviceAnswer{false, true}};
  EXPECT_FALSE(model::fnShowConfirmAdvice("Deck saved.", model::AdviceKey::SaveCustomDecks, true));
  ASSERT_EQ(notes.adviceRequests.size(), 1u);
  EXPECT_TRUE(notes.adviceRequests[0].confirmation);
  EXPECT_TRUE(notes.adviceRequests[0].withCancel);
  EXPECT_EQ(readDataFile("Cfg.dat"), "[Show_Confirmations]\r\nDir_Save_Custom_Decks=N\r\n");

  EXPECT_TRUE(model::fnShowConfirmAdvice("Deck saved.", model::AdviceKey::SaveCustomDecks, true));
  EXPECT_EQ(notes.adviceRequests.size(), 1u);

  // Cancel without the box: false, nothing stored, shown again next time.
  notes.adviceAnswers = {AdviceAnswer{false, false}, AdviceAnswer{true, false}};
  EXPECT_FALSE(model::fnShowConfirmAdvice("Esc leaves full screen.", model::AdviceKey::FullScreenHelp, true));
  EXPECT_TRUE(model::fnShowConfirmAdvice("Esc leaves full screen.", model::AdviceKey::FullScreenHelp, false));
  ASSERT_EQ(notes.adviceRequests.size(), 3u);
  EXPECT_FALSE(notes.adviceRequests[2].withCancel);
  EXPECT_EQ(readDataFile("Cfg.dat"), "[Show_Confirmations]\r\nDir_Save_Custom_Decks=N\r\n");
}

TEST_F(MessageBoxesTest, InformationAndBeepGoThroughTheNotifier) {
  model::fnShowMessage("Hello");
  model::fnBeep();
  EXPECT_EQ(notes.texts(Kind::Information), std::vector<std::string>{"Hello"});
  EXPECT_EQ(notes.beeps, 1);
}

using MessageBoxesDeathTest = MessageBoxesTest;

TEST_F(MessageBoxesDeathTest, AMissingRequiredFileShowsItsPathAndExitsNonZero) {
  // The child process makes its own scratch folders, so the path is matched by its ending.
  const std::string missing = programFile("GAMES.DAT");
  platform::setNotifier(nullptr);  // the fallback notifier writes the error box to stderr
  EXPECT_EXIT(model::fnRequireFile(missing), ::testing::ExitedWithCode(1),
              "Error: Cannot find file:\r/[^\r]*/program/GAMES.DAT\rCopy the file into the directory");
  writeProgramFile("GAMES.DAT", "");
  model::fnRequireFile(missing);  // present: returns
}

}  // namespace
