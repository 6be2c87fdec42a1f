/*
 * Creates widget items from XML by their itemType string. CreateWidget maps the widget names to
 * new objects, and any name it does not know falls through to the base ItemFactory. The
 * constructor registers LabelText so that the item tree dump can read label texts. IsKindOf adds
 * this factory's type id to the base class chain.
 */
#include "widgets/BlocksItemFactory.h"

#include "framework/ItemTreeDump.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/controls/RadioGroup.h"
#include "widgets/controls/ScrollBar.h"
#include "widgets/controls/ScrollItem.h"
#include "widgets/controls/SliderKnob.h"
#include "widgets/movie/MovieActor.h"
#include "widgets/screen/ColorRect.h"
#include "widgets/screen/FullScreenFader.h"
#include "widgets/screen/TiledActor.h"
#include "widgets/screen/TiledBackground.h"
#include "widgets/text/ClickableLabel.h"
#include "widgets/text/Edit.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace zs {

namespace {

// Items that are not Labels give an empty string.
std::wstring LabelText(const Item& item) {
  const auto* label = dynamic_cast<const Label*>(&item);
  return label ? label->GetText() : std::wstring();
}

// "Label" and "Button" are the framework factory's names, but their classes live here.
Item* CreateWidget(const std::wstring& type) {
  // Returns a newly allocated item, or null for a name not listed here.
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
  // A null xml node or a missing itemType creates nothing.
  if (xml == nullptr || !xml->GetString(L"itemType", type, std::wstring())) return nullptr;
  // The cursor actor is made in code only.
  if (type == L"CursorActor") return nullptr;
  // Widget names are tried first. Only unknown names reach the base factory, and its result, null
  // included, is returned as it is.
  if (Item* item = CreateWidget(type)) return item;
  return ItemFactory::Create(xml);
}

}  // namespace zs
