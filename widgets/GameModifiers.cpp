/*
 * Builds a modifier from an element by its "type" attribute: the first matching name picks the
 * class, whose constructor reads the rest of the element, and the caller owns the new object. A
 * null element, a missing type or an unknown name gives null.
 */
#include "widgets/GameModifiers.h"

#include <string>

#include "framework/resources/XmlData.h"
#include "widgets/modifiers/ColorModifier.h"
#include "widgets/modifiers/FaceMover.h"
#include "widgets/modifiers/FixedFader.h"
#include "widgets/modifiers/Rotator.h"
#include "widgets/modifiers/Wiper.h"
#include "widgets/movers/AnimatedMovementArranger.h"
#include "widgets/movers/BezierMoveModifier.h"
#include "widgets/movers/ThreePointCurveMoveTo.h"

namespace zs {

Modifier* CreateGameModifier(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"type", type, std::wstring())) return nullptr;
  if (type == L"Fader") return new FixedFader(xml);
  if (type == L"ThreePointCurveMoveTo") return new ThreePointCurveMoveTo(xml);
  if (type == L"BezierMoveTo") return new BezierMoveModifier(xml);
  if (type == L"FaceMover") return new FaceMover(xml);
  if (type == L"Color") return new ColorModifier(xml);
  if (type == L"Rotator") return new Rotator(xml);
  if (type == L"Wiper") return new Wiper(xml);
  if (type == L"AnimatedMovementArranger") return new AnimatedMovementArranger(xml);
  return nullptr;
}

}  // namespace zs
