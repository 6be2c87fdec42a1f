/*
 * Builds a mannequin from stacked layers: one animated actor per model image that has a resource
 * definition, drawn at priorities 0, 1, 2… in list order, then one garment view per item, each
 * child also registered as owned.
 */
#include "app/DemoMannequin.h"

#include "framework/Actor.h"
#include "framework/ResourceManager.h"
#include "model/KitViewActor.h"

DemoMannequin::DemoMannequin(const std::vector<std::wstring>& modelImages, const std::vector<std::wstring>& items) {
  SetName(L"demoMannequin");
  zs::ResourceManager* resources = zs::GetResourceManager();
  int priority = 0;
  for (const std::wstring& image : modelImages) {
    // A skipped image does not use up a priority: for images A, B, C where only B lacks a
    // definition, A gets 0 and C gets 1.
    if (resources == nullptr || !resources->HasDefinition(image)) continue;
    auto* layer = new zs::Actor();
    layer->SetName(image);
    layer->SetAnimById(image, -1, -1);
    layer->SetPriority(priority++);
    AddChild(layer);
    AddOwnedItem(layer);
  }
  // Garment views take their priority from the kit's layer (the drawing-priority table).
  for (const std::wstring& item : items) {
    auto* garment = new KitViewActor();
    garment->SetName(item);
    garment->ShowClothing(item);
    AddChild(garment);
    AddOwnedItem(garment);
  }
}
