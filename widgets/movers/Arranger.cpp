/*
 * Places the owner's children one after another down a column or along a row, with the layout
 * chosen by layoutType_ 1-8. Start lays out at once, and Apply repeats the layout on each call,
 * ignoring progress. Children are measured through GetChildHeight and GetChildWidth and placed
 * through PlaceChild. All three are virtual, so a subclass can change how sizes are read or how a
 * child reaches its spot.
 */
#include "widgets/movers/Arranger.h"

#include <vector>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

Arranger::Arranger() { SetName(L"Arranger"); }

Arranger::Arranger(int32_t layoutType, bool centerX, bool centerY)
    : Modifier(0, std::wstring()), centerX_(centerX), centerY_(centerY), layoutType_(layoutType) {
  SetName(L"Arranger");
}

Arranger::Arranger(XmlData* xml) : Modifier(xml) {
  if (xml == nullptr) return;
  // Missing attributes give layout type 1 with both centre flags set.
  xml->GetInt(L"layoutType", layoutType_, 1);
  xml->GetBool(L"centerX", centerX_, true);
  xml->GetBool(L"centerY", centerY_, true);
}

bool Arranger::IsKindOf(int32_t typeId) const { return typeId == kTypeArranger || Modifier::IsKindOf(typeId); }

bool Arranger::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"centerX") {
    centerX_ = TextToBool(value);
  } else if (name == L"centerY") {
    centerY_ = TextToBool(value);
  } else if (name == L"layoutType") {
    layoutType_ = TextToInt(value);
  } else {
    return Modifier::SetProperty(name, value);
  }
  return true;
}

void Arranger::Start() {
  Modifier::Start();
  // Lays out at once instead of waiting for the first Apply from the clock.
  Apply(0.0, 0.0);
}

// Types 1-4 place every child, 5-8 the visible ones; 1/5 and 2/6 are columns, 3/7 and 4/8 rows;
// the even pairs spread the children over the owner's height or width.
void Arranger::Apply(double, double) {
  Item* owner = GetOwner();
  if (!owner || layoutType_ < 1 || layoutType_ > 8) return;
  // Types 5-8 repeat kinds 0-3: type 6 gives kind 1, a spread column of visible children.
  const int kind = (layoutType_ - 1) % 4;
  const bool visibleOnly = layoutType_ >= 5;
  const bool column = kind < 2;
  const bool spread = kind == 1 || kind == 3;

  std::vector<Item*> placed;
  int32_t sum = 0;
  for (Item* child : owner->GetChildren()) {
    if (visibleOnly && !child->IsVisible()) continue;
    placed.push_back(child);
    // The children's total extent along the layout axis, which the spread types subtract from the
    // owner's size.
    sum += column ? GetChildHeight(child) : GetChildWidth(child);
  }
  int32_t offset = 0;
  int32_t gap = 0;
  if (spread) {
    // No children means nothing to place, and it also keeps n - 1 from being zero below.
    if (placed.empty()) return;
    // Owner 300 high with three children 60 high each gives free 120 and gap 60, so the children
    // sit at y 0, 120 and 240; children that overfill the owner make free and gap negative.
    const int32_t free = (column ? owner->GetHeight() : owner->GetWidth()) - sum;
    const int32_t n = static_cast<int32_t>(placed.size());
    if (n == 1) {
      // A single child is centred: owner 300 and child 60 give offset 120.
      offset = free / 2;
    } else {
      gap = free / (n - 1);
    }
  }
  for (Item* child : placed) {
    // Centring first sets the coordinate across the layout axis; the coordinate along the axis is
    // overwritten below.
    child->CenterInParent(true, false);
    zs::Point p = child->GetPosition();
    if (column) {
      p.y = offset;
      offset += GetChildHeight(child) + gap;
    } else {
      p.x = offset;
      offset += GetChildWidth(child) + gap;
    }
    // The virtual PlaceChild decides how the child reaches p, for example by a glide in a
    // subclass.
    PlaceChild(child, p);
  }
}

void Arranger::PlaceChild(Item* child, const zs::Point& point) { child->SetPosition(point); }
int32_t Arranger::GetChildHeight(Item* item) { return item->GetHeight(); }
int32_t Arranger::GetChildWidth(Item* item) { return item->GetWidth(); }

}  // namespace zs
