/*
 * Ends each period once raw progress reaches 1, through Fader's EndPeriod, and leaves earlier
 * steps to Fader.
 */
#include "widgets/modifiers/FixedFader.h"

#include "framework/Actor.h"

namespace zs {

void FixedFader::Apply(double t, double shiftedT) {
  if (t < 1.0) {
    Fader::Apply(t, shiftedT);
    return;
  }
  Actor* actor = GetOwnerActor();
  if (!actor) return;
  EndPeriod(actor);
}

}  // namespace zs
