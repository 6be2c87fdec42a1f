/*
 * Each fixture test attaches an appearance modifier to the owner, advances the clock with FrameAt
 * and reads back the owner's cel, alpha, rotation, scale, clip, visibility or colour. A modifier
 * that runs out leaves the owner's list empty, and one given the cueRecorder target reports to it
 * once. FrameAt times are absolute milliseconds, and a period that ends at time t starts its next
 * period at the following frame, which is why many checks sit at t+1 and later. The cycler tests
 * rely on a ten-cel animation set up before each one.
 */
#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "tests/widgets/ModifierFixture.h"
#include "widgets/modifiers/Blinker.h"
#include "widgets/modifiers/ColorModifier.h"
#include "widgets/modifiers/Cycler.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/modifiers/FixedFader.h"
#include "widgets/modifiers/FlashingModifier.h"
#include "widgets/modifiers/Rotator.h"
#include "widgets/modifiers/Scaler.h"
#include "widgets/modifiers/Wiper.h"

namespace zs::modtest {
namespace {

class AppearanceTest : public ModifierTest {
 protected:
  void SetUp() override {
    ModifierTest::SetUp();
    // Ten cels make frame numbers 0 to 9 valid; the surfaces stay empty because nothing is drawn.
    anim_.SetCels(1, 10, std::vector<SurfacePtr>(10), nullptr);
    owner_->SetAnim(&anim_, 0, 0);
  }

  // The cels shown at the given times after a start at 1000.
  std::vector<int> CelsAt(const std::vector<uint32_t>& times) {
    // FrameAt takes absolute times, so the offsets given must rise.
    std::vector<int> cels;
    for (uint32_t t : times) {
      FrameAt(1000 + t);
      cels.push_back(owner_->GetCel());
    }
    return cels;
  }

