/*
 * Hands the image path it read to the stage as the background when executed, and finishes at once.
 */
#include "game/cutscene/Scene_background.h"

#include "game/cutscene/CutsceneStage.h"

void Scene_background::ReadXml(zs::XmlData* xml) { image_ = Text(xml, L"image"); }

bool Scene_background::Execute() {
  if (CutsceneStage* stage = Stage()) stage->SetBackground(image_);
  return true;
}
