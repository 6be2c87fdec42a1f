/*
 * Tests that modifier elements, parsed from XML, reach their classes through a factory shaped like
 * the game's and through the plain widget-layer factory. The game-like factory is installed as the
 * global modifier factory for each test, so modifiers attached from script text use it too.
 * Further tests drive attached modifiers frame by frame on the fixture's owner actor and check
 * their end states and the cues sent to the recorder.
 */
#include <memory>
#include <string>

#include "ModifierFixture.h"
#include "framework/TypeIds.h"
#include "framework/handlers/MoveWithCursor.h"
#include "framework/modifiers/ModifierFactory.h"
#include "framework/resources/XmlData.h"
#include "widgets/BlocksModifierFactory.h"
#include "widgets/GameModifiers.h"
#include "widgets/modifiers/FaceMover.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/modifiers/FixedFader.h"
#include "widgets/movers/AnimatedMovementArranger.h"
#include "widgets/movers/BezierMoveModifier.h"
#include "widgets/movers/PathTo.h"
#include "widgets/timeshifts/EaseTimeShift.h"

namespace zs::modtest {
namespace {

// The game's factory as it will be: its own names and curves first, then the widget layer's.
class GameLikeFactory : public BlocksModifierFactory {
 public:
  // CreateGameModifier gives null for type names it does not handle, and only then does the widget
  // layer's factory try.
  Modifier* Create(XmlData* xml) override {
    if (Modifier* m = CreateGameModifier(xml)) return m;
    return BlocksModifierFactory::Create(xml);
  }
  // Curve names go the same way: the ease curves first, then the widget layer's.
  TimeShift* CreateTimeShift(const std::wstring& name) override {
    if (TimeShift* shift = CreateEaseTimeShift(name)) return shift;
    return BlocksModifierFactory::CreateTimeShift(name);
  }
};

class ModifierFactoryTest : public ModifierTest {
 protected:
  // Installing the factory globally makes AddModifierFromXml in Attach build through it; TearDown
  // clears it before the member factory is destroyed.
  void SetUp() override {
    ModifierTest::SetUp();
    SetModifierFactory(&factory_);
  }
  void TearDown() override {
    SetModifierFactory(nullptr);
    ModifierTest::TearDown();
  }

  // The caller owns the result, which is null when no class matches the type.
  std::unique_ptr<Modifier> Make(ModifierFactory& factory, const std::string& element) {
    XmlData xml;
    EXPECT_TRUE(xml.ParseNarrow(element, L""));
    return std::unique_ptr<Modifier>(factory.Create(&xml));
  }

  // Attaches a modifier made from the element to the owner the way scripts do.
  void Attach(const std::string& element) {
    XmlData xml;
    ASSERT_TRUE(xml.ParseNarrow(element, L""));
    // "cueRecorder" is the name the fixture gave cued_, so a modifier that finishes cues that
    // item.
    owner_->AddModifierFromXml(&xml, owner_, L"cueRecorder");
  }

