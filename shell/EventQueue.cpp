/*
 * Turns window input into seven-value event blocks (a type, then p0 to p5) and appends them to the
 * list, oldest first. Each posting method lays its values out in a fixed order through PostBlock
 * and Post. Key methods also update the process-wide modifier bits. Pointer methods keep the last
 * position, a bit set of held buttons and whether the pointer is inside. The consumer reads the
 * queue through Oldest and RemoveOldest.
 */
#include "shell/EventQueue.h"

#include "shell/KeyCode.h"

namespace zs {

// Each event is built from the block and this queue, which it records as its source.
void EventQueue::Post(const EventParam block[7]) { events_.emplace_back(block, this); }

void EventQueue::PostBlock(EventParam type, EventParam p0, EventParam p1, EventParam p2, EventParam p3,
                           EventParam p4, EventParam p5) {
  const EventParam block[7] = {type, p0, p1, p2, p3, p4, p5};
  Post(block);
}

// p0 carries the new state, 1 or 0. p1 is always 6 here; the pointer's gain and loss use 1.
void EventQueue::PostActivation(bool active) { PostBlock(kEventActivation, active ? 1 : 0, 6, 0, 0, 0, 0); }

void EventQueue::PostKeyDown(int keyCode, int scanCode, int character) {
  // The bits are updated before posting, so a press of a modifier reports itself as held. For
  // example, pressing left shift with nothing else held reports 0x1.
  int modifiers = UpdateModifierBits(keyCode, true);
  // p1 is 1 for a press. PostKeyUp and PostCharacter put 0 there.
  PostBlock(kEventKeyDown, 0, 1, scanCode, keyCode, modifiers, character);
}

void EventQueue::PostKeyUp(int keyCode, int scanCode, int character) {
  int modifiers = UpdateModifierBits(keyCode, false);
  PostBlock(kEventKeyUp, 0, 0, scanCode, keyCode, modifiers, character);
}

void EventQueue::PostCharacter(int keyCode, int scanCode, int character) {
  PostBlock(kEventCharacter, 0, 0, scanCode, keyCode, 0, character);
}

void EventQueue::PostMotion(int x, int y) {
  // After a leave, or at start, the motion is preceded by a pointer-focus gain, and later motions
  // are not.
  if (!mouseInside_) {
    PostBlock(kEventActivation, 1, 1, 0, 0, 0, 0);
    mouseInside_ = true;
  }
  // p4 and p5 are the moves since the last known position. For example, last x 100 and new x 110
  // give p4 10. The first motion ever measures from 0,0.
  PostBlock(kEventMouseMotion, 0, 0, x, y, x - lastX_, y - lastY_);
  lastX_ = x;
  lastY_ = y;
}

void EventQueue::PostButtonDown(int button, int x, int y) {
  // Only buttons 1 to 31 are tracked, as bit button-1 (button 3 is 0x4). Others are still posted,
  // but IsButtonDown never reports them.
  if (button >= 1 && button <= 31) {
    buttons_ |= 1 << (button - 1);
  }
  PostBlock(kEventButtonDown, 0, button, 0, x, y, 0);
  // The press point becomes the base for the next motion's relative move.
  lastX_ = x;
  lastY_ = y;
}

void EventQueue::PostButtonUp(int button, int x, int y) {
  if (button >= 1 && button <= 31) {
    buttons_ &= ~(1 << (button - 1));
  }
  PostBlock(kEventButtonUp, 0, button, 0, x, y, 0);
  lastX_ = x;
  lastY_ = y;
}

void EventQueue::PostWheel(int direction) { PostBlock(kEventWheel, direction, 0, 0, 0, 0, 0); }

void EventQueue::PostQuit() { PostBlock(kEventQuit, 0, 0, 0, 0, 0, 0); }

void EventQueue::PostPower() { PostBlock(kEventPower, 0, 0, 0, 0, 0, 0); }

void EventQueue::PostMouseLeave() {
  PostBlock(kEventActivation, 0, 1, 0, 0, 0, 0);
  // Cleared so that the next PostMotion posts a focus gain first.
  mouseInside_ = false;
}

void EventQueue::PostMouseHover() {
  PostBlock(kEventActivation, 1, 1, 0, 0, 0, 0);
  // Posts a gain, but leaves mouseInside_ false, so the next PostMotion posts one more gain.
  mouseInside_ = false;
}

void EventQueue::PostMotionAtButtonUp(const Event& buttonUp) {
  // Other event types are ignored.
  if (buttonUp.type != kEventButtonUp) {
    return;
  }
  // Copies the release's x and y (its p3, p4) into a motion's p2, p3 with zero relative move. The
  // last position is not changed.
  PostBlock(kEventMouseMotion, buttonUp.p0, buttonUp.p2, buttonUp.p3, buttonUp.p4, 0, 0);
}

void EventQueue::PostMotionAtLastPosition() { PostBlock(kEventMouseMotion, 0, 0, lastX_, lastY_, 0, 0); }

bool EventQueue::IsButtonDown(int button) const {
  // The range test comes first so the shift is never made with a count outside 0 to 30.
  return button >= 1 && button <= 31 && (buttons_ & (1 << (button - 1))) != 0;
}

void EventQueue::GetLastPosition(int& x, int& y) const {
  x = lastX_;
  y = lastY_;
}

}  // namespace zs
