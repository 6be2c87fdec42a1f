/*
 * Checks the time-shift curves and the factories that build items, modifiers and curves by name.
 * Curves are made through CreateEaseTimeShift first and the modifier factory second. Each is
 * sampled at fixed points against values built from the same constants. Names are then resolved
 * through the factory chain, and failures are found in the kept log. Finally, copied modifiers and
 * clones must keep their curve type, strength and swings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>

#include "framework/Item.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "framework/resources/XmlData.h"
#include "shell/system/Log.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"
#include "widgets/timeshifts/Accelerate.h"
#include "widgets/timeshifts/Decelerate.h"
#include "widgets/timeshifts/EaseTimeShift.h"
#include "widgets/timeshifts/ManipulatedTimeShift.h"
#include "widgets/timeshifts/Pendulum.h"

namespace zs {
namespace {

// Exact ease names are tried first and the factory second. Strength is set only when a curve was
// made, so an unknown name returns an empty pointer.
std::unique_ptr<TimeShift> Curve(const std::wstring& name, int strength = 1) {
  BlocksModifierFactory factory;
  TimeShift* shift = CreateEaseTimeShift(name);
  if (!shift) shift = factory.CreateTimeShift(name);
  if (shift) shift->SetStrength(strength);
  return std::unique_ptr<TimeShift>(shift);
}

size_t CountLogLines(const std::wstring& text) {
  size_t count = 0;
  // Each matching line adds one through the bool-to-size conversion. The log is unlocked once the
  // scan is done.
  for (const std::wstring& line : LockLogLines()) count += line.find(text) != std::wstring::npos;
  UnlockLogLines();
  return count;
}

// Every curve at 0, 0.5 and 1 (and past the end), with the constants the curves are made of.
TEST(TimeShiftTest, CurveValues) {
  struct Case {
    const wchar_t* name;
    int strength;
    double at0, atHalf, at1, at2;
  };
  // These constants are the curves' own end values, computed here from the same figures.
  const double crestEnd = std::tan(1.25) / 6 + 0.5;
  const double troughEnd = std::atan(3.0) / 2.5 + 0.5;
  const double cosineHalf = (std::cos(3.1415 * 0.5 + 3.1415) + 1) * 0.5;
  const double cosineEnd = (std::cos(3.1415 * 2) + 1) * 0.5;
  const double cosineStart = (std::cos(3.1415) + 1) * 0.5;  // not exactly 0 with these constants
  const double overshootAt2 = (1 - (1 - 2.8) * (1 - 2.8)) * 1.2;
  for (const Case& c : {
           // At strength 0 accelerate follows a sine. Strengths 1, 2 and 3 give 0.25, 0.125 and
           // 0.0625 at the halfway point, and 7 gives the same as 1. Decelerate mirrors them as 1
           // minus each value.
           Case{L"accelerate", 0, 1 - std::sin(1.57075), 1 - std::sin(1.57075 * 1.5), 1, 1},
           Case{L"accelerate", 1, 0, 0.25, 1, 1},
           Case{L"accelerate", 2, 0, 0.125, 1, 1},
           Case{L"accelerate", 3, 0, 0.0625, 1, 1},
           Case{L"accelerate", 7, 0, 0.25, 1, 1},
           Case{L"decelerate", 0, 0, std::sin(1.57075 * 0.5), 1, 1},
           Case{L"decelerate", 1, 0, 0.75, 1, 1},
           Case{L"decelerate", 2, 0, 0.875, 1, 1},
           Case{L"decelerate", 3, 0, 0.9375, 1, 1},
           Case{L"crest", 1, 1 - crestEnd, 0.5, crestEnd, std::tan(3.75) / 6 + 0.5},
           Case{L"trough", 1, 1 - troughEnd, 0.5, troughEnd, std::atan(9.0) / 2.5 + 0.5},
           Case{L"overshoot", 1, 0, (1 - 0.3 * 0.3) * 1.2, 1.008, overshootAt2},
           Case{L"pendulum", 1, 1 + std::sin(6.283 * -0.25), 1 + std::sin(6.283 * 0.5) * 0.5, 1, 1},
           Case{L"CosineEaseInOutTimeShift", 1, cosineStart, cosineHalf, cosineEnd, (std::cos(3.1415 * 3) + 1) * 0.5},
           Case{L"InverseCosineEaseInOutTimeShift", 1, 1 - cosineStart, 1 - cosineHalf, 1 - cosineEnd,
                1 - (std::cos(3.1415 * 3) + 1) * 0.5},
       }) {
    const auto shift = Curve(c.name, c.strength);
    ASSERT_NE(shift, nullptr) << c.name;
    const std::wstring label = std::wstring(c.name) + L" " + std::to_wstring(c.strength);
    EXPECT_NEAR(shift->Apply(0.0), c.at0, 1e-12) << label;
    EXPECT_NEAR(shift->Apply(0.5), c.atHalf, 1e-12) << label;
    EXPECT_NEAR(shift->Apply(1.0), c.at1, 1e-12) << label;
    EXPECT_NEAR(shift->Apply(2.0), c.at2, 1e-12) << label;
  }
  // The rounded figures of the curves' shapes.
  EXPECT_NEAR(Curve(L"crest")->Apply(0.0), -0.0016, 1e-4);
  EXPECT_NEAR(Curve(L"crest")->Apply(1.0), 1.0016, 1e-4);
  EXPECT_NEAR(Curve(L"trough")->Apply(0.0), 0.0004, 1e-4);
  EXPECT_NEAR(Curve(L"trough")->Apply(1.0), 0.9996, 1e-4);
  // Overshoot peaks at 1/1.4, where 1.4 x = 1 and the value is 1.2. At 0.5 it gives (1 - 0.3
  // squared) times 1.2, and at 1 it gives 1.008.
  EXPECT_NEAR(Curve(L"overshoot")->Apply(1 / 1.4), 1.2, 1e-12);
  EXPECT_NEAR(Curve(L"pendulum")->Apply(0.25), 1.53, 0.005);
  EXPECT_NEAR(Curve(L"CosineEaseInOutTimeShift")->Apply(0.5), 0.49993, 1e-5);
  EXPECT_NEAR(Curve(L"pendulum")->Apply(0.0), 0.0, 1e-8);
  EXPECT_NEAR(Curve(L"InverseCosineEaseInOutTimeShift")->Apply(0.0), 1.0, 1e-8);
  // The debug text of a curve is the base name.
  EXPECT_EQ(Curve(L"crest")->ToString(), L"Base");
  EXPECT_TRUE(Curve(L"trough")->IsKindOf(kTypeTimeShift));
  // A time shift is of kind kTypeTimeShift but not an Item.
  EXPECT_FALSE(Curve(L"trough")->IsKindOf(kTypeItem));
}

TEST(TimeShiftTest, NamesThroughTheFactoryChain) {
  BlocksModifierFactory factory;
  // The factory matches these names in any letter case.
  for (const wchar_t* name : {L"Crest", L"CREST", L"crest", L"Accelerate", L"DECELERATE", L"Pendulum", L"OverShoot",
                              L"Trough"}) {
    std::unique_ptr<TimeShift> shift(factory.CreateTimeShift(name));
    EXPECT_NE(shift, nullptr) << name;
  }
  // An empty name gives nullptr.
  EXPECT_EQ(factory.CreateTimeShift(L""), nullptr);
  // The cosine curves are matched exactly, before the chain, and only there.
  EXPECT_EQ(CreateEaseTimeShift(L"cosineeaseinouttimeshift"), nullptr);
  EXPECT_EQ(factory.CreateTimeShift(L"cosineeaseinouttimeshift"), nullptr);
  EXPECT_GE(CountLogLines(L"Could not create TimeShift cosineeaseinouttimeshift"), 1u);
  EXPECT_EQ(factory.CreateTimeShift(L"WobbleCurve"), nullptr);
  EXPECT_GE(CountLogLines(L"Could not create TimeShift WobbleCurve"), 1u);

  // Unknown and cursor items; modifier types the chain does not know.
  BlocksItemFactory items;
  XmlData cursor, unknown, modifier;
  ASSERT_TRUE(cursor.ParseNarrow("<i itemType='CursorActor'/>", L""));
  ASSERT_TRUE(unknown.ParseNarrow("<i itemType='Hologram'/>", L""));
  ASSERT_TRUE(modifier.ParseNarrow("<m type='Teleport'/>", L""));
  // A CursorActor request returns nullptr without logging an unknown-type line, unlike an unknown
  // type such as Hologram.
  EXPECT_EQ(items.Create(&cursor), nullptr);
  EXPECT_EQ(CountLogLines(L"unknown Item type CursorActor"), 0u);
  EXPECT_EQ(items.Create(&unknown), nullptr);
  EXPECT_GE(CountLogLines(L"unknown Item type Hologram could not be created."), 1u);
  XmlData actor;
  ASSERT_TRUE(actor.ParseNarrow("<i itemType='Actor'/>", L""));
  std::unique_ptr<Item> plain(items.Create(&actor));
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->IsKindOf(kTypeActor));
  // An unknown modifier type gives nullptr and a log line.
  EXPECT_EQ(factory.Create(&modifier), nullptr);
  EXPECT_GE(CountLogLines(L"Could not create an modifier of type Teleport"), 1u);
}

TEST(TimeShiftTest, CopiedModifiersKeepTheirCurve) {
  Accelerate accelerate;
  accelerate.SetStrength(3);
  Modifier original(100, L"");
  original.SetTimeShift(accelerate.Clone());
  // The copy holds its own Accelerate, with strength 3 and at a different address from the
  // original's curve.
  Modifier copy(original);
  ASSERT_NE(dynamic_cast<Accelerate*>(copy.GetTimeShift()), nullptr);
  EXPECT_EQ(copy.GetTimeShift()->GetStrength(), 3);
  EXPECT_NE(copy.GetTimeShift(), original.GetTimeShift());

  Pendulum pendulum;
  // The clone keeps the two swings, so it gives the same value at 0.3.
  pendulum.SetSwings(2.0);
  std::unique_ptr<TimeShift> clone(pendulum.Clone());
  EXPECT_NEAR(clone->Apply(0.3), pendulum.Apply(0.3), 1e-15);
  std::unique_ptr<TimeShift> inverse(InverseCosineEaseInOutTimeShift().Clone());
  EXPECT_NEAR(inverse->Apply(0.0), 1.0, 1e-8);
}

}  // namespace
}  // namespace zs
