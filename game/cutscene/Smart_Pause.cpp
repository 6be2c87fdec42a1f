/*
 * Waits until every balloon's read time is over, then fades all balloons and holds one more second
 * before finishing. A space key or a button release sets a 200 ms deadline instead. Execute
 * returns false to keep waiting and true to let the script go on.
 */
#include "game/cutscene/Smart_Pause.h"

#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneStage.h"
#include "shell/Event.h"

namespace {
constexpr int32_t kFadeAfterReadMs = 1000;
constexpr int32_t kHurriedMs = 200;
constexpr int kSpaceKey = 32;
}  // namespace

void Smart_Pause::ReadXml(zs::XmlData*) { hasDeadline_ = false; }

bool Smart_Pause::Execute() {
  const int32_t now = Now();
  // Once a deadline is set and passed, the pause ends. For example, balloons read by 5000 ms give
  // a deadline of 6000, and the pause ends on the first tick after it. Until then, any unread
  // balloon still holds the scene.
  if (hasDeadline_ && now > deadline_) return true;
  if (CutsceneStage* stage = Stage()) {
    for (int slot = 0; slot < CutsceneStage::kSlots; ++slot) {
      CSCharacter* character = stage->FindCharacterAtSlot(slot);
      if (!character) continue;
      for (int i = 0; i < CSCharacter::kBubbles; ++i) {
        CSBubble* bubble = character->FindBubble(i);
        if (bubble && !bubble->IsReadTimeOver()) return false;
      }
    }
  }
  // A deadline already set, for example by a hurrying event, is not pushed later.
  if (hasDeadline_) return false;
  hasDeadline_ = true;
  deadline_ = now + kFadeAfterReadMs;
  FadeAllBubbles();
  return false;
}

bool Smart_Pause::HandleEvent(zs::Event& event) {
  // Ignored once a deadline exists, so a second press cannot restart the fade.
  if (hasDeadline_) return false;
  const int kind = event.GetEventType();
  const bool space = kind == zs::kEventKeyDown && event.GetEventInt(zs::kPropCharOrKey) == kSpaceKey;
  if (space || kind == zs::kEventButtonUp) {
    hasDeadline_ = true;
    deadline_ = Now() + kHurriedMs;
    FadeAllBubbles();
  }
  return false;
}
