#include "game/Velas3Script.h"

#include "framework/RootItem.h"
#include "game/GameSoundDirector.h"
#include "shell/Event.h"
#include "sound/ChannelPool.h"
#include "widgets/Velas3Node.h"

namespace {

constexpr int32_t kScreenRootPriority = 500;

}  // namespace

Velas3Script::Velas3Script() {
  SetName(kName);
  screenRoot_ = new zs::Velas3Node();
  screenRoot_->SetPriority(kScreenRootPriority);
  screenRoot_->AddChild(&menu_);
  AddChild(screenRoot_);
}

// The modes still under the screen root finish (cueing this script) and delete themselves; the
// menu is a member and only leaves the tree.
Velas3Script::~Velas3Script() {
  screenRoot_->RemoveChild(&menu_);
  delete screenRoot_;
  screenRoot_ = nullptr;
}

void Velas3Script::StartModeInScreenRoot(zs::StateMachine& mode, int32_t priority) {
  if (priority == -1) priority = menu_.GetPriority() + kModePriorityOverMenu;
  mode.SetPriority(priority);
  mode.StartInParent(screenRoot_, GetName());
}

void Velas3Script::OnDeactivate() {
  paused_ = true;
  if (zs::RootItem* root = zs::GetRootItem()) root->Pause(true);
  zs::SuspendChannels();
}

void Velas3Script::OnReactivate() {
  paused_ = false;
  if (zs::RootItem* root = zs::GetRootItem()) root->Pause(false);
  zs::ResumeSuspendedChannels();
}

bool Velas3Script::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  if (name == L"GameModeSFX") {
    PlayGameModeSfx(xml);
    return true;
  }
  return StateMachine::HandleCommand(name, xml);
}

bool Velas3Script::DispatchEvent(zs::Event& event) {
  if (paused_ && event.GetEventType() == zs::kEventMouseMotion) return true;
  return StateMachine::DispatchEvent(event);
}

void Velas3Script::Cue(zs::Base*, int32_t, intptr_t) {}
