// The modifier type names the game's own modifier factory knows before it asks the widget layer's:
// the game factory's Create calls this first and passes the element on when it answers null.
#pragma once

namespace zs {

class Modifier;
class XmlData;

// "Fader" (the time-exact fader), "ThreePointCurveMoveTo", "BezierMoveTo", "FaceMover", "Color",
// "Rotator", "Wiper" and "AnimatedMovementArranger"; null, silently, for any other name or
// without "type".
Modifier* CreateGameModifier(XmlData* xml);

}  // namespace zs
