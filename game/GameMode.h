// A phase of play (level selection, cutscene, runway, scoring show...): a state machine whose
// first states are fixed phases (boot, setup, open, the mode's own states from 100, close,
// shutdown, end). Setup, open, close and shutdown each run one label of the mode's screen script;
// at the end the mode cues its target (the main flow) and deletes itself.
#pragma once

#include <cstdint>
#include <string>

#include "framework/scripts/StateMachine.h"

class GameMode : public zs::StateMachine {
 public:
  enum Phase : int32_t {
    kBoot = 0,
    kSetup = 1,
    kOpen = 2,
    kClose = 3,
    kShutdown = 4,
    kEnd = 5,
    kFirstModeState = 100,
  };

  GameMode();

  // "xml/scripts/" + the item's name + ".xml:" + label.
  virtual std::wstring GetScriptId(const std::wstring& label) const;
  // Each mode's phase scripts; an empty id skips that phase's script.
  virtual std::wstring GetSetupScriptId() const = 0;
  virtual std::wstring GetOpenScriptId() const = 0;
  virtual std::wstring GetCloseScriptId() const = 0;
  virtual std::wstring GetShutdownScriptId() const = 0;
  virtual void OnBoot();
  virtual void OnSetup();
  virtual void OnOpen();
  virtual void OnClose();
  virtual void OnShutdown();
  virtual void BootDone();
  virtual void SetupDone();
  virtual void OpenDone();
  virtual void CloseDone();
  virtual void ShutdownDone();
  // Cues the mode's cue target with this mode as sender; a missing target is logged.
  virtual void CueTarget(int32_t kind, intptr_t data);

  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;
  // A finished phase script (named by its id) moves the mode on; any other sender does nothing.
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;
  void DoState() override;

 private:
  // Runs the phase script, or goes straight on when the mode has none for the phase.
  void RunPhase(const std::wstring& scriptId, void (GameMode::*done)());
};
