/*
 * Removes the named character when executed and finishes in the same step.
 */
#include "game/cutscene/Hide_character.h"

#include "game/cutscene/CutsceneStage.h"

void Hide_character::ReadXml(zs::XmlData* xml) { name_ = Text(xml, L"name"); }

bool Hide_character::Execute() {
  if (CutsceneStage* stage = Stage()) stage->RemoveCharacterByName(name_);
  return true;
}
