// The score board's clock text, send-all buttons, best models and style chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runway/board/BoardRules.h"
#include "runway/board/StyleChain.h"
#include "shell/system/TextConvert.h"

namespace {

// Milliseconds are cut down to whole seconds: 59999 gives "59" and 999 gives "0". Zero and every
// negative value, even -61000, show "0".
TEST(BoardRules, TheClockShowsWholeSecondsAndNeverANegativeNumber) {
  const struct {
    int ms;
    const wchar_t* text;
  } cases[] = {{60000, L"60"}, {59999, L"59"}, {1000, L"1"}, {999, L"0"}, {0, L"0"}, {-5, L"0"}, {-1000, L"0"}, {-61000, L"0"}};
  for (const auto& c : cases) EXPECT_EQ(BoardRules::ClockText(c.ms), c.text) << c.ms;
}

// Commas are inserted every three digits; the second argument is put in front as a prefix, so 500
// with "+" gives "+500".
TEST(BoardRules, ScoresAreGroupedByThousands) {
  EXPECT_EQ(zs::FormatThousands(1234567, nullptr, nullptr), L"1,234,567");
  EXPECT_EQ(zs::FormatThousands(500, L"+", nullptr), L"+500");
}

// Button index 0 is 2-of-2, 1 is 2-of-3 and 2 is 3-of-3. One room shows no button; a button is
// enabled from two ready models on; three ready in three rooms switch to 3-of-3.
TEST(BoardRules, OneSendAllButtonShowsByRoomsAndReadyModels) {
  const struct {
    int rooms, ready;
    int visible;  // -1 none
    bool enabled;
  } cases[] = {
      {1, 0, -1, false}, {1, 1, -1, false},                 // one room: none
      {2, 0, 0, false},  {2, 1, 0, false}, {2, 2, 0, true},  // 2-of-2
      {3, 0, 1, false},  {3, 1, 1, false}, {3, 2, 1, true},  // 2-of-3
      {3, 3, 2, true},                                       // 3-of-3
  };
  for (const auto& c : cases) {
    const BoardRules::SendAllLook look = BoardRules::SendAllButtons(c.rooms, c.ready);
    // At most one of the three buttons is visible; with one room, visible is -1, so none is.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(look.visible[i], i == c.visible) << c.rooms << " " << c.ready << " " << i;
    if (c.visible >= 0) {
      EXPECT_EQ(look.enabled[c.visible], c.enabled) << c.rooms << " " << c.ready;
    }
  }
}

// Totals 10, 40 and 20 fill the three places; 30 pushes out 10, giving 20, 30, 40. fill runs only
// for kept totals, so filled stops at 4. The board overwrites the -99 set by fill with the total.
TEST(BoardRules, TheLevelKeepsItsThreeBestModelsLowestFirst) {
  std::vector<ModelRecord> best;
  int filled = 0;
  auto fill = [&](ModelRecord& record) {
    record.modelDescription = L"model " + std::to_wstring(++filled);
    record.score = -99;  // the dressing room leaves the score to the board
  };
  for (int total : {10, 40, 20, 30}) BoardRules::KeepBestModel(best, total, fill);
  std::vector<int> scores;
  for (const ModelRecord& record : best) scores.push_back(record.score);
  EXPECT_EQ(scores, (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(best[1].modelDescription, L"model 4") << "30 took the place of 10";
  EXPECT_FALSE(BoardRules::KeepBestModel(best, 20, fill)) << "a tie with the lowest is not kept";
  EXPECT_EQ(filled, 4);
}

// A positive score in the same style lengthens the chain; a score of zero or less resets it to
// length 0 with no style. "B" and "b" count as different styles.
TEST(StyleChain, ScoredModelsOfOneStyleLengthenTheChainAndNoPointsBreakIt) {
  StyleChain chain;
  const struct {
    const wchar_t* style;
    int score;
    int length;
    const wchar_t* chainStyle;
  } steps[] = {{L"A", 5, 1, L"A"}, {L"A", 7, 2, L"A"}, {L"A", 0, 0, L""}, {L"B", 4, 1, L"B"},
               {L"b", 4, 1, L"b"},  // the style is compared letter for letter
               {L"b", -3, 0, L""}};
  for (const auto& s : steps) {
    chain.Update(s.style, s.score);
    EXPECT_EQ(chain.GetLength(), s.length) << s.style << " " << s.score;
    EXPECT_EQ(chain.GetStyle(), s.chainStyle) << s.style << " " << s.score;
  }
  chain.Update(L"C", 1);
  // ForgetStyle clears the style but keeps the length of 1 from "C".
  chain.ForgetStyle();
  EXPECT_EQ(chain.GetStyle(), L"");
  EXPECT_EQ(chain.GetLength(), 1);
}

}  // namespace
