/*
 * Registers the runway script's and the rack forms' resource groups when a resource manager
 * exists, then loads the rack constants and the reloadable file list either way.
 */
#include "runway/RegisterRunwayResources.h"

#include "data/ZuvoResourceRegistry.h"
#include "framework/resources/ResourceManager.h"

void RegisterRunwayResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->LoadResources(L"xml/scripts/RunwayMode.xml:resources");
    resources->LoadResources(L"config/RackForms.xml:resources");
  }
  LoadResourceFile(istring(L"config/RackForms.xml:constants"));
  LoadResourceFile(istring(L"xml/scripts/RunwayMode.xml:reloadables"));
}
