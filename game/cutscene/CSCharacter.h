// A character on the cutscene stage: its picture for the current emotion, its slot, and up to
// three balloons as children.
#pragma once

#include <memory>
#include <string>

#include "framework/Actor.h"
#include "framework/resources/ResAnim.h"

class CSBubble;
class CutsceneStage;

class CSCharacter : public zs::Actor {
 public:
  static constexpr int kBubbles = 3;

  CSCharacter();
  ~CSCharacter() override;
  bool IsKindOf(int32_t typeId) const override;

  // Shows "images/modes/level_intro/cutscene_characters/<name>_<emotion>.png"; a picture that
  // does not load leaves the one shown before.
  virtual void LoadImage();
  virtual void PlaceAtSlot();
  // Replaces the bubble of the index; an empty text leaves none.
  virtual CSBubble* AddBubble(const std::wstring& text, int index, int heightPercent, int mouth, int widthPercent);
  virtual CSBubble* FindBubble(int index) const;
  virtual void RemoveBubble(int index);
  virtual void RemoveBubbles();
  virtual void RemoveParts();
  virtual void FinishBubbles();

  std::wstring characterName;
  std::wstring emotion = L"neutral";
  int slot = 0;
  bool inverted = false;
  CutsceneStage* stage = nullptr;

  zs::Actor* GetPicture() const { return picture_.get(); }

 private:
  std::unique_ptr<zs::Actor> picture_;
  std::unique_ptr<zs::ResAnim> pictureAnim_;
};
