// A stand-in for the clothing editor, until the real editor is built: it loads behind the small
// loading bar (its loader counts steps, waits for the bar to show full and sets the main flow's
// state 105), shows the style and gender it was asked to design, and when the player is done
// starts a new choose-style page.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "game/ClothingEditorAccess.h"
#include "game/GameMode.h"
#include "shell/Thread.h"

class ClothingEditorMode : public GameMode, public zs::Thread, public ClothingEditorAccess {
 public:
  static constexpr const wchar_t* kName = L"ClothingEditorMode";
  static constexpr int32_t kDone = 2000;
  static constexpr int32_t kLoadingSteps = 3;

  ClothingEditorMode();
  // The loader is joined before anything it reads goes.
  ~ClothingEditorMode() override;

  void SetTarget(int flag, const std::wstring& style, const std::wstring& gender) override;
  GameMode& AsMode() override { return *this; }

  int GetTargetFlag() const { return targetFlag_; }
  const std::wstring& GetTargetStyle() const { return targetStyle_; }
  const std::wstring& GetTargetGender() const { return targetGender_; }

  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;

  void OnBoot() override;
  void SetupDone() override;
  void DoState() override;
  bool HandleEvent(zs::Event& event) override;

 protected:
  // The loader thread.
  int Run() override;

 private:
  int targetFlag_ = 0;
  std::wstring targetStyle_;
  std::wstring targetGender_;
};
