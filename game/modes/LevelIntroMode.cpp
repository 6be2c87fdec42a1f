/*
 * Plays a level's intro scene on a CutsceneStage placed inside the page's "lim_content" item, and
 * fills in the page's star targets. SetupDone builds the stage, starts the scene script, plays a
 * sound named after the current stage and shows the targets. The scene's script manager is enabled
 * only in OpenDone, so the scene waits until the page has opened. DoState then moves the mode from
 * its first state to the interactive state 101. There, clicks lead to the runway, the choose-style
 * screen or a replay of the scene. Cycle shows the replay button once the scene has no running or
 * pending scripts. The stage is owned by a unique pointer, and RemoveStage resets it in every
 * teardown path.
 */
#include "game/modes/LevelIntroMode.h"

#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameSoundDirector.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "game/cutscene/CutsceneStage.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/modes/LevelStarTargets.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/StageList.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/text/Label.h"

namespace {

// Mode state in which HandleEvent acts on the page's clicks.
constexpr int32_t kInteractive = 101;
constexpr int32_t kTutorialPriority = 20000;
const zs::Point kClosetLessonAnchor(650, 555);

// Returns null when there is no game script.
const PlayerProfile* Profile() {
  const Velas3Script* script = GetGameScript();
  return script ? script->GetProfile() : nullptr;
}

}  // namespace

LevelIntroMode::LevelIntroMode() : LiveModeInstance<LevelIntroMode>(this) {
  AddHandler(new zs::ClockHandler());
  SetName(kName);
  tutorials_.SetName(L"levelIntroTutorials");
}

LevelIntroMode::~LevelIntroMode() { RemoveStage(); }

void LevelIntroMode::LoadResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager())
    resources->LoadResources(L"xml/scripts/LevelIntroMode.xml:resources");
}

std::wstring LevelIntroMode::SceneFile() { return L"xml/scripts/LevelIntro/cs_" + CurrentSceneFileName(); }

std::wstring LevelIntroMode::GetSetupScriptId() const { return L"xml/scripts/LevelIntroMode.xml:setup"; }
std::wstring LevelIntroMode::GetOpenScriptId() const { return L"xml/scripts/LevelIntroMode.xml:open"; }
std::wstring LevelIntroMode::GetCloseScriptId() const { return L"xml/scripts/LevelIntroMode.xml:close"; }
std::wstring LevelIntroMode::GetShutdownScriptId() const { return L"xml/scripts/LevelIntroMode.xml:shutdown"; }

// stageRunning_ stays false until StartCutscene has run the scene. tutorials_ is a member that is
// attached as a child of the page, not allocated.
void LevelIntroMode::SetupDone() {
  stageRunning_ = false;
  tutorials_.SetPriority(kTutorialPriority);
  AddChild(&tutorials_);
  // The switch to the open phase takes effect at the next cycle, after the page is filled.
  GameMode::SetupDone();
  StartCutscene();
  const PlayerProfile* profile = Profile();
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (profile && sound.play) sound.play(GetStageName(profile->curStage), -1.0f, std::wstring());
  ShowStarTargets();
}

// Example: skip at (100, 500) and design at (300, 500) with no editor puts skip at (200, 500).
void LevelIntroMode::ShowStarTargets() {
  const LevelStarTargets targets = LevelStarTargets::ForCurrentLevel();
  if (targets.levelDefined) {
    zs::Item* design = FindItem(L"level_intro_design_button");
    zs::Item* skip = FindItem(L"level_intro_skip_button");
    if (design) design->SetVisible(targets.editor);
    // Without the design button the skip button stands alone between the two places.
    if (!targets.editor && design && skip) {
      const zs::Point a = skip->GetPosition(), b = design->GetPosition();
      skip->SetPosition(zs::Point((a.x + b.x) / 2, (a.y + b.y) / 2));
    }
  }
  // Stars 1 through targets.shown are made visible, each with its shadow. With shown at 0, none
  // are.
  for (int i = 1; i <= targets.shown; ++i) {
    zs::Item* star = FindItem(L"level_intro_star_" + zs::IntToText(i));
    if (!star) continue;
    star->SetVisible(true);
    if (zs::Item* shadow = star->FindItem(L"n_level_intro_star_shadow_" + zs::IntToText(i))) shadow->SetVisible(true);
  }
  // thresholds[0], [1] and [2] go to the labels lim_score_text_s3, s4 and s5.
  for (int i = 0; i < 3; ++i) {
    auto* label = dynamic_cast<zs::Label*>(FindItem(L"lim_score_text_s" + zs::IntToText(i + 3)));
    if (label) label->SetText(zs::FormatThousands(targets.thresholds[i], nullptr, nullptr));
  }
}

