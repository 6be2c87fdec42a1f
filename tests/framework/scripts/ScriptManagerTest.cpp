#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include "framework/clocks/Clock.h"
#include "framework/resources/XmlData.h"
#include "framework/scripts/Script.h"
#include "framework/scripts/ScriptCommand.h"
#include "framework/scripts/ScriptCommandFactory.h"
#include "framework/scripts/ScriptManager.h"
#include "shell/system/TextConvert.h"
#include "tests/framework/ScriptFixture.h"

namespace zs::itemtest {
namespace {

std::vector<std::wstring> gTrace;

// Completes at once.
class NowCommand : public ScriptCommand {
 public:
  void ReadXml(XmlData* xml) override { xml->GetString(L"say", say_, L"now"); }
  bool Execute() override {
    gTrace.push_back(say_);
    return true;
  }

 private:
  std::wstring say_;
};

// Completes on its "frames"-th step; skipping completes it at once.
class WaitCommand : public ScriptCommand {
 public:
  void ReadXml(XmlData* xml) override { xml->GetInt(L"frames", frames_, 2); }
  bool Execute() override { return skipping_ || ++steps_ >= frames_; }
  bool IsSkippable() override {
    skipping_ = true;
    return true;
  }

 private:
  int frames_ = 2;
  int steps_ = 0;
  bool skipping_ = false;
};

// Waits for an input event; cannot be skipped.
class ClickCommand : public ScriptCommand {
 public:
  bool Execute() override { return clicked_; }
  bool HandleEvent(Event&) override {
    clicked_ = true;
    gTrace.push_back(L"clicked");
    return true;
  }

 private:
  bool clicked_ = false;
};

// Stops every running script, its own included.
class StopCommand : public ScriptCommand {
 public:
  bool Execute() override {
    GetScript()->GetManager()->StopAll();
    return true;
  }
};

class ScriptManagerTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    gTrace.clear();
    RegisterScriptCommand(L"Now", [] () -> ScriptCommand* { return new NowCommand(); });
    RegisterScriptCommand(L"WAIT", [] () -> ScriptCommand* { return new WaitCommand(); });
    RegisterScriptCommand(L"click", [] () -> ScriptCommand* { return new ClickCommand(); });
    RegisterScriptCommand(L"Stop", [] () -> ScriptCommand* { return new StopCommand(); });
    WriteFile("cs.xml", R"(<root>
      <intro><NOW say="a"/><now say="b"/><Unknown/><Now say="c"/></intro>
      <outro><Wait frames="2"/><Now say="d"/></outro>
      <talk><Click/><Now say="after click"/></talk>
      <skip><wait frames="50"/><WAIT frames="50"/><Click/><Now say="never"/></skip>
      <halt><Now say="before stop"/><Stop/><Now say="after stop"/></halt>
    </root>)");
    manager_ = new ScriptManager();
    root_->AddChild(manager_);
  }
  void TearDown() override {
    delete manager_;
    ClearScriptCommands();
    ScriptTest::TearDown();
  }
  void Step() { manager_->Cycle(); }

  ScriptManager* manager_ = nullptr;
};

TEST_F(ScriptManagerTest, ScriptsRunOneStepPerUpdateOnceEnabled) {
  EXPECT_EQ(manager_->GetPriority(), 1000000);
  EXPECT_FALSE(manager_->IsEnabled());
  manager_->RunScripts({L"cs.xml:intro", L"cs.xml:outro"});
  Step();
  EXPECT_TRUE(gTrace.empty());  // disabled: nothing starts
  EXPECT_EQ(manager_->GetPendingCount(), 2u);
  manager_->SetEnabled(true);
  Step();
  // Element names match whatever their case; unknown elements are skipped; commands that
  // complete at once all run in the same update.
  EXPECT_EQ(gTrace, (std::vector<std::wstring>{L"a", L"b", L"c"}));
  EXPECT_EQ(manager_->GetRunningCount(), 1u);
  // The wait completes on its second step and lets the next command run in that same update.
  Step();
  EXPECT_EQ(gTrace.back(), L"d");
  EXPECT_EQ(manager_->GetRunningCount(), 0u);
  // An id that does not load gives an empty script that finishes at once.
  manager_->RunScript(L"cs.xml:nothing");
  Step();
  EXPECT_EQ(manager_->GetRunningCount(), 0u);
}

