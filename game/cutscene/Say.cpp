/*
 * Reads a speech command. When executed, it sets the speaker's balloon at the given index, marks
 * it as a thought when asked, and raises the speaker above every character standing at a slot.
 */
#include "game/cutscene/Say.h"

#include <algorithm>

#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneStage.h"

void Say::ReadXml(zs::XmlData* xml) {
  name_ = Text(xml, L"name");
  text_ = Text(xml, L"text");
  bubble_ = Int(xml, L"bubble");
  height_ = Int(xml, L"height");
  width_ = Int(xml, L"width");
  mouth_ = Int(xml, L"mouth");
  thought_ = Int(xml, L"thought");
}

bool Say::Execute() {
  CutsceneStage* stage = Stage();
  CSCharacter* speaker = stage ? stage->FindCharacterByName(name_) : nullptr;
  if (!speaker) return true;
  if (CSBubble* bubble = speaker->AddBubble(text_, bubble_, height_, mouth_, width_)) bubble->thought = thought_ != 0;
  // Starts at 0, so the speaker gets at least priority 1. With others at 3 and 5, the speaker ends
  // at 6; the speaker's own priority counts too.
  int32_t top = 0;
  for (int slot = 0; slot < CutsceneStage::kSlots; ++slot) {
    if (CSCharacter* other = stage->FindCharacterAtSlot(slot)) top = std::max(top, other->GetPriority());
  }
  speaker->SetPriority(top + 1);
  return true;
}
