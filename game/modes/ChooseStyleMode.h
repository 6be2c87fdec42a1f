// The design-studio entrance before a level: over the level's city background it lists, as
// picture buttons, up to five styles of the coming level and up to five of the player's closet
// styles. Choosing one starts the clothing editor on that style; the go button starts the runway
// with the city's music; the menu button opens the in-game menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameMode.h"
#include "game/LiveModeInstance.h"
#include "game/TutorialManager.h"

namespace zs {
class ParticleRect;
}

class ChooseStyleMode : public GameMode, public LiveModeInstance<ChooseStyleMode> {
 public:
  static constexpr const wchar_t* kName = L"ChooseStyleMode";
  static constexpr int kMaxRows = 5;
  // Click codes of the page.
  static constexpr int32_t kGo = 2000;
  static constexpr int32_t kMenu = 2001;
  static constexpr int32_t kLevelStyle = 3000;
  static constexpr int32_t kClosetStyle = 4000;
  static constexpr int kChooseOutfitLesson = 23;

  // A listed style and its gender text ("male" only for a style named as a male one).
  struct StyleRow {
    std::wstring name;
    std::wstring gender;
  };

  ChooseStyleMode();
  ~ChooseStyleMode() override;

  static void LoadResources();
  // The place of row i of n rows (1 to 5) of level styles or closet styles.
  static zs::Point LevelButtonPosition(int rows, int row);
  static zs::Point ClosetButtonPosition(int rows, int row);

  // The in-game menu's ways out.
  void QuitToLevelSelection();
  void QuitToMainMenu();

  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;

  void SetupDone() override;
  void OnShutdown() override;
  void DoState() override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;

  const std::vector<StyleRow>& GetLevelRows() const { return levelRows_; }
  const std::vector<StyleRow>& GetClosetRows() const { return closetRows_; }
  TutorialManager& GetTutorials() { return tutorials_; }

 private:
  void ShowBackground();
  void PlaceButtons(const wchar_t* nameFormat, const wchar_t* folder, const std::vector<StyleRow>& rows,
                    zs::Point (*position)(int, int));
  // Starts the editor on the row; a code of a row that is not listed does nothing.
  void EditStyle(const std::vector<StyleRow>& rows, int row, int flag);

  std::vector<StyleRow> closetRows_;
  std::vector<StyleRow> levelRows_;
  TutorialManager tutorials_;
  zs::ParticleRect* cursorParticles_ = nullptr;  // owned
  bool backToMenu_ = false;
  // Set once a click leaves the page: later clicks, even of the same frame, start nothing more.
  bool leaving_ = false;
};

// The live choose-style mode, or null.
inline ChooseStyleMode* GetChooseStyleMode() { return LiveModeInstance<ChooseStyleMode>::GetLive(); }
