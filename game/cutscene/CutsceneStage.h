// The stage a level's scene plays on: up to seven characters standing at the container's nub
// items, their balloons, a background picture, the table of mouth points and the runner of the
// scene's command script.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "framework/resources/ResAnim.h"

class CSCharacter;
class CutsceneScriptManager;

class CutsceneStage {
 public:
  static constexpr int kSlots = 7;
  static constexpr int kBubbleSizes = 3;

  CutsceneStage();
  ~CutsceneStage();
  CutsceneStage(const CutsceneStage&) = delete;
  CutsceneStage& operator=(const CutsceneStage&) = delete;

  // Finds the nubs under the container, puts the script runner there (disabled) and reads the
  // mouth points; a null container only empties the stage.
  void Setup(zs::Item* container);
  // Runs the scene file and at once completes its leading set-up commands.
  void RunScript(const std::wstring& id);
  void StopScripts();
  void FinishBubbles();
  void Reset();

  CSCharacter* AddCharacter(const std::wstring& name, int slot, bool inverted);
  CSCharacter* FindCharacterByName(const std::wstring& name) const;
  CSCharacter* FindCharacterAtSlot(int slot) const;
  void RemoveCharacterByName(const std::wstring& name);
  void RemoveCharacterAtSlot(int slot);
  zs::Point GetCharacterNubPosition(int slot) const;
  zs::Point GetBubbleNubPosition(int slot, int size) const;
  // In the character's picture coordinates; (125, 103) when nothing is known.
  zs::Point GetMouthPosition(const CSCharacter* character, int mouth) const;
  void SetBackground(const std::wstring& path);

  zs::Item* GetContainer() const { return container_.Get(); }
  CutsceneScriptManager* GetScriptManager() const;
  zs::Actor* GetBackground() const { return background_.get(); }

  static const zs::Point kDefaultMouth;

 private:
  void RemoveCharacter(CSCharacter* character);

  zs::ItemRef<zs::Item> characterNubs_[kSlots];
  zs::ItemRef<zs::Item> bubbleNubs_[kSlots][kBubbleSizes];
  std::unique_ptr<zs::ResAnim> backgroundAnim_;
  std::unique_ptr<zs::Actor> background_;
  zs::ItemRef<zs::Item> container_;
  std::unique_ptr<CutsceneScriptManager> scriptManager_;
  std::map<std::wstring, std::vector<zs::Point>> mouthPositions_;
  // The characters this stage made and deletes, also when the container went first.
  std::vector<CSCharacter*> characters_;
};

// A one-off image resource of the application, loaded now; null when it does not load.
std::unique_ptr<zs::ResAnim> LoadOneOffAnim(const std::wstring& id, const std::wstring& file);
