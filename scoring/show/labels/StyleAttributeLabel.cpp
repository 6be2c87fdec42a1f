/*
 * Runs the label's highlight and throb scripts on the label itself and sends each script's state
 * machine on to state 1 after a delay. Highlight also sets the flag that makes Throb choose the
 * active throb over the inactive one.
 */
#include "scoring/show/labels/StyleAttributeLabel.h"

#include "framework/scripts/StateMachineXml.h"

bool StyleAttributeLabel::SetProperty(const std::wstring& name, const std::wstring& value) {
  return AttributeNameLabel::SetProperty(name, value);
}

void StyleAttributeLabel::Cue(zs::Base*, int32_t, intptr_t) {}

zs::Item* StyleAttributeLabel::RunAnimation(const std::wstring& scriptId, int32_t delayMs, bool reuse) {
  if (reuse) {
    // Reuse keeps repeated Highlight or Throb calls from stacking copies of one animation.
    if (zs::Item* running = FindItem(scriptId)) return running;
  }
  RunScript(scriptId, std::wstring());
  // A script whose states all ran at once has finished and left nothing to send on.
  auto* machine = dynamic_cast<zs::StateMachineXml*>(FindItem(scriptId));
  if (machine) machine->GotoState(1, delayMs);
  return machine;
}

void StyleAttributeLabel::Highlight(int32_t delayMs) {
  highlighted_ = true;
  RunAnimation(kHighlightScript, delayMs, true);
}

void StyleAttributeLabel::Throb(int32_t delayMs) {
  RunAnimation(highlighted_ ? kThrobActiveScript : kThrobInactiveScript, delayMs, true);
}
