/*
 * Makes items from XML by their "itemType": the game's two own types, then the optional scoring
 * hook, then the widget set's factory.
 */
#include "game/Velas3ItemFactory.h"

#include "framework/resources/XmlData.h"
#include "game/GameServices.h"
#include "widgets/controls/FixedButton.h"
#include "widgets/screen/MainMenuBackgroundItem.h"

zs::Item* Velas3ItemFactory::Create(zs::XmlData* xml) {
  std::wstring type;
  if (!xml || !xml->GetString(L"itemType", type, std::wstring())) return nullptr;
  if (type == L"MainMenuBackground") return new zs::MainMenuBackgroundItem();
  if (type == L"Button") return new zs::FixedButton();
  // An unset hook, or one returning null for this type, falls through to the base factory.
  if (const auto& createScoringItem = GetGameServices().createScoringItem) {
    if (zs::Item* item = createScoringItem(type, xml)) return item;
  }
  return BlocksItemFactory::Create(xml);
}
