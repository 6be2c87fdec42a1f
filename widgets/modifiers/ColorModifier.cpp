/*
 * Tints the owner actor linearly, channel by channel on raw progress, from the colour it had when
 * Start ran to targetColor_. It snaps to the target and ends itself once progress reaches 1.
 */
#include "widgets/modifiers/ColorModifier.h"

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

ColorModifier::ColorModifier() { SetName(L"ColorModifier"); }

ColorModifier::ColorModifier(int32_t duration, const zs::Color& color)
    : Modifier(duration, std::wstring()), targetColor_(color) {
  SetName(L"ColorModifier");
}

ColorModifier::ColorModifier(XmlData* xml) : Modifier(xml) {
  if (xml != nullptr) xml->GetColor(L"color", targetColor_, zs::Color(0, 0, 0, 255));
}

bool ColorModifier::IsKindOf(int32_t typeId) const {
  return typeId == kTypeColorModifier || Modifier::IsKindOf(typeId);
}

void ColorModifier::Start() {
  Modifier::Start();
  // The start colour is taken here, so the blend begins from whatever colour the actor has at
  // start; a non-actor owner keeps the previous start colour.
  if (Actor* actor = dynamic_cast<Actor*>(GetOwner())) startColor_ = actor->GetColor();
}

namespace {
// Truncates toward zero: from 0 to 255 at t 0.5 gives 127.
int Blend(int from, int to, float t) { return static_cast<int>(from + (to - from) * t); }
}  // namespace

void ColorModifier::Apply(double t, double) {
  Actor* actor = dynamic_cast<Actor*>(GetOwner());
  if (t >= 1.0) {
    if (actor) actor->SetColor(targetColor_);
    Finish();
    return;
  }
  if (!actor) return;
  const float f = static_cast<float>(t);
  actor->SetColor(zs::Color(Blend(startColor_.r, targetColor_.r, f), Blend(startColor_.g, targetColor_.g, f),
                            Blend(startColor_.b, targetColor_.b, f), Blend(startColor_.a, targetColor_.a, f)));
}

void ColorModifier::Finish() {
  Modifier::Finish();
  RemoveAndDeleteModifier(this);
}

}  // namespace zs