TEST_F(ScriptManagerTest, LoadScriptsQueuesEveryChildInOrder) {
  manager_->SetEnabled(true);
  manager_->RunScript(L"cs.xml:talk");
  Step();
  manager_->LoadScripts(L"cs.xml");  // stops "talk"
  EXPECT_EQ(manager_->GetRunningCount(), 0u);
  EXPECT_EQ(manager_->GetPendingCount(), 5u);
  Step();
  EXPECT_EQ(gTrace, (std::vector<std::wstring>{L"a", L"b", L"c", L"before stop"}));
  // "Stop" ended every running script at once, the one that ran it too, without a crash.
  EXPECT_EQ(manager_->GetRunningCount(), 0u);
}

TEST_F(ScriptManagerTest, EventsReachTheFirstCommandOnly) {
  manager_->SetEnabled(true);
  manager_->RunScript(L"cs.xml:talk");
  Event click;
  EXPECT_FALSE(manager_->HandleEvent(click));  // still queued
  Step();
  Step();
  EXPECT_TRUE(gTrace.empty());
  EXPECT_TRUE(manager_->HandleEvent(click));
  Step();
  EXPECT_EQ(gTrace, (std::vector<std::wstring>{L"clicked", L"after click"}));
}

TEST_F(ScriptManagerTest, SkipStopsAtTheFirstCommandThatCannotBeSkipped) {
  manager_->SetEnabled(true);
  manager_->RunScript(L"cs.xml:skip");
  manager_->SkipAll();  // the queued script is started by the skip
  EXPECT_EQ(manager_->GetRunningCount(), 1u);
  Step();
  EXPECT_TRUE(gTrace.empty());
  Event click;
  manager_->HandleEvent(click);
  Step();
  EXPECT_EQ(gTrace, (std::vector<std::wstring>{L"clicked", L"never"}));
}

TEST_F(ScriptManagerTest, CommandsAddedInCodeShareOneScriptAndSaveTheirNames) {
  manager_->SetEnabled(true);
  manager_->AddCommand(CreateScriptCommand(L"now"));
  manager_->AddCommand(CreateScriptCommand(L"Now"));
  EXPECT_EQ(manager_->GetPendingCount(), 1u);
  Step();
  EXPECT_EQ(gTrace.size(), 2u);
  EXPECT_EQ(CreateScriptCommand(L"Unknown"), nullptr);

  // A saved command element carries the name as it was written in the script.
  Script script(L"cs.xml:skip", manager_);
  ASSERT_EQ(script.GetCommands().size(), 4u);
  TiXmlElement parent("script");
  script.GetCommands()[0]->ToXml(&parent);
  script.GetCommands()[1]->ToXml(&parent);
  EXPECT_STREQ(parent.FirstChildElement()->Value(), "wait");
  EXPECT_STREQ(parent.FirstChildElement()->NextSiblingElement()->Value(), "WAIT");
}

TEST_F(ScriptManagerTest, APausedClockFreezesEveryScript) {
  Clock clock;
  root_->RemoveChild(manager_);
  clock.AddChild(manager_);
  manager_->SetEnabled(true);
  manager_->RunScript(L"cs.xml:intro");
  clock.Pause(true);
  Step();
  EXPECT_TRUE(gTrace.empty());
  EXPECT_EQ(manager_->GetPendingCount(), 1u);
  clock.Pause(false);
  Step();
  EXPECT_EQ(gTrace.size(), 3u);
  clock.RemoveChild(manager_);
}

}  // namespace
}  // namespace zs::itemtest
