/*
 * Counts nested pauses on the handler's own GameTime and signals other clock handlers through
 * posted clock-pause events. Pause changes this handler and posts code 1 or 2. PauseOthers posts
 * code 3 or 4 and leaves this handler alone. A handler that receives code 3 or 4 from another
 * sender pauses or resumes itself. Codes 1 and 2 are posted but not acted on here.
 */
#include "framework/clocks/ClockHandler.h"

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"

namespace zs {

namespace {

void PostClockEvent(ClockHandler* sender, int32_t code) {
  if (RootItem* root = GetRootItem()) root->PostEvent(kEventClockPause, code, reinterpret_cast<intptr_t>(sender), 0);
}

}  // namespace

ClockHandler::ClockHandler() = default;

bool ClockHandler::IsKindOf(int32_t typeId) const { return typeId == kTypeClockHandler || EvtHandler::IsKindOf(typeId); }

int32_t ClockHandler::GetTicks() const { return time_.GetTime(); }

bool ClockHandler::HandleEvent(Event& event) {
  // The sender's address travels in the second parameter, so a handler ignores the broadcasts it
  // posted itself.
  if (event.GetEventType() == kEventClockPause && event.GetEventInt(kPropFrameworkP1) != reinterpret_cast<intptr_t>(this)) {
    const auto code = event.GetEventInt(kPropFrameworkP0);
    if (code == 3 || code == 4) SetPaused(code == 3);
  }
  return Item::HandleEvent(event);
}

void ClockHandler::PauseOthers(bool pause) { PostClockEvent(this, pause ? 3 : 4); }

void ClockHandler::Pause(bool pause) {
  SetPaused(pause);
  PostClockEvent(this, pause ? 1 : 2);
}

int32_t ClockHandler::GetPauseCount() const { return pauseCount_; }

void ClockHandler::SetPaused(bool pause) {
  if (pause) {
    ++pauseCount_;
    time_.Pause();
    return;
  }
  // Time resumes only when the count falls to zero, so a count of 2 needs two resumes. An extra
  // resume is clamped at zero and does not go negative.
  if (--pauseCount_ <= 0) {
    pauseCount_ = 0;
    time_.Resume();
  }
}

}  // namespace zs
