#include "studio/ClothingEditorMode.h"

#include <chrono>
#include <thread>

#include "framework/ClockHandler.h"
#include "framework/EventManager.h"
#include "framework/ResourceManager.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "shell/Event.h"
#include "widgets/Label.h"

namespace {

constexpr int32_t kInteractive = 101;
constexpr int kBarPollMs = 50;
const wchar_t kScript[] = L"xml/scripts/ClothingEditorMode.xml";

std::wstring ScriptId(const wchar_t* label) { return std::wstring(kScript) + L":" + label; }

}  // namespace

ClothingEditorMode::ClothingEditorMode() {
  AddHandler(new zs::ClockHandler());
  SetName(kName);
  SetCurrentClothingEditor(this);
}

ClothingEditorMode::~ClothingEditorMode() {
  ClearCurrentClothingEditor(this);
  StopAndWait();
}

void ClothingEditorMode::SetTarget(int flag, const std::wstring& style, const std::wstring& gender) {
  targetFlag_ = flag;
  targetStyle_ = style;
  targetGender_ = gender;
}

std::wstring ClothingEditorMode::GetSetupScriptId() const { return ScriptId(L"setup"); }
std::wstring ClothingEditorMode::GetOpenScriptId() const { return ScriptId(L"open"); }
std::wstring ClothingEditorMode::GetCloseScriptId() const { return ScriptId(L"close"); }
std::wstring ClothingEditorMode::GetShutdownScriptId() const { return ScriptId(L"shutdown"); }

void ClothingEditorMode::OnBoot() { Start(); }

// The editor's pictures are read behind the bar; the flow hands over once the bar shows full.
int ClothingEditorMode::Run() {
  Velas3Script* flow = GetGameScript();
  if (flow) flow->SetLoadingStepCount(kLoadingSteps);
  zs::ResourceManager* resources = zs::GetResourceManager();
  for (const wchar_t* id : {L"editor_background", L"editor_done_button", L"editor_panel"}) {
    if (IsStopRequested()) return -1;
    if (resources) resources->GetAnim(id);
    if (flow) flow->AdvanceLoadingStep();
  }
  while (flow && !flow->IsLoadingBarFull()) {
    if (IsStopRequested()) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(kBarPollMs));
  }
  if (flow) flow->GotoState(Velas3Script::kEditorLoaded, 0);
  GotoState(kSetup, 0);
  return 0;
}

void ClothingEditorMode::SetupDone() {
  GameMode::SetupDone();
  if (auto* label = dynamic_cast<zs::Label*>(FindItem(L"editor_target_label"))) label->SetText(targetStyle_);
  if (auto* label = dynamic_cast<zs::Label*>(FindItem(L"editor_gender_label"))) label->SetText(targetGender_);
}

void ClothingEditorMode::DoState() {
  if (GetState() == kFirstModeState) {
    CueTarget(-1, 0);
    GotoState(kInteractive, 0);
    return;
  }
  GameMode::DoState();
}

bool ClothingEditorMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  if ((kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick) && GetState() == kInteractive &&
      event.GetEventInt(zs::kPropFrameworkP0) == kDone) {
    GotoState(kClose, 0);
    if (Velas3Script* flow = GetGameScript()) flow->StartMode<ChooseStyleMode>();
    return true;
  }
  return GameMode::HandleEvent(event);
}
