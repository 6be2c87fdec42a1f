/*
 * Reads a name, a target slot and a duration. When executed, it starts MoveTo modifiers on the
 * character and its balloons, then finishes at once without waiting for the walk. An unknown name,
 * or a character already at that slot, does nothing.
 */
#include "game/cutscene/Move_character.h"

#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneStage.h"
#include "widgets/movers/MoveTo.h"

void Move_character::ReadXml(zs::XmlData* xml) {
  name_ = Text(xml, L"name");
  toSlot_ = Int(xml, L"to_slot");
  duration_ = Int(xml, L"duration");
}

bool Move_character::Execute() {
  CutsceneStage* stage = Stage();
  CSCharacter* character = stage ? stage->FindCharacterByName(name_) : nullptr;
  if (!character || character->slot == toSlot_) return true;
  stage->RemoveCharacterAtSlot(toSlot_);
  const zs::Point dest = stage->GetCharacterNubPosition(toSlot_);
  character->AddModifier(new zs::MoveTo(duration_, std::wstring(), dest), nullptr);
  character->slot = toSlot_;
  for (int i = 0; i < CSCharacter::kBubbles; ++i) {
    CSBubble* bubble = character->FindBubble(i);
    if (!bubble || !bubble->GetBalloon()) continue;
    // Each balloon's target is its GetBubbleX/Y(0) point minus the destination nub. For example,
    // (400, 120) with the nub at (300, 200) moves the balloon to (100, -80).
    const zs::Point at(bubble->GetBubbleX(0) - dest.x, bubble->GetBubbleY(0) - dest.y);
    bubble->GetBalloon()->AddModifier(new zs::MoveTo(duration_, std::wstring(), at), nullptr);
  }
  return true;
}
