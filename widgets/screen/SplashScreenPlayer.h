// Shows a list of splash images over a black screen at start-up: each fades in, holds and fades
// out; when the list is done it cues its cue target, hands an event to a target item and, when
// asked to, removes and deletes itself.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "framework/Item.h"
#include "framework/ItemRef.h"

namespace zs {

class Actor;
class ColorRect;
class ResAnim;

class SplashScreenPlayer : public Item {
 public:
  SplashScreenPlayer();
  ~SplashScreenPlayer() override;

  void Cycle() override;
  void OnAddedToParent() override;

  // Appends the "splash" elements under the top element of the document with the id.
  void Load(const std::wstring& id);
  void SetAutoDelete(bool autoDelete) { autoDelete_ = autoDelete; }
  // The item (not owned) that gets an event of the kind once the list is done.
  void SetEventTarget(Item* target, int32_t kind) {
    eventTarget_ = target;
    eventKind_ = kind;
  }
  bool IsEmpty() const { return splashes_.empty(); }

 private:
  struct Splash {
    int32_t fadeInTime = 250;  // fades in quickly, out slowly, unless the list says otherwise
    int32_t holdTime = 2000;
    int32_t fadeOutTime = 750;
    Actor* actor = nullptr;
    ResAnim* anim = nullptr;
    std::wstring image;
    int32_t state = 0;
  };

  // One frame of the sequence; false once the player has deleted itself.
  bool Step();
  void ShowImage(Splash& splash);
  void DropCurrent();
  // The list is done: cue, event, and the removal asked for. False when the player is gone.
  bool Done();

  std::deque<std::unique_ptr<Splash>> splashes_;
  Splash* current_ = nullptr;
  ColorRect* background_ = nullptr;
  bool autoDelete_ = false;
  ItemRef<Item> eventTarget_;
  int32_t eventKind_ = 40;
  bool done_ = false;
};

}  // namespace zs
