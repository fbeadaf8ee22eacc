#pragma once
// Engine tests: the headless profile with a recording host, a rule table built by hand, piles laid
// out from their stored form, and the table compared as its 75 snapshot lines with golden text
// written pile by pile.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/headless.h"
#include "engine/undo.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/snapshot.h"
#include "platform/core/resource_library.h"
#include "support/recording_engine_host.h"
#include "table/pile_geometry.h"

namespace testsupport {

// Stored form of cards ("0011 0021" without the blanks): up() face up, down() face down; 0 is a
// hole.
inline std::string up(std::initializer_list<int> cards) {
  std::string out;
  for (const int c : cards) out += model::fnCardText(c) + (c > 0 ? "1" : "0");
  return out;
}
inline std::string down(std::initializer_list<int> cards) {
  std::string out;
  for (const int c : cards) out += model::fnCardText(c) + "0";
  return out;
}
// A card by rank (1..13) and suit letter (H, D, C, S).
inline int card(int rank, char suitLetter) {
  const int s = suitLetter == 'H' ? 0 : suitLetter == 'D' ? 1 : suitLetter == 'C' ? 2 : 3;
  return 13 * s + rank;
}

class EngineTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::setPictureLibrary(nullptr);
    model::resetGameModel();
    engine::resetUndoStore();
  }

  static void setRule(int index, int value) {
    model::RuleTable()[static_cast<size_t>(index)] = static_cast<int16_t>(value);
  }
  static int16_t& slot(int index) { return model::MainGame().slot(index); }

  // A game in progress on a table of `foundations` foundations, `tableau` tableau piles and
  // `reserves` reserves, scored five a card.
  static void startTable(int foundations, int tableau, int reserves = 0) {
    setRule(model::Rule::FoundationCount, foundations);
    setRule(model::Rule::TableauCount, tableau);
    setRule(model::Rule::ReserveCount, reserves);
    setRule(386, 52);
    model::fnSetSetting(model::Setting::ScoringCode, 2, "01");
    model::fnSetFlag(model::Flag::GameInProgress, 1);
    slot(model::Slot::PassNumber) = 1;
  }

  // Lays a pile out from its stored form: four characters a card, the face flag last, groups
  // separated by blanks ("0011 0120": card 1 face up, card 12 face down).
  static void setPile(std::string_view name, std::string_view stored) {
    std::string text;
    for (const char c : stored)
      if (c != ' ') text += c;
    const table::PileRef pile = table::parsePileName(name);
    ASSERT_TRUE(pile.valid()) << name;
    ASSERT_TRUE(model::fnRestorePileLine(model::PileLists().group(static_cast<int>(pile.group)), pile.index, text))
        << name;
  }

  // The table as its 75 snapshot lines.
  static std::string table() { return engine::tableText(); }

  // The 75 lines of a table whose named piles hold the stored texts and every other pile is empty.
  static std::string golden(std::initializer_list<std::pair<std::string_view, std::string_view>> piles) {
    std::map<int, std::string> lines;
    for (const auto& [name, stored] : piles) {
      const table::PileRef pile = table::parsePileName(name);
      static const int kFirstLine[] = {0, 3, 19, 59};
      std::string text;
      for (const char c : stored)
        if (c != ' ') text += c;
      lines[kFirstLine[static_cast<int>(pile.group)] + pile.index] = text;
    }
    std::string out;
    for (int i = 0; i < model::kSnapshotLines; ++i) {
      const auto it = lines.find(i);
      out += (it == lines.end() ? std::string() : it->second) + '\n';
    }
    return out;
  }

  // The program's own picture library with the master sound switch and every event switch on, so
  // that the recording backend hears the sounds.
  void hearSounds() {
    platform::setPictureLibrary(platform::ResourceLibrary::open(std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/SOL.RGF"));
    ASSERT_NE(platform::pictureLibrary(), nullptr);
    for (const int position : {141, 143, 144, 146, 149, 151, 175, 176, 177, 180, 183, 184, 252})
      model::fnSetSetting(position, 1, "Y");
  }
  std::vector<std::string> sounds() {
    std::vector<std::string> names;
    for (const auto& entry : session_.sounds().entries)
      if (!entry.stop) names.push_back(entry.name);
    return names;
  }

  engine::HeadlessSession session_;
  RecordingEngineHost host_;
  engine::ScopedEngineHost hostScope_{host_};
};

}  // namespace testsupport
