#include "widgets/BlocksItemFactory.h"

#include "framework/ItemTreeDump.h"
#include "framework/TypeIds.h"
#include "framework/XmlData.h"
#include "widgets/Button.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ColorRect.h"
#include "widgets/Edit.h"
#include "widgets/FullScreenFader.h"
#include "widgets/Label.h"
#include "widgets/MovieActor.h"
#include "widgets/ProgressBar.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollItem.h"
#include "widgets/SliderKnob.h"
#include "widgets/TextBlock.h"
#include "widgets/TiledActor.h"
#include "widgets/TiledBackground.h"

namespace zs {

namespace {

std::wstring LabelText(const Item& item) {
  const auto* label = dynamic_cast<const Label*>(&item);
  return label ? label->GetText() : std::wstring();
}

// "Label" and "Button" are the framework factory's names, but their classes live here.
Item* CreateWidget(const std::wstring& type) {
  if (type == L"ColorRect") return new ColorRect();
  if (type == L"ClickableLabel") return new ClickableLabel();
  if (type == L"Edit") return new Edit();
  if (type == L"FullScreenFader") return new FullScreenFader();
  if (type == L"MovieActor") return new MovieActor();
  if (type == L"ProgressBar") return new ProgressBar();
  if (type == L"RadioGroup") return new RadioGroup();
  if (type == L"ScrollBar") return new ScrollBar();
  if (type == L"ScrollItem") return new ScrollItem();
  if (type == L"SliderKnob") return new SliderKnob();
  if (type == L"TextBlock") return new TextBlock();
  if (type == L"TiledBackground") return new TiledBackground();
  if (type == L"TiledActor") return new TiledActor();
  if (type == L"Label") return new Label();
  if (type == L"Button") return new Button();
  return nullptr;
}

}  // namespace

// The tree dump shows label texts once the widget layer is in use.
BlocksItemFactory::BlocksItemFactory() { SetItemTextReader(&LabelText); }

bool BlocksItemFactory::IsKindOf(int32_t typeId) const {
  return typeId == kTypeBlocksItemFactory || ItemFactory::IsKindOf(typeId);
}

Item* BlocksItemFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"itemType", type, std::wstring())) return nullptr;
  // The cursor actor is made in code only.
  if (type == L"CursorActor") return nullptr;
  if (Item* item = CreateWidget(type)) return item;
  return ItemFactory::Create(xml);
}

}  // namespace zs
