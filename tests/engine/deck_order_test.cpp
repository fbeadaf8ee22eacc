#include "engine/deck_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "engine/engine_host.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/random.h"
#include "platform/core/recording_notifier.h"
#include "support/model_fixture.h"

namespace engine {
namespace {

class DeckOrderTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    setDeck(52, 0, 0);
  }
  static void setDeck(int cards, int jokers, int shortDeck) {
    model::RuleTable()[DeckRule::DeckCards] = static_cast<int16_t>(cards);
    model::RuleTable()[DeckRule::JokersOn] = jokers > 0 ? 1 : 0;
    model::RuleTable()[DeckRule::JokerCount] = static_cast<int16_t>(jokers);
    model::RuleTable()[DeckRule::ShortDeck] = static_cast<int16_t>(shortDeck);
  }
  static DeckOrder orderOf(std::string_view number) {
    model::fnSetSetting(model::Setting::GameNumber, 15, number);
    DeckOrder deck;
    EXPECT_TRUE(fnGameNumberCardsArray(deck));
    return deck;
  }
  static std::string spaced(const DeckOrder& deck) {
    std::string text = deckOrderText(deck);
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (!text.empty()) text.pop_back();
    return text;
  }
};

// Deck orders computed by tests/engine/deck_order_reference.py, which reads the number tables on
// its own; the C++ order must match them card for card.
struct GoldenOrder {
  const char* number;
  int cards;
  int jokers;
  int shortDeck;
  const char* order;
};

