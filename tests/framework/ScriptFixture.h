// Scripted-screen tests: the framework fixture's live root and clock plus a resource manager over
// a private game folder, the framework's item factory and a modifier factory that makes "Timer"
// modifiers (they finish, cue and delete themselves once their duration has passed).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/ItemFactory.h"
#include "framework/Modifier.h"
#include "framework/ModifierFactory.h"
#include "framework/ResourceManager.h"
#include "shell/FileSystemWin32.h"
#include "tests/framework/ResourceFixture.h"
#include "tests/render/FakeDisplay.h"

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

class ScriptTest : public FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the game folder, creating folders on the way.
  void WriteFile(const std::string& name, const std::string& text);
  // True when a line logged since the test began contains the text.
  bool Logged(const std::wstring& text) const;
  // Runs the root's update at the given frame time.
  void CycleAt(uint32_t ms);

  std::wstring marker_;
  std::filesystem::path folder_;
  std::unique_ptr<FileSystemWin32> files_;
  test::FakeImageLoader images_;
  test::FakeDisplay display_;
  std::unique_ptr<ResourceManager> resources_;
  ItemFactory itemFactory_;
  TimerModifierFactory modifierFactory_;
};

}  // namespace zs::itemtest
