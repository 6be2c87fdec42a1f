#include "tests/framework/ScriptFixture.h"

#include <stdlib.h>

#include <fstream>
#include <list>

#include "framework/XmlData.h"
#include "platform/win32/Utf8.h"
#include "shell/Log.h"

namespace fs = std::filesystem;

namespace zs::itemtest {

void TimerModifier::Apply(double t, double) {
  if (t < 1.0) return;
  Item* owner = GetOwner();
  Finish();
  if (owner) owner->RemoveModifier(this);
  delete this;
}

Modifier* TimerModifierFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml && xml->GetString(L"type", type, std::wstring()) && type == L"Timer") return new TimerModifier(xml);
  return ModifierFactory::Create(xml);
}

void CueProbe::Cue(Base* sender, int32_t kind, intptr_t value) {
  senders.push_back(sender);
  kinds.push_back(kind);
  data.push_back(value);
}

void ScriptTest::SetUp() {
  FrameworkTest::SetUp();
  static int counter = 0;
  marker_ = L"--- script test " + std::to_wstring(++counter) + L" ---\n";
  LogLine(marker_);
  std::string pattern = (fs::temp_directory_path() / "zs_scripts_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  folder_ = pattern;
  files_ = std::make_unique<FileSystemWin32>();
  files_->SetGameFolder(Utf8ToWide(folder_.string()));
  files_->SetUserFolder(nullptr);
  resources_ = std::make_unique<ResourceManager>(&images_, &display_, files_.get());
  SetResourceManager(resources_.get());
  SetItemFactory(&itemFactory_);
  SetModifierFactory(&modifierFactory_);
}

void ScriptTest::TearDown() {
  FrameworkTest::TearDown();
  SetModifierFactory(nullptr);
  SetItemFactory(nullptr);
  SetResourceManager(nullptr);
  resources_.reset();
  files_.reset();
  std::error_code error;
  fs::remove_all(folder_, error);
}

void ScriptTest::WriteFile(const std::string& name, const std::string& text) {
  const fs::path file = folder_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

bool ScriptTest::Logged(const std::wstring& text) const {
  bool afterMarker = false;
  bool found = false;
  for (const std::wstring& line : LockLogLines()) {
    if (line == marker_) afterMarker = true;
    else if (afterMarker && line.find(text) != std::wstring::npos) found = true;
  }
  UnlockLogLines();
  return found;
}

void ScriptTest::CycleAt(uint32_t ms) {
  SetFrameTime(ms);
  root_->Cycle();
}

}  // namespace zs::itemtest
