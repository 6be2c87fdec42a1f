// The input record every window input and every framework notice travels in: a kind, six
// parameters and three texts, read and written through property ids.
#pragma once

#include <cstdint>
#include <string>

namespace zs {

class EventQueue;

// Parameters may carry pointers (framework events pass items through them).
using EventParam = intptr_t;
static_assert(sizeof(EventParam) == sizeof(void*), "event parameters carry pointers");

// The shell's kinds; the item framework's own start at 11.
enum EventKind : int {
  kEventActivation = 1,
  kEventKeyDown = 2,
  kEventKeyUp = 3,
  kEventCharacter = 4,
  kEventMouseMotion = 5,
  kEventButtonDown = 6,
  kEventButtonUp = 7,
  kEventWheel = 8,
  kEventQuit = 9,
  kEventPower = 10,
};

// Property ids of GetEventInt / SetEventInt / GetEventPoint / SetEventPoint (several ids share a
// parameter: the framework names them by use).
enum EventProperty : int {
  kPropGain = 0,
  kPropState = 1,
  kPropScanCode = 2,
  kPropKeyCode = 3,
  kPropModifiers = 4,
  kPropCharOrKey = 5,
  kPropMouseX = 6,
  kPropMouseY = 7,
  kPropMousePosition = 8,
  kPropModifiers2 = 9,
  kPropCharacter = 10,
  kPropMotionDelta = 11,
  kPropButton = 12,
  kPropWheel = 13,
  kPropMouseX2 = 14,
  kPropMouseY2 = 15,
  kPropMousePosition2 = 16,
  kPropFrameworkP0 = 17,
  kPropFrameworkP1 = 18,
  kPropFrameworkP2 = 19,
  kPropDirection = 39,
};

struct Event {
  int handled = 0;
  int type = 0;
  EventParam p0 = 0;
  EventParam p1 = 0;
  EventParam p2 = 0;
  EventParam p3 = 0;
  EventParam p4 = 0;
  EventParam p5 = 0;
  std::wstring strings[3];
  EventQueue* source = nullptr;

  Event() = default;
  // block: type, then p0 to p5.
  Event(const EventParam block[7], EventQueue* queue);

  int GetEventType() const { return type; }
  void SetEventType(int kind) { type = kind; }
  // Unknown ids read -1 and ignore writes.
  EventParam GetEventInt(int id) const;
  void SetEventInt(int id, EventParam value);
  // Unknown ids read (0, 0) and ignore writes.
  void GetEventPoint(int id, EventParam& x, EventParam& y) const;
  void SetEventPoint(int id, EventParam x, EventParam y);
  const std::wstring& GetEventString(int index) const;
  void SetEventString(int index, const std::wstring& text);
  bool IsMouseEvent() const;
  EventParam GetEventState() const;
};

}  // namespace zs
