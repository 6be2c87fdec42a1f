/*
 * Sets a named character's emotion and reloads its picture. An unknown name or a missing stage
 * does nothing, and the command always finishes in one step.
 */
#include "game/cutscene/Set_emotion.h"

#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneStage.h"

void Set_emotion::ReadXml(zs::XmlData* xml) {
  name_ = Text(xml, L"name");
  emotion_ = Text(xml, L"emotion");
}

bool Set_emotion::Execute() {
  CutsceneStage* stage = Stage();
  CSCharacter* character = stage ? stage->FindCharacterByName(name_) : nullptr;
  if (character) {
    character->emotion = emotion_;
    character->LoadImage();
  }
  return true;
}