constexpr GoldenOrder kGolden[] = {
    {"0000000000000", 52, 0, 0,
     "002 043 004 020 027 045 029 006 031 036 022 047 050 012 026 025 033 015 008 017 049 011 013 019 035 040 "
     "001 042 003 044 028 005 030 046 021 010 032 024 007 023 038 052 039 014 048 016 009 018 034 051 037 041"},
    {"1234567890123", 52, 0, 0,
     "005 014 028 037 035 006 002 043 003 040 023 034 022 018 020 046 045 015 012 038 001 044 042 017 021 011 "
     "052 026 033 049 050 009 019 013 039 041 030 051 027 016 031 036 008 048 029 032 047 007 010 024 004 025"},
    {"9999999999999", 52, 0, 0,
     "048 007 004 016 026 030 041 051 027 024 001 050 020 049 008 045 034 031 017 005 009 014 035 042 052 028 "
     "038 002 012 021 018 010 046 036 032 022 006 043 015 025 037 040 029 039 003 013 023 019 011 047 044 033"},
    {"5820183746591", 52, 0, 0,
     "038 023 043 019 022 050 002 020 034 021 044 052 045 030 029 027 048 025 010 012 028 024 047 005 033 006 "
     "004 042 014 009 049 039 037 018 013 032 017 040 051 041 046 035 008 036 007 011 003 016 001 031 026 015"},
    {"1234567890123", 52, 2, 0,
     "001 018 017 009 042 033 013 039 024 048 019 044 209 041 030 049 008 052 035 027 051 047 016 032 037 007 "
     "028 004 029 036 031 210 006 025 010 002 014 034 011 022 043 040 005 050 003 020 046 015 026 045 023 021 "
     "012 038"},
    {"0000000000042", 52, 4, 0,
     "013 021 039 019 211 016 043 008 022 011 005 020 031 037 040 049 024 002 050 028 017 052 047 035 010 032 "
     "212 003 014 209 029 044 006 007 026 033 034 041 048 023 038 051 030 004 018 045 009 210 042 025 001 015 "
     "027 046 036 012"},
    {"1234567890123", 52, 0, 1,
     "014 037 035 040 023 034 022 020 046 012 038 001 021 011 052 026 033 049 050 009 013 039 051 027 036 008 "
     "048 047 007 010 024 025"},
    {"1234567890123", 52, 0, 2,
     "014 037 035 040 023 034 022 020 046 012 038 001 021 011 033 049 050 009 051 027 036 008 048 047 007 010 "
     "024 025"},
    {"1234567890123", 32, 0, 0,
     "040 036 004 025 028 018 038 014 042 049 027 029 031 041 017 002 019 032 015 030 012 051 023 001 005 044 "
     "016 003 010 045 043 006"},
    {"1234567890123", 104, 0, 0,
     "005 003 101 043 073 053 081 034 074 020 093 069 036 018 028 042 097 077 017 066 014 021 088 060 037 061 "
     "059 071 080 030 090 057 016 023 052 015 011 072 092 001 075 087 022 004 047 063 058 067 064 070 038 085 "
     "049 055 039 065 041 013 027 084 009 045 056 089 050 103 099 048 098 046 051 010 083 044 068 026 102 019 "
     "035 002 033 040 082 025 062 024 086 076 029 096 032 094 031 008 079 100 054 078 091 104 007 095 012 006"},
    {"3141592653589", 104, 0, 0,
     "042 079 001 057 077 012 022 043 082 023 011 078 080 029 065 034 084 007 026 009 049 040 064 038 070 095 "
     "050 003 030 028 024 010 054 059 099 004 027 074 044 058 032 083 025 037 013 039 081 062 093 041 073 052 "
     "085 017 031 087 097 092 089 045 096 102 101 094 015 051 060 021 005 098 066 019 056 046 076 063 088 103 "
     "061 035 072 055 002 086 006 053 018 069 008 020 016 075 036 090 067 100 068 014 048 091 104 047 071 033"},
    {"1234567890123", 156, 0, 0,
     "005 111 019 133 122 075 112 042 118 139 090 099 091 018 136 032 093 108 107 078 113 137 043 131 022 016 "
     "046 006 064 014 114 057 036 086 065 026 150 080 017 033 013 126 144 009 097 103 055 121 001 070 073 030 "
     "039 023 052 048 154 067 124 007 071 153 050 035 004 105 027 068 060 147 129 049 083 028 128 140 115 038 "
     "141 024 020 100 058 056 094 127 008 106 040 096 010 138 037 074 015 084 059 145 051 082 109 079 081 062 "
     "034 116 076 102 089 011 072 125 025 063 132 041 061 053 095 155 135 021 085 110 101 044 120 151 087 123 "
     "119 012 066 029 069 148 146 142 002 152 104 098 045 088 031 047 117 149 134 003 077 143 092 156 130 054"},
    {"2718281828459", 156, 0, 0,
     "138 130 003 149 047 096 045 102 133 103 004 112 073 085 086 134 080 019 066 068 060 143 099 008 057 136 "
     "032 026 147 030 059 092 070 038 129 128 156 081 108 125 087 145 049 036 126 097 013 113 043 139 141 015 "
     "024 072 051 152 148 082 039 055 118 117 058 022 151 116 135 132 011 098 154 052 002 025 131 014 106 056 "
     "094 155 124 037 048 009 071 109 119 041 091 142 115 001 012 029 050 144 084 069 023 018 137 035 062 028 "
     "027 077 065 153 122 020 120 044 150 089 042 095 093 040 105 010 100 127 021 101 031 110 107 090 007 078 "
     "063 075 074 005 067 016 079 111 123 033 121 034 114 088 146 017 104 064 061 083 006 046 076 053 054 140"},
    {"1234567890123", 208, 0, 0,
     "191 178 138 022 189 007 170 071 106 049 030 001 173 205 129 094 135 052 167 193 050 009 163 145 004 020 "
     "058 199 010 157 027 148 125 048 081 206 180 024 084 186 132 062 035 056 151 192 059 008 154 116 160 037 "
     "028 040 183 166 122 100 120 072 119 082 155 101 196 034 079 110 146 011 179 074 015 044 085 112 038 063 "
     "123 197 142 095 053 088 174 021 128 203 115 061 098 133 031 041 069 168 051 066 089 149 141 075 087 111 "
     "005 184 107 047 076 134 025 102 177 152 002 092 029 018 200 113 139 194 136 158 137 118 114 185 099 012 "
     "171 054 003 207 108 057 039 013 159 187 131 126 150 188 045 093 042 181 077 161 086 190 091 070 198 026 "
     "175 153 130 144 019 208 124 090 016 162 121 080 073 204 104 140 182 032 065 201 083 036 143 176 064 127 "
     "117 006 105 055 172 067 046 043 147 060 164 096 202 078 195 103 023 156 014 033 097 165 109 017 068 169"},
    {"1000000000001", 208, 0, 0,
     "140 069 115 144 071 148 067 042 013 201 064 195 085 159 131 086 095 135 087 011 173 093 171 052 097 189 "
     "062 075 088 016 206 082 077 207 150 112 080 169 037 084 203 113 165 101 105 031 026 027 198 109 024 055 "
     "121 103 175 119 183 137 123 047 125 187 126 050 180 001 005 065 090 111 048 068 147 208 181 145 151 021 "
     "040 044 149 102 157 134 020 193 132 094 161 172 078 129 136 034 022 167 152 204 049 089 014 018 081 032 "
     "007 104 124 138 035 023 036 155 010 108 030 182 106 196 046 202 028 053 076 120 057 186 200 091 184 142 "
     "006 110 004 008 190 009 139 127 002 063 038 066 033 146 070 043 130 045 188 163 141 041 160 158 133 099 "
     "092 100 170 096 012 116 177 098 191 153 156 017 174 019 128 079 205 015 083 051 194 143 162 073 074 192 "
     "114 029 107 154 072 199 197 056 118 058 176 122 054 039 185 025 060 164 061 003 168 059 178 166 179 117"},
};

