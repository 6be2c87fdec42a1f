#include "widgets/BlocksItemFactory.h"

#include "framework/TypeIds.h"
#include "framework/XmlData.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace zs {

bool BlocksItemFactory::IsKindOf(int32_t typeId) const {
  return typeId == kTypeBlocksItemFactory || ItemFactory::IsKindOf(typeId);
}

// Each widget class joins this list as it is built ("ColorRect", "ClickableLabel", "Edit",
// "FullScreenFader", "MovieActor", "ProgressBar", "RadioGroup", "ScrollBar", "ScrollItem",
// "SliderKnob", "TextBlock", "TiledBackground", "TiledActor", and the base's "Label" and
// "Button"); until then a name goes on to the framework's factory, which logs it.
Item* BlocksItemFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"itemType", type, std::wstring())) return nullptr;
  // The cursor actor is made in code only.
  if (type == L"CursorActor") return nullptr;
  // The framework's own names whose classes live in this layer.
  if (type == L"Label") return new Label();
  if (type == L"Button") return new Button();
  return ItemFactory::Create(xml);
}

}  // namespace zs