  ResAnim anim_;
};

// "n*k" yields k+1 copies of n, so "0*10" gives eleven zeros, and a zero or negative count leaves
// one copy; "a:b" counts up or down inclusively, and empty entries are dropped.
TEST(FrameListTest, RangesRepeatsAndPlainValues) {
  struct Case {
    std::wstring text;
    std::vector<int32_t> frames;
  };
  const Case cases[] = {
      {L"0*10,1,2", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
      {L"3:1", {3, 2, 1}},
      {L"0:3", {0, 1, 2, 3}},
      {L"5*0,,7*-2", {5, 7}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    Cycler cycler(100, L"", 1, 1, c.text);
    EXPECT_EQ(cycler.GetFrames(), c.frames) << std::string(c.text.begin(), c.text.end());
  }
  // A range from data cannot ask for unbounded memory.
  Cycler huge(100, L"", 1, 1, L"0:2000000000");
  // The range is cut at 10000 frames.
  EXPECT_EQ(huge.GetFrames().size(), 10000u);
}

// 400 ms over the four frames of "0:3" gives 100 ms each, so 0, 100, 200, 300 show frames 0 to 3
// and the period end at 400 holds the last frame; the 2 here gives two periods.
TEST_F(AppearanceTest, ForwardCyclerShowsEachFrameForItsShareAndEndsOnTheLast) {
  auto* cycler = new Cycler(400, L"cueRecorder", 1, 2, L"0:3");
  owner_->AddModifier(cycler, nullptr);
  FrameAt(1000);
  EXPECT_EQ(CelsAt({0, 100, 200, 300, 400}), (std::vector<int>{0, 1, 2, 3, 3}));
  // The second period takes its start at the next frame.
  EXPECT_EQ(CelsAt({401, 501, 601, 701}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Attached(cycler));
  // The second period started at 1401, so 1801 is its end; the cycler then detaches and cues once.
  FrameAt(1801);
  EXPECT_EQ(owner_->GetCel(), 3);
  EXPECT_FALSE(Attached(cycler));
  EXPECT_EQ(cued_->senders.size(), 1u);
}

// Type 3 climbs through 0:3 in the first 1000 ms, 250 ms per frame, then falls back over the
// second 1000 ms, so 1750 already shows frame 0 and the run ends there.
TEST_F(AppearanceTest, ForthAndBackRunsTwoDurationsAndEndsOnTheFirst) {
  owner_->AddModifier(new Cycler(1000, L"", 3, 1, L"0:3"), nullptr);
  EXPECT_EQ(CelsAt({0, 250, 500, 750, 1000, 1250, 1500, 1750}), (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0}));
  FrameAt(3000);
  EXPECT_EQ(owner_->GetCel(), 0);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

// A random cycler changes the cel only at period ends, so 5 stays until 1100 and the only frame,
// 2, appears then.
TEST_F(AppearanceTest, RandomCyclerWithOneFrameShowsThatFrame) {
  owner_->SetCel(5);
  owner_->AddModifier(new Cycler(100, L"", 4, 1, L"2"), nullptr);
  FrameAt(1000);
  EXPECT_EQ(owner_->GetCel(), 5);  // nothing changes between period ends
  FrameAt(1100);
  EXPECT_EQ(owner_->GetCel(), 2);
  EXPECT_TRUE(owner_->GetModifiers().empty());

  // Seeding makes the picks repeatable; over "4,6" two successive periods must pick different
  // frames.
  crt_srand(7);
  owner_->AddModifier(new Cycler(100, L"", 4, 3, L"4,6"), nullptr);
  FrameAt(2000);
  FrameAt(2100);
  const int first = owner_->GetCel();
  FrameAt(2101);
  FrameAt(2201);
  EXPECT_NE(owner_->GetCel(), first);  // never the same pick twice in a row
}

// The type given as 1 reads back as 2 once the fader is attached to an owner whose alpha must fall
// from 200 to 100; halfway, at 1500, alpha is 150.
TEST_F(AppearanceTest, FaderTurnsDirectionToItsRangeAndEndsOnItsTarget) {
  owner_->SetAlpha(200);
  auto* fader = new Fader(1000, L"", 100, 1, 1);
  owner_->AddModifier(fader, nullptr);
  EXPECT_EQ(fader->GetCycleType(), 2);
  EXPECT_FALSE(fader->IsKindOf(kTypeCycler));
  FrameAt(1000);
  FrameAt(1500);
  EXPECT_EQ(owner_->GetAlpha(), 150);
  FrameAt(2000);
  EXPECT_EQ(owner_->GetAlpha(), 100);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

// Type 3 rises from 0 to 200 in the first period and falls back to 0 in the second, which starts
// at 2001: 2501 is its midway at 100 and 3001 its end.
TEST_F(AppearanceTest, BackAndForthFaderReturnsToWhereItBegan) {
  owner_->SetAlpha(0);
  owner_->AddModifier(new Fader(1000, L"", 200, 3, 2), nullptr);
  FrameAt(1000);
  FrameAt(1500);
  EXPECT_EQ(owner_->GetAlpha(), 100);
  FrameAt(2000);
  EXPECT_EQ(owner_->GetAlpha(), 200);
  FrameAt(2001);
  FrameAt(2501);
  EXPECT_EQ(owner_->GetAlpha(), 100);
  FrameAt(3001);
  EXPECT_EQ(owner_->GetAlpha(), 0);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

// The curve halves progress, so a plain fader would still be at the midway alpha when the time is
// up; the fixed fader jumps to its end alpha at 2000 and ends.
TEST_F(AppearanceTest, FixedFaderEndsWhenItsTimeIsUpWhateverTheCurve) {
  owner_->SetAlpha(255);
  auto* fader = new FixedFader();
  fader->SetDuration(1000);
  fader->SetProperty(L"endAlpha", L"128");
  // A curve that never reaches the end would keep a plain fader running.
  struct Slow : TimeShift {
    double Apply(double t) const override { return t * 0.5; }
  };
  owner_->AddModifier(fader, new Slow());
  FrameAt(1000);
  FrameAt(1999);
  EXPECT_GT(owner_->GetAlpha(), 128);
  FrameAt(2000);
  EXPECT_EQ(owner_->GetAlpha(), 128);
  EXPECT_TRUE(owner_->GetModifiers().empty());
  EXPECT_EQ(Fader(1, L"", 77, 1, 1).ToString(), L"(Fader:  endAlpha=77");
}

// The rotator runs linearly from 0 to 90 degrees; at 1500, halfway, it stands at 45.
TEST_F(AppearanceTest, RotatorAndScalerInterpolateAndEndWhereTheirTypeSays) {
  owner_->AddModifier(new Rotator(1000, L"", 1, 90.0, 1), nullptr);
  FrameAt(1000);
  FrameAt(1500);
  EXPECT_DOUBLE_EQ(owner_->GetRotation(), 45.0);
  FrameAt(2000);
  EXPECT_DOUBLE_EQ(owner_->GetRotation(), 90.0);

  // Back and forth: the end rotation at mid-way, then back to the start.
  owner_->SetRotation(0.0);
  owner_->AddModifier(new Rotator(1000, L"", 3, 90.0, 1), nullptr);
  FrameAt(3000);
  FrameAt(3500);
  EXPECT_DOUBLE_EQ(owner_->GetRotation(), 90.0);
  FrameAt(3750);
  EXPECT_DOUBLE_EQ(owner_->GetRotation(), 45.0);
  FrameAt(4000);
  EXPECT_DOUBLE_EQ(owner_->GetRotation(), 0.0);

  owner_->SetScale(1.0);
  // Type 2 starts from the given scales and ends at the owner's 1.0: halfway X is between 3.0 and
  // 1.0, so 2.0, and Y between 2.0 and 1.0, so 1.5.
  owner_->AddModifier(new Scaler(1000, L"", 2, 3.0, 2.0, 1), nullptr);
  FrameAt(5000);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 3.0);
  FrameAt(5500);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 2.0);
  EXPECT_DOUBLE_EQ(owner_->GetScaleY(), 1.5);
  FrameAt(6000);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 1.0);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

// With X start and X end both 1.5 there is no spread to pick from, so X stays; Y is picked from
// 1.0 up to but not including 2.0.
TEST_F(AppearanceTest, RandomScalerWithoutSpreadKeepsItsStartScale) {
  owner_->SetScaleXY(1.5, 1.0);
  owner_->AddModifier(new Scaler(100, L"", 4, 1.5, 2.0, 1), nullptr);
  FrameAt(1000);
  FrameAt(1100);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 1.5);
  EXPECT_GE(owner_->GetScaleY(), 1.0);
  EXPECT_LT(owner_->GetScaleY(), 2.0);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

// A quarter of the way in the wipe has taken 25 of the 100-pixel width, leaving 75; at the end one
// pixel square remains.
TEST_F(AppearanceTest, WiperNarrowsTheClipAndLeavesOnePixelAtTheEnd) {
  owner_->SetWidth(100);
  owner_->SetHeight(50);
  owner_->AddModifier(new Wiper(1000, L"", 1, 2, 1), nullptr);
  FrameAt(1000);
  EXPECT_EQ(owner_->GetClipRect(), Rect(0, 0, 100, 50));
  FrameAt(1250);
  EXPECT_EQ(owner_->GetClipRect(), Rect(0, 0, 75, 50));
  FrameAt(2000);
  EXPECT_EQ(owner_->GetClipRect(), Rect(0, 0, 1, 1));
  EXPECT_TRUE(owner_->GetModifiers().empty());

  owner_->ResetClipRect();
  owner_->AddModifier(new Wiper(1000, L"", 2, 1, 1), nullptr);
  FrameAt(3000);
  FrameAt(3250);
  // 37 is three quarters of the 50-pixel height with the fraction dropped.
  EXPECT_EQ(owner_->GetClipRect(), Rect(0, 37, 100, 50));
}

// Each 1000 ms period shows the owner for its first half and hides it for the second; after the
// third period it is visible again, removed and has cued once.
TEST_F(AppearanceTest, BlinkerAlternatesInHalfPeriodsAndLeavesItsDoneState) {
  owner_->AddModifier(new Blinker(1000, 3, L"cueRecorder"), nullptr);
  std::vector<bool> shown;
  uint32_t start = 1000;
  for (int period = 0; period < 3; ++period) {
    FrameAt(start);
    shown.push_back(owner_->IsVisible());
    FrameAt(start + 500);
    shown.push_back(owner_->IsVisible());
    FrameAt(start + 1000);  // period end; the next one starts its clock at the next frame
    start += 1001;
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_TRUE(owner_->IsVisible());
  EXPECT_TRUE(owner_->GetModifiers().empty());
  EXPECT_EQ(cued_->senders.size(), 1u);
}

// Despite the square curve, halfway gives exactly half of each channel's change, 0 to 200 giving
// 100 and alpha 255 to 55 giving 155, so the colour follows raw progress.
TEST_F(AppearanceTest, ColorModifierTintsOnTheRawProgress) {
  owner_->SetColor(Color(0, 0, 0, 255));
  owner_->AddModifier(new ColorModifier(1000, Color(200, 100, 50, 55)), new SquareCurve());
  FrameAt(1000);
  FrameAt(1500);
  EXPECT_EQ(owner_->GetColor(), Color(100, 50, 25, 155));
  FrameAt(2000);
  EXPECT_EQ(owner_->GetColor(), Color(200, 100, 50, 55));
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

TEST_F(AppearanceTest, FlashingPulsesEightTimesThenRests) {
  owner_->SetColor(Color(1, 2, 3, 255));
  // Halfway through the first 125 ms rise, red is half of 200 and scale half-way from 1.0 to 2.0.
  auto* flashing = new FlashingModifier(250, Color(0, 0, 0, 255), Color(200, 0, 0, 255), 2.0f, false, true, true);
  owner_->AddModifier(flashing, nullptr);
  FrameAt(1000);
  FrameAt(1125);
  EXPECT_EQ(owner_->GetColor().r, 100);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 1.5);
  // Each rise and fall ends on the first frame past its half period: 260 ms on a 10 ms step.
  for (uint32_t ms = 1150; ms <= 5300; ms += 10) FrameAt(ms);
  // Eight pulses of about 260 ms end well before 5300, leaving the modifier in state 2.
  EXPECT_EQ(flashing->GetFlashState(), 2);
  FrameAt(7000);
  EXPECT_EQ(owner_->GetColor().r, 0);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 1.0);
  EXPECT_EQ(flashing->GetFlashState(), 2);
  FrameAt(9600);
  EXPECT_EQ(flashing->GetFlashState(), 1);
  // Deleting it gives the owner its colour back.
  owner_->StopModifiers();
  EXPECT_EQ(owner_->GetColor(), Color(1, 2, 3, 255));
}

TEST_F(AppearanceTest, FlashingMadeWithoutLooksOrFromAnElementPulsesWhiteAndKeepsItsName) {
  XmlData element;
  ASSERT_TRUE(element.ParseNarrow("<FlashingModifier duration=\"99\"/>", L""));
  // Both ways of making it have to name it FlashingModifier, pulse to white and leave the scale at
  // 1.0; StopModifiers deletes each before the next.
  for (FlashingModifier* flashing : {new FlashingModifier(), new FlashingModifier(&element)}) {
    EXPECT_EQ(flashing->GetName(), L"FlashingModifier");
    EXPECT_TRUE(flashing->IsKindOf(kTypeFlashingModifier));
    owner_->SetColor(Color(0, 0, 0, 255));
    owner_->AddModifier(flashing, nullptr);
    FrameAt(1000);
    FrameAt(1125);
    EXPECT_EQ(owner_->GetColor(), Color(255, 255, 255, 255));  // both looks are white
    EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 1.0);
    owner_->StopModifiers();
  }
}

}  // namespace
}  // namespace zs::modtest
