// The scene before a level: the level's characters talk in speech bubbles on the cutscene stage,
// driven by the level's scene script, while the page shows the level's star targets. The player
// may replay the scene once it is over, go to the runway or open the choose-style screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/GameMode.h"
#include "game/LiveModeInstance.h"
#include "game/TutorialManager.h"

class CutsceneStage;

class LevelIntroMode : public GameMode, public LiveModeInstance<LevelIntroMode> {
 public:
  static constexpr const wchar_t* kName = L"LevelIntroMode";
  // Click codes of the page.
  static constexpr int32_t kGo = 2000;
  static constexpr int32_t kDesign = 2001;
  static constexpr int32_t kReplay = 2005;
  // The first level after a city's opening teaches the closet.
  static constexpr const wchar_t* kClosetLessonScene = L"xml/scripts/LevelIntro/cs_scene_0_1.xml";
  static constexpr int kClosetLesson = 12;

  LevelIntroMode();
  // The stage goes before the page it stands in.
  ~LevelIntroMode() override;

  static void LoadResources();
  // "xml/scripts/LevelIntro/cs_scene_<stage>_<level>.xml" of the profile's current level.
  static std::wstring SceneFile();

  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;

  void SetupDone() override;
  void OpenDone() override;
  void OnShutdown() override;
  void DoState() override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;
  // Taken out with the tree at quit: the stage empties itself while its characters still hold
  // their balloons.
  void RemoveItem(bool detach) override;

  CutsceneStage* GetStage() const { return stage_.get(); }
  TutorialManager& GetTutorials() { return tutorials_; }
  bool IsStageRunning() const { return stageRunning_; }

 private:
  // Also the replay: a new stage in "lim_content" runs the scene from its start.
  void StartCutscene();
  void ShowStarTargets();
  void RemoveStage();

  TutorialManager tutorials_;
  bool tutorialPending_ = true;
  bool stageRunning_ = false;
  // Set once a click leaves the page: later clicks, even of the same frame, start nothing more.
  bool leaving_ = false;
  std::unique_ptr<CutsceneStage> stage_;
};

// The live level intro mode, or null.
inline LevelIntroMode* GetLevelIntroMode() { return LiveModeInstance<LevelIntroMode>::GetLive(); }
