// The city and level map between the main menu and a level: ten city buttons, and for the shown
// city a row per open level with its headline, best score, stars and the best outfits still
// missing. The shown city and the chosen level live in the player's profile as its current stage
// and level; play starts that level through the main flow, back returns to the main menu.
#pragma once

#include <cstdint>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "game/GameMode.h"
#include "widgets/text/Label.h"

namespace zs {
class ParticleRect;
}

class LevelSelectionMode : public GameMode {
 public:
  static constexpr const wchar_t* kName = L"LevelSelectionMode";
  static constexpr int kCities = 10;
  static constexpr int kLevels = 10;
  static constexpr int kStars = 5;
  // Click codes of the page.
  static constexpr int32_t kPlay = 2001;
  static constexpr int32_t kBack = 2002;
  // Toggle codes: a city 3000 + i, a level 4000 + i.
  static constexpr int32_t kCityCode = 3000;
  static constexpr int32_t kLevelCode = 4000;

  LevelSelectionMode();
  ~LevelSelectionMode() override;

  static void LoadResources();

  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;

  void SetupDone() override;
  void DoState() override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;

  // Row i's pieces, for the screen's readers.
  zs::Actor& GetStar(int level, int star) { return levelStars_[level][star]; }
  zs::Label& GetScoreLabel(int level) { return scoreLabels_[level]; }
  zs::Label& GetHeadlineLabel(int level) { return headlineLabels_[level]; }
  zs::Actor& GetModelsImage(int level) { return modelsImages_[level]; }
  int GetSelectedCity() const { return selectedCity_; }

 private:
  void BuildLevelRows();
  void StartSelection();
  void RefreshLevelRows();
  void ChooseCity(int city);

  zs::ItemRef<zs::Item> cityButtons_[kCities];
  int32_t selectedCityPriority_ = -1;
  int selectedCity_ = -1;
  zs::ItemRef<zs::Item> levelButtons_[kLevels];
  zs::Actor levelStars_[kLevels][kStars];
  zs::Label scoreLabels_[kLevels];
  zs::Label headlineLabels_[kLevels];
  zs::Actor modelsImages_[kLevels];
  zs::ParticleRect* cursorParticles_ = nullptr;  // owned
  // Set by play and back: a second click of the same frame starts nothing more.
  bool leaving_ = false;
};
