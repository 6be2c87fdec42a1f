/*
 * Loads the reloadable switches first, even when there is no resource manager, then the editor's
 * and its warnings' screen resources when a manager exists.
 */
#include "studio/RegisterClothingEditorResources.h"

#include "data/ZuvoResourceRegistry.h"
#include "framework/resources/ResourceManager.h"

void RegisterClothingEditorResources() {
  // The colour-table switches the pickers read.
  LoadResourceFile(istring(L"xml/scripts/ClothingEditorMode.xml:reloadables"));
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  for (const wchar_t* id : {L"xml/scripts/ClothingEditorMode.xml:resources", L"xml/scripts/CESkipWarning.xml:resources",
                            L"xml/scripts/CEDontWarning.xml:resources", L"xml/scripts/CEStyleWarning.xml:resources"}) {
    resources->LoadResources(id);
  }
}
