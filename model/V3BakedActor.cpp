#include "model/V3BakedActor.h"

#include "framework/ItemTree.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

V3BakedActor::V3BakedActor() {
  baked_.Connect([this](const bool& newValue, const bool& oldValue) { OnBakedChanged(newValue, oldValue); });
  SetBaked(false);
}

V3BakedActor::~V3BakedActor() = default;

void V3BakedActor::TraceBaked(const bool& newValue, const bool& oldValue) {
  zs::DebugStream() << GetName() << L".Baked = " << zs::BoolToText(newValue) << L"(was " << zs::BoolToText(oldValue)
                    << L")";
}

boost::signals2::connection V3BakedActor::ConnectBaked(const BoolSignal::slot_type& slot) {
  return baked_.Connect(slot);
}

const bool& V3BakedActor::GetBaked() const { return baked_.Get(); }
void V3BakedActor::SetBaked(const bool& value) { baked_.Set(value); }
void V3BakedActor::ResetBaked() { SetBaked(false); }

void V3BakedActor::SetBakeValid(bool valid) {
  bakeValid_ = valid;
  if (!valid) SetSurface(zs::SurfacePtr());
}

void V3BakedActor::OnBakedChanged(bool, bool) { SetBakeValid(false); }

bool V3BakedActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"Baked" || name == L"_Baked") SetBaked(zs::TextToBool(value));
  return zs::BakedActor::SetProperty(name, value);
}

void V3BakedActor::Cycle() {
  zs::BakedActor::Cycle();
  if (GetBaked() && !IsBakeValid()) {
    Bake();
    SetBakeValid(true);
  }
}

void V3BakedActor::Bake() {
  SetSurface(zs::SurfacePtr());
  SetSize(zs::Point(0, 0));
  // Only the size of the visible subtree counts: the cache is of the actor's own space.
  const zs::Rect bounds = zs::GetSubtreeBounds(this, false);
  if (bounds.width <= 0 || bounds.height <= 0) return;  // nothing to show: no render target of no size
  SetWidth(bounds.width);
  SetHeight(bounds.height);
  zs::BakedActor::Bake();
}

void V3BakedActor::Draw(const zs::DrawContext& context) {
  // A bake draws through here too: the cache pass must see the children, not the old image.
  if (GetBaked() || baking_) {
    zs::BakedActor::Draw(context);
  } else {
    zs::Actor::Draw(context);
  }
}