TEST_F(DeckOrderTest, MatchesTheReferenceOrders) {
  for (const GoldenOrder& golden : kGolden) {
    SCOPED_TRACE(std::string(golden.number) + " / " + std::to_string(golden.cards) + " cards, " +
                 std::to_string(golden.jokers) + " jokers, short " + std::to_string(golden.shortDeck));
    setDeck(golden.cards, golden.jokers, golden.shortDeck);
    EXPECT_EQ(spaced(orderOf(golden.number)), golden.order);
  }
}

// Every deck size gives each of its cards exactly once, the same way every time.
TEST_F(DeckOrderTest, EveryNumberGivesAPermutationThatRepeats) {
  std::mt19937_64 numbers(20030101);
  for (const int cards : {52, 104, 156, 208}) {
    setDeck(cards, 0, 0);
    DeckOrder expected(static_cast<size_t>(cards));
    std::iota(expected.begin(), expected.end(), 1);
    for (int n = 0; n < 2000; ++n) {
      const std::string number = std::to_string(numbers() % 10000000000000ULL);
      DeckOrder deck = orderOf(number);
      ASSERT_EQ(orderOf(number), deck) << number;
      std::sort(deck.begin(), deck.end());
      ASSERT_EQ(deck, expected) << number << " with " << cards << " cards";
    }
  }
}

TEST_F(DeckOrderTest, ShortNumbersReadWithLeadingZeros) {
  EXPECT_EQ(orderOf("42"), orderOf("0000000000042"));
  EXPECT_EQ(orderOf("0"), orderOf("0000000000000"));
  // Only the right-hand 13 digits count.
  EXPECT_EQ(orderOf("771234567890123"), orderOf("1234567890123"));
  EXPECT_EQ(gameNumberDigits("42"), (std::array<int, 13>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2}));
}

TEST_F(DeckOrderTest, ShortDecksKeepTheirCardsInOrder) {
  const DeckOrder full = orderOf("1234567890123");
  struct Case {
    int shortDeck;
    size_t size;
    std::set<int> goneRanks;
  };
  for (const Case& c : {Case{1, 32, {2, 3, 4, 5, 6}}, Case{2, 28, {2, 3, 4, 5, 6, 13}}}) {
    setDeck(52, 0, c.shortDeck);
    const DeckOrder deck = orderOf("1234567890123");
    DeckOrder expected;
    std::copy_if(full.begin(), full.end(), std::back_inserter(expected),
                 [&c](int card) { return !c.goneRanks.contains((card - 1) % 13 + 1); });
    EXPECT_EQ(deck.size(), c.size);
    EXPECT_EQ(deck, expected);
  }
}

TEST_F(DeckOrderTest, JokersArePlacedFirstFromTheirOwnPosition) {
  const DeckOrder plain = orderOf("1234567890123");
  setDeck(52, 2, 0);
  const DeckOrder deck = orderOf("1234567890123");
  ASSERT_EQ(deck.size(), 54u);
  // Start 262 (digits 2, 6 and 12), steps 20 and 19 of row 1 (the first digit), wrapped at 54.
  EXPECT_EQ(deck[12], 209);
  EXPECT_EQ(deck[31], 210);
  // The cards' own walk is not moved by the jokers, but it meets two fewer free slots.
  EXPECT_NE(deck, plain);

  // Jokers count only while they are switched on, and never more than four.
  model::RuleTable()[DeckRule::JokersOn] = 0;
  EXPECT_EQ(orderOf("1234567890123"), plain);
  model::RuleTable()[DeckRule::JokersOn] = 1;
  model::RuleTable()[DeckRule::JokerCount] = 9;
  const DeckOrder many = orderOf("1234567890123");
  EXPECT_EQ(many.size(), 56u);
  EXPECT_EQ(std::count_if(many.begin(), many.end(), [](int card) { return card > 208; }), 4);
}

