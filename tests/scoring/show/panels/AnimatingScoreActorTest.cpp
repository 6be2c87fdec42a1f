// The counting score actor: how its shown value moves towards its target frame by frame (16 ms
// frames), its keys, its label and its trace line.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "scoring/show/labels/ScoreNumberLabel.h"
#include "scoring/show/panels/AnimatingScoreActor.h"
#include "tests/scoring/show/ShowFixture.h"

namespace {

using showtest::ShowTest;

struct CountCase {
  const char* what;
  std::function<void(AnimatingScoreActor&)> settings;
  int32_t from;
  int32_t to;
  std::vector<int32_t> firstShown;  // the display after each of the first frames
  int framesToArrive;               // 0: arrives, whenever; -1: never moves
  bool primed = true;               // a frame ran before the target was set
};

class Counting : public ShowTest {};

TEST_F(Counting, TheShownValueMovesTowardsTheTargetAndNeverPassesIt) {
  const std::vector<CountCase> cases = {
      {"defaults step 8 at first", {}, 0, 1000, {8, 16, 24}, 0},
      {"the first frame ever steps by the base points, at least 1", {}, 0, 1000, {1, 9}, 0, false},
      {"a difference of 1 arrives in one frame", {}, 0, 1, {1}, 1},
      {"a count down steps down", {}, 1000, 100, {992, 984}, 0},
      {"without an easing coefficient the count runs at full speed",
       [](AnimatingScoreActor& a) { a.SetMaxChangeCoefficient(0.0); }, 0, 100,
       {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100}, 13},
      {"the easing slows the end of the same count", {}, 0, 100, {8, 16, 24, 32, 40, 48, 55, 61, 66}, 24},
      {"reset base points still step 1 after the division", [](AnimatingScoreActor& a) { a.ResetPointsPerTick(); },
       0, 3, {1, 2, 3}, 3},
      {"reset base points without a divisor stand still",
       [](AnimatingScoreActor& a) {
         a.ResetPointsPerTick();
         a.SetPerCycleDenominator(0);
       },
       0, 3, {0, 0, 0}, -1},
      {"a speed exponent of 40 does not overflow",
       [](AnimatingScoreActor& a) {
         a.SetMinTimeShiftMultiplier(40);
         a.SetMaxTimeShiftMultiplier(50);
         a.SetMaxChangeCoefficient(0.0);
       },
       INT_MIN, INT_MAX, {INT_MAX}, 1},
      {"a count down with step bounds 1..100 still arrives",
       [](AnimatingScoreActor& a) {
         a.SetMinDeltaPerCycle(1);
         a.SetMaxDeltaPerCycle(100);
       },
       1000, 0, {992, 984}, 0},
      {"step bounds above what is left do not carry the count past it",
       [](AnimatingScoreActor& a) {
         a.SetMinDeltaPerCycle(50);
         a.SetMaxDeltaPerCycle(100);
       },
       0, 120, {50, 100, 120}, 3},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* counter = Add(new AnimatingScoreActor());
    uint32_t now = 1000;
    if (c.primed) Frame(now);
    counter->SetDisplayScore(c.from);
    if (c.settings) c.settings(*counter);
    counter->SetScore(c.to);
    int frames = 0;
    int arrivedAt = -1;
    int64_t left = std::llabs(static_cast<int64_t>(c.to) - c.from);
    while (frames < 3000 && arrivedAt < 0) {
      if (c.primed || frames > 0) now += 16;
      Frame(now);
      ++frames;
      const int32_t shown = counter->GetDisplayScore();
      if (static_cast<size_t>(frames) <= c.firstShown.size()) {
        EXPECT_EQ(shown, c.firstShown[frames - 1]) << "frame " << frames;
      }
      const int64_t nowLeft = std::llabs(static_cast<int64_t>(c.to) - shown);
      ASSERT_LE(nowLeft, left) << "frame " << frames << " moved away from the target";
      ASSERT_EQ(c.to >= c.from ? shown >= c.from && shown <= c.to : shown <= c.from && shown >= c.to, true)
          << "frame " << frames << " shows " << shown;
      left = nowLeft;
      if (shown == c.to) arrivedAt = frames;
      if (c.framesToArrive == -1 && frames >= 10) break;
    }
    if (c.framesToArrive == -1) {
      EXPECT_EQ(counter->GetDisplayScore(), c.from);
    } else {
      EXPECT_EQ(counter->GetDisplayScore(), c.to);
      if (c.framesToArrive > 0) {
        EXPECT_EQ(arrivedAt, c.framesToArrive);
      }
    }
    delete counter;
  }
}

TEST_F(Counting, TwoFramesAtOneTimeChangeNothingAndArrivalSettlesTheNumber) {
  auto* counter = Add(new AnimatingScoreActor());
  Frame(1000);
  counter->SetScore(1000);
  Frame(1016);
  EXPECT_EQ(counter->GetDisplayScore(), 8);
  Frame(1016);
  EXPECT_EQ(counter->GetDisplayScore(), 8);
  // The number grows while it counts...
  for (uint32_t t = 1032; t < 1200; t += 16) Frame(t);
  EXPECT_GT(counter->GetLabel()->GetScaleX(), 1.1);
  // ...and shrinks back once the count is over.
  counter->SetDisplayScore(1000);
  for (uint32_t t = 1200; t < 3000; t += 16) Frame(t);
  EXPECT_NEAR(counter->GetLabel()->GetScaleX(), 1.0, 0.01);
  EXPECT_EQ(counter->GetLabel()->GetText(), L"1,000");
}

TEST_F(Counting, KeysLabelPropertiesAndTrace) {
  WriteFile("xml/score_look.xml", R"(<looks><big text="not a number" size="120,30" color="255,0,0"/></looks>)");
  auto* counter = Add(new AnimatingScoreActor());
  counter->SetName(L"counter");
  EXPECT_EQ(counter->GetLabel()->GetText(), L"0");

  // Both spellings of a key set the property, and every key reaches the actor's own keys too.
  // Numbers are read up to their first "," (the show writes them plain).
  counter->SetProperty(L"_DisplayScore", L"1234567");
  EXPECT_EQ(counter->GetDisplayScore(), 1234567);
  EXPECT_EQ(counter->GetLabel()->GetText(), L"1,234,567");
  counter->SetProperty(L"maxChangeCoefficient", L"0.5");
  EXPECT_DOUBLE_EQ(counter->GetMaxChangeCoefficient(), 0.5);
  counter->SetProperty(L"score", L"-42");
  EXPECT_EQ(counter->GetScore(), -42);
  counter->SetProperty(L"position", L"10,20");
  EXPECT_EQ(counter->GetX(), 10);

  // Label properties are applied to the number, which keeps showing the score.
  counter->SetProperty(L"labelProperties", L"xml/score_look.xml:big");
  EXPECT_EQ(counter->GetLabel()->GetWidth(), 120);
  EXPECT_EQ(counter->GetLabel()->GetText(), L"1,234,567");
  counter->SetLabelProperties(L"");  // an empty id is ignored
  EXPECT_EQ(counter->GetLabel()->GetText(), L"1,234,567");

  // Reset sets the type's empty value, not the starting one.
  counter->ResetStaticTargetScale();
  EXPECT_DOUBLE_EQ(counter->GetStaticTargetScale(), 0.0);

  counter->TraceScore(5, 0);
  EXPECT_EQ(CountLogged(L"counter.Score = 5(was 0)"), 1);
}

}  // namespace
