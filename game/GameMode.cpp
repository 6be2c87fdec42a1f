/*
 * Drives a mode through its fixed phases: DoState hands the current state to an On handler, which
 * runs the phase's script through RunPhase or, with an empty id, calls the matching Done method at
 * once. Each Done method goes to the next state: boot to setup to open to state 100, and close to
 * shutdown to end. A phase that ran a script waits in its state until Cue receives a sender whose
 * name is that script id. Reaching kEnd finishes the mode.
 */
#include "game/GameMode.h"

#include "framework/RootItem.h"
#include "game/GameModeSize.h"
#include "game/GameSoundDirector.h"
#include "shell/system/DebugStream.h"

GameMode::GameMode() {
  SetName(L"GameMode");
  const zs::Point size = GameModeDefaultSize();
  SetWidth(size.x);
  SetHeight(size.y);
}

std::wstring GameMode::GetScriptId(const std::wstring& label) const {
  // For a mode named "Runway" and the label "open" this gives "xml/scripts/Runway.xml:open".
  return L"xml/scripts/" + GetName() + L".xml:" + label;
}

void GameMode::RunPhase(const std::wstring& scriptId, void (GameMode::*done)()) {
  // With no script, the next GotoState happens inside this call, so the phase never waits for a
  // cue.
  if (scriptId.empty()) {
    (this->*done)();
    return;
  }
  RunScript(scriptId, GetName());
}

void GameMode::OnBoot() { BootDone(); }
void GameMode::OnSetup() { RunPhase(GetSetupScriptId(), &GameMode::SetupDone); }
void GameMode::OnOpen() { RunPhase(GetOpenScriptId(), &GameMode::OpenDone); }
void GameMode::OnClose() { RunPhase(GetCloseScriptId(), &GameMode::CloseDone); }
void GameMode::OnShutdown() { RunPhase(GetShutdownScriptId(), &GameMode::ShutdownDone); }

void GameMode::BootDone() { GotoState(kSetup, 0); }
void GameMode::SetupDone() { GotoState(kOpen, 0); }
void GameMode::OpenDone() { GotoState(kFirstModeState, 0); }
void GameMode::CloseDone() { GotoState(kShutdown, 0); }
void GameMode::ShutdownDone() { GotoState(kEnd, 0); }

void GameMode::CueTarget(int32_t kind, intptr_t data) {
  const std::wstring target = GetCueTarget();
  // An empty target cues nothing and logs nothing.
  if (target.empty()) return;
  zs::RootItem* root = zs::GetRootItem();
  // Having no root item takes the same logged path as an unknown name.
  zs::Item* found = root ? root->FindItem(target) : nullptr;
  if (!found) {
    zs::DebugStream() << L"Cue target not found! " << GetName() << L" is trying to cue " << target;
    return;
  }
  found->Cue(this, kind, data);
}

bool GameMode::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  if (name == L"GameModeSFX") {
    PlayGameModeSfx(xml);
    return true;
  }
  return StateMachine::HandleCommand(name, xml);
}

// Only the phase scripts move the mode on: the machine's own "any cue advances" would let a
// stray cue skip a phase.
void GameMode::Cue(zs::Base* sender, int32_t, intptr_t) {
  if (!sender) return;
  const std::wstring name = sender->GetName();
  // A phase without a script never waits for a cue, so an empty id matches nothing.
  auto is = [&name](const std::wstring& id) { return !id.empty() && name == id; };
  if (is(GetSetupScriptId())) {
    SetupDone();
  } else if (is(GetOpenScriptId())) {
    OpenDone();
  } else if (is(GetCloseScriptId())) {
    CloseDone();
  } else if (is(GetShutdownScriptId())) {
    ShutdownDone();
  }
}

void GameMode::DoState() {
  switch (GetState()) {
    case kBoot: OnBoot(); break;
    case kSetup: OnSetup(); break;
    case kOpen: OnOpen(); break;
    case kClose: OnClose(); break;
    case kShutdown: OnShutdown(); break;
    case kEnd: FinishAndCue(); break;  // deletes the mode: nothing may follow
    default: break;
  }
}
