// Any bytes as an XML file of screens and command scripts: every top-level element runs as a
// scripted state machine on a live root (creating items, starting modifiers, changing states),
// the whole file is queued as command scripts, and a few seconds of frames go by. Nothing may
// crash, leak or read out of bounds, and the root must be left deletable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/XmlData.h"
#include "framework/scripts/ScriptCommand.h"
#include "framework/scripts/ScriptCommandFactory.h"
#include "framework/scripts/ScriptManager.h"
#include "fuzz/FuzzScreen.h"

namespace {

// A command that waits the number of steps its "steps" attribute names (at most 20).
class WaitCommand : public zs::ScriptCommand {
 public:
  bool Execute() override { return steps_-- <= 0; }
  void ReadXml(zs::XmlData* xml) override {
    xml->GetInt(L"steps", steps_, 1);
    if (steps_ > 20) steps_ = 20;
  }

 private:
  int steps_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  zs::RegisterScriptCommand(L"wait", []() -> zs::ScriptCommand* { return new WaitCommand; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  screen.Begin("screen.xml", data, size);
  std::vector<std::wstring> names;
  {
    zs::XmlData file;
    if (file.LoadFromFile(L"screen.xml", L"")) {
      std::unique_ptr<zs::XmlData> child(file.CreateFromFirstChild(L""));
      while (child && names.size() < 6) {
        names.push_back(child->GetTagName());
        child.reset(file.CreateFromNextChild());
      }
    }
  }
  for (const std::wstring& name : names) screen.Root()->RunScript(L"screen.xml:" + name, L"");
  auto* scripts = new zs::ScriptManager();
  scripts->SetName(L"scripts");
  screen.Show(scripts);
  scripts->SetEnabled(true);
  scripts->LoadScripts(L"screen.xml");
  screen.Run(30, 120);
  screen.End();
  return 0;
}