  GameLikeFactory factory_;
  // The bare widget-layer factory shows which types only the game layer knows.
  BlocksModifierFactory blocks_;
};

TEST_F(ModifierFactoryTest, EveryTypeNameReachesItsClass) {
  struct Case {
    const char* type;
    int32_t typeId;     // answered by IsKindOf
    int32_t notTypeId;  // not answered
    bool gameOnly;
  };
  // Each case pairs a type the result must answer with one it must not; the curve movers answer
  // only the general modifier type.
  const Case cases[] = {
      {"MoveTo", kTypeMoveTo, kTypePathTo, false},        {"PathTo", kTypePathTo, kTypeMoveTo, false},
      {"OffsetTo", kTypeOffsetTo, kTypeMoveTo, false},    {"HopTo", kTypeHopTo, kTypeOrbit, false},
      {"SineWaveMover", kTypeSineWaveMover, kTypeHopTo, false},
      {"Orbit", kTypeOrbit, kTypeSpiralTo, false},        {"MoveWithCursor", kTypeMoveWithCursor, kTypeMoveTo, false},
      {"Cycler", kTypeCycler, kTypeDeformer, false},      {"Fader", kTypeFader, kTypeCycler, false},
      {"Scaler", kTypeScaler, kTypeCycler, false},        {"Arranger", kTypeArranger, kTypeMover, false},
      {"Rotator", kTypeRotator, kTypeCycler, true},       {"Wiper", kTypeWiper, kTypeCycler, true},
      {"Color", kTypeColorModifier, kTypeCycler, true},   {"FaceMover", kTypeFaceMover, kTypeMover, true},
      {"AnimatedMovementArranger", kTypeArranger, kTypeMover, true},
      {"BezierMoveTo", kTypeModifier, kTypeMover, true},  {"ThreePointCurveMoveTo", kTypeModifier, kTypeMover, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string element = std::string("<m type='") + c.type + "' duration='300'/>";
    std::unique_ptr<Modifier> made = Make(factory_, element);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(c.typeId));
    EXPECT_FALSE(made->IsKindOf(c.notTypeId));
    EXPECT_EQ(made->GetDuration(), 300);
    // The widget layer must return null exactly for the game-only types.
    EXPECT_EQ(Make(blocks_, element) == nullptr, c.gameOnly);
  }
  // For "Fader" the game factory gives a FixedFader and the widget layer a Fader of another class.
  EXPECT_NE(dynamic_cast<FixedFader*>(Make(factory_, "<m type='Fader'/>").get()), nullptr);
  EXPECT_EQ(dynamic_cast<FixedFader*>(Make(blocks_, "<m type='Fader'/>").get()), nullptr);
  // Type names match case for case, and a failure is logged.
  EXPECT_EQ(Make(factory_, "<m type='fader'/>"), nullptr);
  EXPECT_TRUE(LogContains(L"Could not create an modifier of type fader"));
}

TEST_F(ModifierFactoryTest, ElementAttributesAndTheirDefaults) {
  std::unique_ptr<Modifier> fader = Make(factory_, "<m type='Fader'/>");
  // A Fader element without attributes ends at alpha 128 and reports the name "Cycler".
  EXPECT_EQ(static_cast<Fader*>(fader.get())->GetEndAlpha(), 128);
  EXPECT_EQ(fader->GetName(), L"Cycler");
  std::unique_ptr<Modifier> cycler = Make(factory_, "<m type='Cycler' name='walk' frames='0:2,5' loops='3'/>");
  EXPECT_EQ(cycler->GetName(), L"walk");
  // "0:2" expands to the range 0, 1, 2, and the 5 after the comma follows it.
  EXPECT_EQ(static_cast<Cycler*>(cycler.get())->GetFrames(), (std::vector<int32_t>{0, 1, 2, 5}));
  EXPECT_EQ(static_cast<Cycler*>(cycler.get())->GetLoops(), 3);
  std::unique_ptr<Modifier> face = Make(factory_, "<m type='FaceMover' offsets='1,1*1;2,2'/>");
  // "*1" after a point yields it one more time, so two written points give three offsets.
  EXPECT_EQ(static_cast<FaceMover*>(face.get())->GetOffsets(), (std::vector<Point>{{1, 1}, {1, 1}, {2, 2}}));
  std::unique_ptr<Modifier> cursor = Make(factory_, "<m type='MoveWithCursor'/>");
  EXPECT_EQ(static_cast<MoveWithCursor*>(cursor.get())->GetConfines().width, 800);
  std::unique_ptr<Modifier> curve = Make(factory_, "<m type='BezierMoveTo' d='30,40' name='arc'/>");
  EXPECT_EQ(curve->GetName(), L"arc");
  // Control point 3 takes its y from the d attribute.
  EXPECT_DOUBLE_EQ(static_cast<BezierMoveModifier*>(curve.get())->GetControlPoint(3).y, 40.0);
}

TEST_F(ModifierFactoryTest, ScriptedModifiersRunAndCue) {
  owner_->SetAlpha(255);
  Attach("<m type='Fader' duration='400' timeShift='trough'/>");
  // The first frame starts the 400 ms fade; at 1400 it has run out, holds the end alpha, detaches
  // itself and cues the recorder once.
  FrameAt(1000);
  FrameAt(1400);
  EXPECT_EQ(owner_->GetAlpha(), 128);
  EXPECT_TRUE(owner_->GetModifiers().empty());
  EXPECT_EQ(cued_->senders.size(), 1u);

  Attach("<m type='PathTo' duration='100' wayPoints='10,10;20,20;30,30' loops='2'/>");
  // Frames run until the path modifier detaches or 4000 ms pass; after two loops it rests on the
  // last way point and has sent the second cue.
  for (uint32_t now = 2000; now < 4000 && !owner_->GetModifiers().empty(); now += 50) FrameAt(now);
  EXPECT_EQ(owner_->GetPosition(), Point(30, 30));
  EXPECT_EQ(cued_->senders.size(), 2u);

  Attach("<m type='Rotator' duration='100'/>");
  FrameAt(5000);
  FrameAt(5050);
  EXPECT_DOUBLE_EQ(owner_->GetRotation(), 180.0);  // an element rotator turns a full circle
  FrameAt(5100);
  EXPECT_TRUE(owner_->GetModifiers().empty());

  Item* leader = new Item(L"leader");
  root_->AddChild(leader);
  leader->SetPosition(Point(100, 100));
  XmlData follow;
  // The cue attribute names the leader item, and the owner is placed at the leader's position plus
  // the offset: (100 + 1, 100 + 2).
  ASSERT_TRUE(follow.ParseNarrow("<m type='OffsetTo' cue='leader' offset='1,2'/>", L""));
  owner_->AddModifier(factory_.Create(&follow), nullptr);
  FrameAt(6000);
  EXPECT_EQ(owner_->GetPosition(), Point(101, 102));
  // Modifiers are stopped before the leader is removed and deleted, as the OffsetTo refers to it.
  owner_->StopModifiers();
  leader->RemoveItem(true);
  delete leader;
}

TEST_F(ModifierFactoryTest, AnimatedArrangerGlidesAlongTheCosineCurve) {
  owner_->SetWidth(300);
  owner_->SetHeight(500);
  // The arranger is attached before the children, so each child added afterwards gets a MoveTo
  // glide with a curve from it.
  Attach("<m type='AnimatedMovementArranger' layoutType='1'/>");
  Actor* a = new Actor();
  a->SetWidth(100);
  a->SetHeight(100);
  owner_->AddChild(a);
  Actor* b = new Actor();
  b->SetWidth(100);
  b->SetHeight(100);
  owner_->AddChild(b);
  Modifier* glide = b->GetModifier(kTypeMoveTo);
  ASSERT_NE(glide, nullptr);
  ASSERT_NE(glide->GetTimeShift(), nullptr);
  FrameAt(1000);
  FrameAt(1125);
  // Halfway through its glide, b is near half of its 100-pixel drop in y.
  EXPECT_NEAR(b->GetPositionF().y, 100 * 0.49993, 0.01);
  FrameAt(1250);
  // At 1250 the glide has ended and b rests at its arranged place.
  EXPECT_EQ(b->GetPosition(), Point(100, 100));
}

}  // namespace
}  // namespace zs::modtest
