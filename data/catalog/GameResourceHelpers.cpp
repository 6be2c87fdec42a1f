/*
 * Small lookups over the catalogue: clothing type by kit or item name, localized attribute names,
 * hair hidden by hats, and reloading listed XML files.
 */
#include "data/catalog/GameResourceHelpers.h"

#include <algorithm>
#include <vector>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/resources/Res.h"
#include "framework/resources/ResourceManager.h"
#include "shell/system/DebugStream.h"

using TextList = std::vector<std::wstring>;

int GetClothingTypeByName(const istring& name) {
  const std::wstring& text = name.GetText();
  // Kits are checked before items; a name in neither list gives 0.
  if (IsClothingKitName(text)) return GetClothingKitType(text);
  if (IsClothingItemName(text)) return GetClothingItemType(text);
  return 0;
}

std::wstring ConcatIString(const std::wstring& prefix, const istring& id) { return prefix + id.GetText(); }

std::wstring GetLocalizedAttributeName(const istring& id) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (resources == nullptr) return id.GetText();
  // Looks up "attr.<id>" and falls back to the id's own text. For example, "silk" looks up
  // "attr.silk".
  return resources->GetString(L"attr." + id.GetText(), id.GetText());
}

bool IsHairHiddenByHat(const std::wstring& hairStyle, const istring& gender) {
  // Male uses the male list; any other gender, including empty, uses the female list.
  const TResourceHandle<TextList> hidden{istring(gender == kGenderMale ? L"MALE_MODEL_HAIRS_HAT" : L"FEMALE_MODEL_HAIRS_HAT")};
  return hidden && std::find(hidden->begin(), hidden->end(), hairStyle) != hidden->end();
}

void ReloadXmlReloadables(const istring& listName) {
  const TResourceHandle<bool> enabled{istring(L"XMLReloadablesEnabled")};
  // Does nothing unless "XMLReloadablesEnabled" is defined and true.
  if (!enabled || !*enabled) return;
  const TResourceHandle<TextList> files{listName};
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!files || resources == nullptr) return;
  for (const std::wstring& file : *files) {
    if (zs::Res* loaded = resources->FindLoaded(file)) {
      zs::DebugStream() << "Unloading " << file;
      // Cleared before release; every listed file is then loaded, whether or not it was loaded
      // before.
      loaded->SetPermanent(false);
      resources->ReleaseAndForget(loaded);
    }
    zs::DebugStream() << "Reloading " << file;
    resources->GetXml(file);
  }
}

int CompareIStringNoCase(const istring& id, const wchar_t* text) {
  // 0 for a match ignoring case, 1 otherwise, never negative. A null text compares as empty.
  return IStringCompare(id.GetText(), text == nullptr ? std::wstring() : std::wstring(text)) == 0 ? 0 : 1;
}
