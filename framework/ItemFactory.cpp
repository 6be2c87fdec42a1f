#include "framework/ItemFactory.h"

#include <atomic>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/clocks/Clock.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {
// Loader threads build screens too.
std::atomic<ItemFactory*> gItemFactory{nullptr};
}  // namespace

ItemFactory* GetItemFactory() { return gItemFactory.load(); }
void SetItemFactory(ItemFactory* factory) { gItemFactory.store(factory); }

bool ItemFactory::IsKindOf(int32_t typeId) const { return typeId == kTypeItemFactory || Base::IsKindOf(typeId); }

// "Label" and "Button" are widget classes: the widget layer's factory creates them.
Item* ItemFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"itemType", type, std::wstring())) return nullptr;
  if (type == L"Actor") return new Actor();
  if (type == L"Clock") return new Clock();
  if (type == L"Item") return new Item();
  DebugStream() << L"unknown Item type " << type << L" could not be created.";
  return nullptr;
}

}  // namespace zs
