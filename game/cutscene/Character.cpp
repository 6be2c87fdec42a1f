/*
 * Builds a character on the stage from the command's XML attributes. On execution it first removes
 * any character with the same name and whoever holds the slot, so a name appears only once.
 */
#include "game/cutscene/Character.h"

#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneStage.h"

void Character::ReadXml(zs::XmlData* xml) {
  name_ = Text(xml, L"name");
  emotion_ = Text(xml, L"emotion");
  slot_ = Int(xml, L"slot");
  invert_ = Int(xml, L"invert");
}

bool Character::Execute() {
  CutsceneStage* stage = Stage();
  if (!stage) return true;
  stage->RemoveCharacterByName(name_);
  stage->RemoveCharacterAtSlot(slot_);
  CSCharacter* character = stage->AddCharacter(name_, slot_, invert_ != 0);
  // AddCharacter has already loaded the picture for the default emotion, so an empty emotion keeps
  // that picture.
  if (character && !emotion_.empty()) {
    character->emotion = emotion_;
    character->LoadImage();
  }
  return true;
}
