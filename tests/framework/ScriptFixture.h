// Scripted-screen tests: the framework fixture's live root and clock plus a resource manager over
// a private game folder, the framework's item factory and a modifier factory that makes "Timer"
// modifiers (they finish, cue and delete themselves once their duration has passed).
#pragma once

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/ItemFactory.h"
#include "framework/modifiers/Modifier.h"
#include "framework/modifiers/ModifierFactory.h"
#include "tests/framework/ResourceFixture.h"

namespace zs::itemtest {

class TimerModifier : public Modifier {
 public:
  explicit TimerModifier(XmlData* xml) : Modifier(xml) {}
  void Apply(double t, double) override;
};

class TimerModifierFactory : public ModifierFactory {
 public:
  Modifier* Create(XmlData* xml) override;
};

// Records every cue it receives (kind and data).
class CueProbe : public Item {
 public:
  explicit CueProbe(const std::wstring& name) : Item(name) {}
  void Cue(Base* sender, int32_t kind, intptr_t data) override;
  std::vector<int32_t> kinds;
  std::vector<intptr_t> data;
  std::vector<Base*> senders;
};

class ScriptTest : public FrameworkTest, protected test::GameFolderResources {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the root's update at the given frame time.
  void CycleAt(uint32_t ms);

  ItemFactory itemFactory_;
  TimerModifierFactory modifierFactory_;
};

}  // namespace zs::itemtest
