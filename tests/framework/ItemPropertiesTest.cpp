/*
 * Tests reading item properties from key-value text and XML. It covers "=(name)" value references,
 * "$this" and "$parent" names, "properties" attributes that pull in elements from files, item
 * commands, and modifiers built from XML with cue targets. It also covers the item and modifier
 * factories, tree dumps, owned items, and modifier progress under a pausable clock. The ScriptTest
 * fixture supplies the written files, the Logged check, CycleAt and the item factory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "framework/Actor.h"
#include "framework/ItemTreeDump.h"
#include "framework/TypeIds.h"
#include "framework/clocks/Clock.h"
#include "framework/modifiers/TimeShift.h"
#include "framework/resources/XmlData.h"
#include "tests/framework/ScriptFixture.h"

namespace zs::itemtest {
namespace {

using ItemPropertiesTest = ScriptTest;

// Parses the text as one XML element. A parse failure fails the test but still returns the object.
std::unique_ptr<XmlData> Element(const std::string& text) {
  auto xml = std::make_unique<XmlData>();
  EXPECT_TRUE(xml->ParseNarrow(text, L""));
  return xml;
}

TEST_F(ItemPropertiesTest, ItemKeysAndValueReferences) {
  Item panel(L"panel");
  panel.SetPosition({40, 50});
  panel.SetSize({300, 200});
  panel.SetPriority(7);
  root_->AddChild(&panel);
  Item item(L"item");
  item.SetPosition({1, 2});
  root_->AddChild(&item);

  // "=(panel)" copies panel's x and keeps the item's own y.
  EXPECT_TRUE(item.SetProperty(L"x", L"=(panel)"));
  EXPECT_EQ(item.GetPosition(), Point(40, 2));
  struct Case {
    const wchar_t* key;
    const wchar_t* value;
  };
  // Each pair must report that it was handled. Booleans accept "no", "TRUE" and "1".
  for (const Case& c : {Case{L"size", L"=(panel)"}, Case{L"priority", L"=(panel)"}, Case{L"y", L"9"},
                        Case{L"visible", L"no"}, Case{L"enabled", L"TRUE"}, Case{L"clickID", L"12"},
                        Case{L"modal", L"1"}, Case{L"clipRect", L"1,2,3,4"}, Case{L"verbose", L"3"}}) {
    EXPECT_TRUE(item.SetProperty(c.key, c.value)) << c.key;
  }
  EXPECT_EQ(item.GetSize(), Point(300, 200));
  EXPECT_EQ(item.GetPriority(), 7);
  EXPECT_EQ(item.GetY(), 9);
  EXPECT_FALSE(item.IsVisible());
  EXPECT_TRUE(item.IsEnabled());
  EXPECT_EQ(item.GetClickID(), 12);
  EXPECT_TRUE(item.IsModal());
  EXPECT_EQ(item.GetClipRect(), Rect(1, 2, 3, 4));
  EXPECT_EQ(item.GetVerbose(), 3);
  // A reference that finds nothing is parsed as text; unknown keys are not handled.
  EXPECT_TRUE(item.SetProperty(L"width", L"=(nobody)"));
  EXPECT_EQ(item.GetWidth(), 0);
  EXPECT_FALSE(item.SetProperty(L"colour", L"1"));
  // Key matching is case-sensitive: "X" is rejected although "x" works.
  EXPECT_FALSE(item.SetProperty(L"X", L"1"));
  root_->RemoveChild(&item);
  root_->RemoveChild(&panel);
}

TEST_F(ItemPropertiesTest, OwnSubtreeWinsOverTheRestOfTheTree) {
  Item elsewhere(L"a");
  elsewhere.SetPosition({99, 0});
  Item item(L"item"), child(L"child"), grandchild(L"a");
  grandchild.SetPosition({5, 0});
  root_->AddChild(&elsewhere);
  root_->AddChild(&item);
  item.AddChild(&child);
  child.AddChild(&grandchild);
  // The lookup prefers the item's own subtree, so the grandchild "a" at x = 5 wins over the root's
  // other child "a" at 99.
  item.SetProperty(L"x", L"=(a)");
  EXPECT_EQ(item.GetX(), 5);
  // Names: "$parent" is the parent's name, other "$" texts come back unchanged.
  Item menu(L"menu"), inner(L"inner");
  menu.AddChild(&inner);
  EXPECT_EQ(inner.ResolveName(L"$parent"), L"menu");
  EXPECT_EQ(inner.ResolveName(L"$this"), L"inner");
  EXPECT_EQ(inner.ResolveName(L"$other"), L"$other");
  // t4 names no item and t5 is empty. Both return the fallback given as the last argument, just as
  // an absent attribute does.
  auto xml = Element("<c t1='$this' t2='$parent' t3='child' t4='nobody' t5=''/>");
  EXPECT_EQ(child.GetTargetItem(xml.get(), L"t1", nullptr), &child);
  EXPECT_EQ(child.GetTargetItem(xml.get(), L"t2", nullptr), &item);
  EXPECT_EQ(item.GetTargetItem(xml.get(), L"t3", nullptr), &child);
  EXPECT_EQ(item.GetTargetItem(xml.get(), L"t4", &menu), &menu);
  EXPECT_EQ(item.GetTargetItem(xml.get(), L"t5", &menu), &menu);
  EXPECT_EQ(item.GetTargetItem(xml.get(), L"absent", &menu), &menu);
  root_->RemoveItem(false);
}

TEST_F(ItemPropertiesTest, PropertiesReferencesApplyInAttributeOrder) {
  // loopA and loopB each name the other, which exercises the cycle guard further down.
  WriteFile("ui.xml",
            "<root><look priority='9' visible='true'/><loopA properties='ui.xml:loopB' x='3'/>"
            "<loopB properties='ui.xml:loopA' y='4'/></root>");
  Item item(L"item");
  auto xml = Element("<i priority='5' properties='ui.xml:look' visible='false'/>");
  // Attributes apply in the order written: priority 5, then look's priority 9 and visible true,
  // then visible false. The last one written wins.
  item.SetProperties(xml.get(), &item);
  EXPECT_EQ(item.GetPriority(), 9);
  EXPECT_FALSE(item.IsVisible());

  // Elements that name each other are applied once each, not without end.
  auto loop = Element("<i properties='ui.xml:loopA'/>");
  item.SetProperties(loop.get(), &item);
  // loopA gives x = 3 and loopB gives y = 4. The cycle stops once each element has been applied.
  EXPECT_EQ(item.GetPosition(), Point(3, 4));
  EXPECT_TRUE(Logged(L"refer to themselves"));

  // A missing file applies nothing; a null target is ignored.
  auto missing = Element("<i properties='nothere.xml:x' width='17'/>");
  item.SetProperties(missing.get(), &item);
  item.SetProperties(missing.get(), nullptr);
  // Width 17 still applies after the missing file, so a bad reference does not stop the remaining
  // attributes.
  EXPECT_EQ(item.GetWidth(), 17);

  // LoadProperties and LoadChildProperties apply the element at a section path.
  item.LoadProperties(L"ui.xml:look");
  EXPECT_TRUE(item.IsVisible());
  auto tree = Element("<t><inner><deeper clickID='4'/></inner></t>");
  // The path selects nested child elements by name below the given element.
  item.LoadChildProperties(tree.get(), L"inner/deeper");
  EXPECT_EQ(item.GetClickID(), 4);
}

TEST_F(ItemPropertiesTest, Commands) {
  Item parent(L"parent");
  parent.SetSize({200, 100});
  Item item(L"item");
  item.SetSize({20, 10});
  item.SetPosition({3, 4});
  parent.AddChild(&item);
  auto onlyY = Element("<Command type='CenterInParent' x='false'/>");
  // With x='false' only the vertical axis is centred: (100 - 10) / 2 = 45, and x stays at 3.
  EXPECT_TRUE(item.HandleCommand(L"CenterInParent", onlyY.get()));
  EXPECT_EQ(item.GetPosition(), Point(3, 45));
  // Without an element both axes are centred: (200 - 20) / 2 = 90.
  EXPECT_TRUE(item.HandleCommand(L"CenterInParent", nullptr));
  EXPECT_EQ(item.GetPosition(), Point(90, 45));

  item.AddModifier(new Modifier(100, L""), nullptr);
  // The command acts on the item passed as target, not on parent.
  parent.RunCommandFromXml(Element("<Command type='StopModifiers'/>").get(), &item);
  EXPECT_TRUE(item.GetModifiers().empty());
  EXPECT_TRUE(item.HandleCommand(L"RemoveItem", nullptr));
  EXPECT_EQ(item.GetParent(), nullptr);
  EXPECT_TRUE(parent.GetChildren().empty());
  // Command names are case-sensitive.
  EXPECT_FALSE(item.HandleCommand(L"centerInParent", nullptr));
  parent.RunCommandFromXml(onlyY.get(), nullptr);  // no target: nothing happens
}

TEST_F(ItemPropertiesTest, ModifierFromXmlCuesItsTargetWhereverItIs) {
  CueProbe probe(L"probe");
  Item holder(L"holder"), owner(L"owner");
  root_->AddChild(&holder);
  holder.AddChild(&probe);
  root_->AddChild(&owner);
  CycleAt(1000);
  // timeShift names an unknown curve, so the modifier carries no time shift, and its ToString
  // lists none.
  auto xml = Element("<AddModifier type='Timer' name='fade' duration='250' timeShift='nosuch'/>");
  owner.AddModifierFromXml(xml.get(), &owner, L"probe");
  ASSERT_EQ(owner.GetModifiers().size(), 1u);
  EXPECT_EQ(owner.GetModifiers()[0]->ToString(), L"(Modifier: _name=fade duration=250 cue=probe)");
  CycleAt(1100);  // the start tick is taken at the first update after the start
  CycleAt(1349);
  EXPECT_TRUE(probe.kinds.empty());
  // A duration of 250 from the start tick at 1100 ends at 1350. There is no cue at 1349, one cue
  // at 1350, and the finished modifier is removed.
  CycleAt(1350);
  EXPECT_EQ(probe.kinds.size(), 1u);
  EXPECT_TRUE(owner.GetModifiers().empty());

  // A cue target that is gone costs a log line and nothing else.
  owner.AddModifierFromXml(xml.get(), &owner, L"goneProbe");
  CycleAt(1400);
  CycleAt(1650);
  EXPECT_TRUE(Logged(L"Cue target not found! fade is trying to cue goneProbe"));
  // Unknown types and missing targets attach nothing.
  owner.AddModifierFromXml(Element("<AddModifier type='Spin'/>").get(), &owner, L"");
  // A null target attaches nothing.
  owner.AddModifierFromXml(xml.get(), nullptr, L"");
  EXPECT_TRUE(owner.GetModifiers().empty());
  EXPECT_TRUE(Logged(L"Could not create an modifier of type Spin"));
  root_->RemoveItem(false);
}

TEST_F(ItemPropertiesTest, FrameworkFactoriesByExactName) {
  struct Case {
    const char* xml;
    int32_t kind;  // -1: nothing created
    const wchar_t* log;
  };
  for (const Case& c : {Case{"<i itemType='Actor'/>", kTypeActor, nullptr},
                        Case{"<i itemType='Clock'/>", kTypeClock, nullptr},
                        Case{"<i itemType='Item'/>", kTypeItem, nullptr},
                        Case{"<i itemType='actor'/>", -1, L"unknown Item type actor could not be created."},
                        Case{"<i itemType='Gizmo'/>", -1, L"unknown Item type Gizmo could not be created."},
                        Case{"<i name='noType'/>", -1, nullptr}}) {
    // Type names must match exactly. Lowercase 'actor' is unknown and logged, and an element
    // without itemType yields null.
    std::unique_ptr<Item> item(itemFactory_.Create(Element(c.xml).get()));
    if (c.kind < 0) {
      EXPECT_EQ(item, nullptr) << c.xml;
    } else {
      ASSERT_NE(item, nullptr) << c.xml;
      EXPECT_TRUE(item->IsKindOf(c.kind)) << c.xml;
    }
    if (c.log) {
      EXPECT_TRUE(Logged(c.log)) << c.xml;
    }
  }
  // The base factory knows no modifier or time-shift names. The named miss "Wobble" is logged.
  ModifierFactory base;
  EXPECT_EQ(base.Create(Element("<m name='x'/>").get()), nullptr);
  EXPECT_EQ(base.CreateTimeShift(L""), nullptr);
  EXPECT_EQ(base.CreateTimeShift(L"Wobble"), nullptr);
  EXPECT_TRUE(Logged(L"Could not create TimeShift Wobble"));
  // Without a curve the modifier stays linear.
  Modifier m;
  m.SetTimeShiftByName(L"Wobble");
  EXPECT_EQ(m.GetTimeShift(), nullptr);
}

TEST_F(ItemPropertiesTest, TreeDumpLinesAndFreeFileNames) {
  Item screen(L"screen");
  screen.SetSize({0, 0});
  screen.SetCueTarget(L"flow");
  Actor picture;
  picture.SetName(L"picture");
  picture.SetPosition({10, -2});
  picture.SetSize({64, 32});
  picture.SetAlpha(128);
  picture.SetColor(Color(255, 0, 10, 255));
  picture.SetClickID(5);
  picture.SetVisible(false);
  picture.SetEnabled(false);
  picture.SetModal(true);
  root_->AddChild(&screen);
  screen.AddChild(&picture);
  CycleAt(4321);
  // The ticks are read back rather than fixed, so the expected text follows whatever value the
  // clock produced at 4321.
  const std::wstring ticks = std::to_wstring(screen.GetTicks());
  // The root itself prints no line. Each level of children is indented four spaces.
  const std::wstring expected = L"Item \"screen\", ticks " + ticks + L", priority 0, cue \"flow\"\n" +
                                L"    Actor \"picture\", ticks " + ticks +
                                L", priority 0, clickID 5, pos (10, -2), size 64x32, disabled, invisible, alpha "
                                L"128, color (255, 0, 10), modal\n";
  EXPECT_EQ(DescribeItemTree(root_), expected);

  // The second dump goes to a new name ending in _2 instead of overwriting the first.
  ASSERT_TRUE(WriteItemTreeDump(*files_, root_));
  ASSERT_TRUE(WriteItemTreeDump(*files_, root_));
  std::ifstream first(folder_ / "dump_tree.txt"), second(folder_ / "dump_tree_2.txt");
  std::stringstream a, b;
  a << first.rdbuf();
  b << second.rdbuf();
  EXPECT_EQ(a.str(), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(b.str(), a.str());
  root_->RemoveItem(false);
}

TEST_F(ItemPropertiesTest, ItemsOwnedThroughTheirParentAreDeletedOnce) {
  auto* holder = new Item(L"holder");
  auto* owned = new Item(L"owned");
  holder->AddChild(owned);
  // owned is both a child and an owned object of holder, which sets up the double-delete risk
  // tested below.
  holder->AddOwnedItem(owned);
  root_->AddChild(holder);
  // Deleted early (as a fade that removes its target does): the owner forgets it.
  owned->DeleteLater();
  CycleAt(2000);
  // The owner dropped the deleted item from its owned list, so deleting holder later cannot free
  // it a second time.
  EXPECT_TRUE(holder->GetOwnedObjects().empty());
  auto* second = new Item(L"second");
  holder->AddChild(second);
  holder->AddOwnedItem(second);
  delete holder;  // deletes second with it (ASan would report a leak or a double delete)
}

}  // namespace
}  // namespace zs::itemtest

namespace zs::itemtest {
namespace {

// Halves progress, so the eased value can be told apart from the raw one.
class HalfCurve : public TimeShift {
 public:
  double Apply(double t) const override { return t / 2; }
};

// Records the progress values it is handed; never finishes by itself.
class ProgressModifier : public Modifier {
 public:
  ProgressModifier() : Modifier(1000, L"") {}
  void Apply(double t, double shifted) override {
    raw.push_back(t);
    eased.push_back(shifted);
  }
  std::vector<double> raw, eased;
};

TEST_F(ItemPropertiesTest, ModifierTimeFollowsTheOwnersClock) {
  Clock clock;
  Item owner(L"owner");
  root_->AddChild(&clock);
  clock.AddChild(&owner);
  CycleAt(1000);
  auto* m = new ProgressModifier();
  m->SetName(L"fade");
  owner.AddModifier(m, new HalfCurve());
  EXPECT_EQ(m->ToString(), L"(Modifier: _name=fade duration=1000 _pTimeShift \"Base\")");
  CycleAt(1000);  // start tick taken here
  CycleAt(1500);
  clock.Pause(true);
  CycleAt(2000);
  clock.Pause(false);
  CycleAt(2500);  // 500 ms of the clock were paused: three quarters done
  // The updates at 1000, 1500, 2000 and 2500 give four records. At 2000 the paused clock repeats
  // 0.5. At 2500 only 1000 of the 1500 elapsed ms count, which is the full duration, so progress
  // is 1.0.
  ASSERT_EQ(m->raw.size(), 4u);
  EXPECT_DOUBLE_EQ(m->raw[1], 0.5);
  EXPECT_DOUBLE_EQ(m->raw[2], 0.5);
  EXPECT_DOUBLE_EQ(m->raw[3], 1.0);
  // At full progress HalfCurve gives 1.0 / 2.
  EXPECT_DOUBLE_EQ(m->eased[3], 0.5);
  root_->RemoveItem(false);
}

}  // namespace
}  // namespace zs::itemtest
