// The clothing editor: the player designs one closet style, a top, a bottom and shoes, each with
// a shape, a pattern and three colours picked on paged pickers, on a model that wears the design.
// An attribute list lights the style's attributes the design meets and a garment that cancels
// the style raises a warning. Finishing stores the design in the player's profile under the
// style's name and returns to the choose-style page; skipping returns without storing. Its loader
// thread preloads the screen's and the offered kits' pictures behind the small loading bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ItemRef.h"
#include "game/ClothingEditorAccess.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "shell/system/Thread.h"
#include "studio/EditorPiece.h"

class AttList;
class KitViewActor;
namespace Development {
class InspectableDressedModelActor;
}

class ClothingEditorMode : public GameMode, public zs::Thread, public ClothingEditorAccess {
 public:
  static constexpr const wchar_t* kName = L"ClothingEditorMode";
  static constexpr int kPieces = 3;
  static constexpr int32_t kInteractive = 101;
  // Click codes of the screen and of its warnings.
  static constexpr int32_t kRevertChoice = 20001;
  static constexpr int32_t kKeepChoice = 20005;
  static constexpr int32_t kSkip = 1900;
  static constexpr int32_t kStay = 20041;
  static constexpr int32_t kLeave = 20045;
  static constexpr int32_t kDone = 2000;
  static constexpr int32_t kPreviousPage = 3000;
  static constexpr int32_t kNextPage = 3005;
  static constexpr int32_t kPicker = 4000;
  static constexpr int32_t kFirstTab = 2001;

  ClothingEditorMode();
  // The loader is joined before anything it reads goes.
  ~ClothingEditorMode() override;

  // The editor does not tell a designed style from a new one: a closet style of the name is
  // loaded either way.
  void SetTarget(int flag, const std::wstring& style, const std::wstring& gender) override;
  GameMode& AsMode() override { return *this; }

  static int PageSize(int category) { return category == EditorPiece::kPattern ? 6 : 5; }
  // The 55 pictures of the screen, in loading order.
  static const std::vector<std::wstring>& ScreenImageIds();

  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;
  void OnBoot() override;
  void OnShutdown() override;
  void SetupDone() override;
  void DoState() override;
  bool HandleEvent(zs::Event& event) override;

  void SelectTab(int tab);
  void SelectOption(int category, int slot);
  void RevertLastChoice();
  void FinishDesign();
  void ShowSkipWarning();
  void HideSkipWarning();
  void LeaveToChooseStyle();
  void ShowDontWarning(const std::wstring& reason);
  void HideDontWarning();
  void UpdateModel();
  void ApplyKitLook(KitViewActor& view, const EditorPiece& piece);
  void ScoreDesign();
  void StoreClosetStyle();
  void LoadClosetStyle();
  void ShowStyleName(const std::wstring& styleName);

  int GetTargetFlag() const { return targetFlag_; }
  const std::wstring& GetTargetStyle() const { return styleName_; }
  const std::wstring& GetTargetGender() const { return gender_; }
  const std::wstring& GetFace() const { return face_; }
  const std::wstring& GetHair() const { return hair_; }
  const std::wstring& GetModelDescription() const { return modelDescription_; }
  int GetCurrentTab() const { return currentTab_; }
  EditorPiece& GetPiece(int index) { return pieces_[static_cast<size_t>(index)]; }
  AttList* GetAttList() const { return attList_; }
  Development::InspectableDressedModelActor* GetModel() const { return model_; }
  TutorialManager& GetTutorials() { return tutorials_; }
  zs::Item& GetSubMenu() { return subMenu_; }
  // The screen item of the name in the editor's subtree; a missing one is logged once.
  zs::Item* FindScreenItem(const std::wstring& name);

 protected:
  // The loader thread.
  int Run() override;

 private:
  EditorPiece* CurrentPiece();
  void QueueWarning(const wchar_t* key, int32_t tabCode);
  void RunWarningScripts(const wchar_t* script);
  void BackToChooseStyle();

  int currentTab_ = -1;
  std::wstring styleName_;
  std::wstring gender_;
  // No choice yet: a revert then does nothing.
  int lastCategory_ = -1;
  int previousSelection_ = -1;
  std::array<EditorPiece, kPieces> pieces_;
  AttList* attList_ = nullptr;  // owned; a child of the content
  TutorialManager tutorials_;
  Development::InspectableDressedModelActor* model_ = nullptr;  // owned; a child of the content
  std::wstring modelDescription_;
  std::wstring hair_;
  std::wstring face_;
  int savedTabPriority_ = -1;
  zs::Item subMenu_;
  int targetFlag_ = 0;
  std::vector<std::wstring> missingItems_;
};

// The live clothing editor of this library, or null.
ClothingEditorMode* GetLiveClothingEditor();