// Reset runs before the stage is destroyed. A second call finds stage_ null and returns, so the
// destructor, RemoveItem and OnShutdown can all call it.
void LevelIntroMode::RemoveStage() {
  if (!stage_) return;
  stage_->Reset();
  stage_.reset();
}

void LevelIntroMode::StartCutscene() {
  RemoveStage();
  stage_ = std::make_unique<CutsceneStage>();
  zs::Item* content = FindItem(L"lim_content");
  if (!content) zs::DebugStream() << L"LevelIntroMode: no \"lim_content\" item; the scene has no stage";
  // Setup still runs when content is null; the scene then has no item to stand in.
  stage_->Setup(content);
  const std::wstring scene = SceneFile();
  if (scene == kClosetLessonScene) {
    // Shown at once when the queue is idle; the flag keeps it to once per player.
    tutorialPending_ = false;
    tutorials_.Trigger(kClosetLesson, kClosetLessonAnchor, true, true, false);
  }
  // On a replay, the old stage has already been removed at the top of this method, so the scene
  // starts from its beginning.
  stage_->RunScript(scene);
  stageRunning_ = true;
}

// The scene plays only once the page has opened.
void LevelIntroMode::OpenDone() {
  GameMode::OpenDone();
  // A replay started after this point has to enable the new stage's manager itself, as HandleEvent
  // does.
  if (stage_ && stage_->GetScriptManager()) stage_->GetScriptManager()->SetEnabled(true);
}

void LevelIntroMode::DoState() {
  // Leaving the first state points the target cue at -1 and enters the interactive state, where
  // clicks are handled.
  if (GetState() == kFirstModeState) {
    CueTarget(-1, 0);
    GotoState(kInteractive, 0);
    return;
  }
  GameMode::DoState();
}

void LevelIntroMode::Cycle() {
  // Each cycle retries ShowNext until it succeeds. The closet lesson clears the flag first, so it
  // is never retried after that.
  if (tutorialPending_ && tutorials_.ShowNext()) tutorialPending_ = false;
  if (stage_) {
    if (zs::Item* replay = FindItem(L"level_intro_button_replay")) {
      const CutsceneScriptManager* scripts = stage_->GetScriptManager();
      // The scene counts as over only when nothing is running or queued. A stage without a script
      // manager never counts as over.
      const bool over = scripts && scripts->GetRunningCount() == 0 && scripts->GetPendingCount() == 0;
      replay->SetEnabled(over && stageRunning_);
      replay->SetVisible(over && stageRunning_);
    }
  }
  GameMode::Cycle();
}

bool LevelIntroMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  const bool input = kind == zs::kEventKeyDown || kind == zs::kEventButtonDown || kind == zs::kEventButtonClick ||
                     kind == zs::kEventButtonDoubleClick;
  // Other events, and any event outside the interactive state, go to the base class.
  if (!input || GetState() != kInteractive) return GameMode::HandleEvent(event);
  const int32_t code = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
  // After a leaving click, go, design and replay are all swallowed.
  if (leaving_ && (code == kGo || code == kDesign || code == kReplay)) return true;
  switch (code) {
    // The scripts are stopped and the bubbles finished before the game script is asked for the
    // runway.
    case kGo:
      leaving_ = true;
      if (stage_) {
        stage_->StopScripts();
        stage_->FinishBubbles();
      }
      if (Velas3Script* script = GetGameScript()) script->StartRunway();
      stageRunning_ = false;
      return true;
    case kDesign:
      leaving_ = true;
      if (stage_) stage_->StopScripts();
      // The choose-style mode is started before this mode moves to kClose.
      if (Velas3Script* script = GetGameScript()) script->StartMode<ChooseStyleMode>();
      GotoState(kClose, 0);
      stageRunning_ = false;
      return true;
    case kReplay:
      if (stage_) {
        // The page is already open here, so the new stage's script manager is enabled at once. The
        // click then still goes to the base class.
        StartCutscene();
        if (stage_->GetScriptManager()) stage_->GetScriptManager()->SetEnabled(true);
      }
      return GameMode::HandleEvent(event);
    default:
      return GameMode::HandleEvent(event);
  }
}

// The stage is removed before the base class removes the page.
void LevelIntroMode::RemoveItem(bool detach) {
  RemoveStage();
  GameMode::RemoveItem(detach);
}

void LevelIntroMode::OnShutdown() {
  RemoveStage();
  GameMode::OnShutdown();
}