TEST_F(DeckOrderTest, ADeckSizeWithoutAnOrderShowsTheErrorAndPlacesNoCard) {
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scope(notifier);
  for (const int cards : {60, 53, 100, 209}) {
    notifier.clear();
    setDeck(cards, 0, 0);
    model::fnSetSetting(model::Setting::GameNumber, 15, "1234567890123");
    DeckOrder deck{7, 8};
    EXPECT_FALSE(fnGameNumberCardsArray(deck)) << cards;
    EXPECT_EQ(deck, DeckOrder(static_cast<size_t>(cards), 0)) << cards;
    EXPECT_EQ(notifier.texts(platform::RecordingNotifier::Kind::Information),
              std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
  }
  // No cards at all is an empty deck, not a division by zero.
  for (const int cards : {0, -5}) {
    notifier.clear();
    setDeck(cards, 0, 0);
    DeckOrder deck{7};
    EXPECT_TRUE(fnGameNumberCardsArray(deck));
    EXPECT_TRUE(deck.empty());
    EXPECT_TRUE(notifier.entries.empty());
  }
}

TEST_F(DeckOrderTest, SmallDecksKeepTheCardsPlacedFirst) {
  setDeck(32, 0, 0);
  const DeckOrder deck = orderOf("5820183746591");
  ASSERT_EQ(deck.size(), 32u);
  EXPECT_EQ(std::set<int>(deck.begin(), deck.end()).size(), 32u);
  EXPECT_TRUE(std::all_of(deck.begin(), deck.end(), [](int card) { return card >= 1 && card <= 52; }));
}

TEST_F(DeckOrderTest, NonDigitsInTheStoredNumberReadAsZero) {
  EXPECT_EQ(orderOf("12a4567890123"), orderOf("1204567890123"));
}

TEST(FindFreeSlot, SearchesItsWayThenWrapsToTheFront) {
  const DeckOrder deck{0, 5, 0, 7, 8, 0, 9};
  struct Case {
    int start;
    bool forward;
    int expected;
  };
  for (const Case& c : {Case{1, true, 2}, Case{3, true, 5}, Case{6, true, 0}, Case{4, false, 2},
                        Case{2, false, 2}, Case{1, false, 0}, Case{9, false, 5}, Case{-3, true, 0}}) {
    EXPECT_EQ(fnFindFreeSlot(deck, c.start, c.forward), c.expected) << c.start << " " << c.forward;
  }
  EXPECT_EQ(fnFindFreeSlot(DeckOrder{1, 2, 3}, 1, true), -1);
  EXPECT_EQ(fnFindFreeSlot(DeckOrder{}, 0, false), -1);
}

class CaptionCounter final : public EngineHost {
 public:
  void refreshCaption() override { ++refreshes; }
  int refreshes = 0;
};

TEST_F(DeckOrderTest, NewNumbersAreThirteenDigitsAndFollowTheSeed) {
  CaptionCounter host;
  ScopedEngineHost scope(host);
  std::vector<std::string> first;
  for (const uint64_t seed : {1u, 1u, 2u}) {
    platform::seedRandom(seed);
    std::vector<std::string> drawn;
    for (int i = 0; i < 20; ++i) {
      fnNewGameNumber();
      const std::string number = model::fnGetSetting(model::Setting::GameNumber, 15);
      ASSERT_EQ(number.size(), 13u) << number;
      ASSERT_TRUE(std::all_of(number.begin(), number.end(), ::isdigit)) << number;
      drawn.push_back(number);
    }
    if (first.empty()) {
      first = drawn;
    } else if (seed == 1) {
      EXPECT_EQ(drawn, first);
    } else {
      EXPECT_NE(drawn, first);
    }
  }
  EXPECT_EQ(host.refreshes, 60);
}

}  // namespace
}  // namespace engine
