/*
 * Holds one input or framework event and maps property ids onto its six parameters. The
 * constructor fills the type and parameters from a seven-value block. The int and point accessors
 * resolve an id to a parameter: ids 6, 7, 14 and 15 and the positions pick a slot by event type,
 * id 5 and the motion delta have fixed slots, and the rest go through ParamOf. Texts are read and
 * written by index 0 to 2.
 */
#include "shell/Event.h"

namespace zs {

namespace {

// A static empty text, so an out-of-range GetEventString can still return a reference.
const std::wstring kNoString;

// The parameter a property names, or null for position properties and unknown ids.
EventParam* ParamOf(Event& e, int id) {
  // Several ids share a slot: ids 0, 13, 17 and 39 all read and write p0.
  switch (id) {
    case 0: case 13: case 17: case 39: return &e.p0;
    case 1: case 12: case 18: return &e.p1;
    case 2: case 19: return &e.p2;
    case 3: return &e.p3;
    case 4: case 9: return &e.p4;
    case 10: return &e.p5;
    default: return nullptr;
  }
}

// Mouse x and y live in different parameters for motion and for buttons.
EventParam* MouseXOf(Event& e) {
  // Motion keeps x in p2 and y in p3, button events in p3 and p4; other kinds have no mouse slot.
  return e.type == kEventMouseMotion ? &e.p2
         : (e.type == kEventButtonDown || e.type == kEventButtonUp) ? &e.p3
                                                                     : nullptr;
}

EventParam* MouseYOf(Event& e) {
  return e.type == kEventMouseMotion ? &e.p3
         : (e.type == kEventButtonDown || e.type == kEventButtonUp) ? &e.p4
                                                                     : nullptr;
}

bool IsX(int id) { return id == 6 || id == 14; }
bool IsY(int id) { return id == 7 || id == 15; }
bool IsPosition(int id) { return id == 8 || id == 16; }

}  // namespace

// block[0] becomes the type; the source queue pointer is kept as given.
Event::Event(const EventParam block[7], EventQueue* queue)
    : type(static_cast<int>(block[0])),
      p0(block[1]),
      p1(block[2]),
      p2(block[3]),
      p3(block[4]),
      p4(block[5]),
      p5(block[6]),
      source(queue) {}

EventParam Event::GetEventInt(int id) const {
  // The helpers take a non-const event; this method only reads through them.
  auto& self = const_cast<Event&>(*this);
  if (id == kPropCharOrKey) {
    // Reads p5 when it is non-zero, otherwise p3: a key event with p5 0 returns its key code.
    return p5 != 0 ? p5 : p3;
  }
  if (IsX(id) || IsY(id)) {
    EventParam* p = IsX(id) ? MouseXOf(self) : MouseYOf(self);
    // Mouse x or y of an event without a mouse slot reads 0, not -1.
    return p ? *p : 0;
  }
  EventParam* p = ParamOf(self, id);
  return p ? *p : -1;
}

void Event::SetEventInt(int id, EventParam value) {
  EventParam* p = nullptr;
  if (id == kPropCharOrKey) {
    // Writes to id 5 always go to p5, never to p3.
    p = &p5;
  } else if (IsX(id)) {
    p = MouseXOf(*this);
  } else if (IsY(id)) {
    p = MouseYOf(*this);
  } else {
    p = ParamOf(*this, id);
  }
  if (p != nullptr) {
    *p = value;
  }
}

void Event::GetEventPoint(int id, EventParam& x, EventParam& y) const {
  auto& self = const_cast<Event&>(*this);
  x = 0;
  y = 0;
  if (IsPosition(id) && MouseXOf(self) != nullptr) {
    x = *MouseXOf(self);
    y = *MouseYOf(self);
  } else if (id == kPropMotionDelta) {
    // The motion delta uses p4 and p5 whatever the event type.
    x = p4;
    y = p5;
  }
}

void Event::SetEventPoint(int id, EventParam x, EventParam y) {
  if (IsPosition(id) && MouseXOf(*this) != nullptr) {
    *MouseXOf(*this) = x;
    *MouseYOf(*this) = y;
  } else if (id == kPropMotionDelta) {
    p4 = x;
    p5 = y;
  }
}

const std::wstring& Event::GetEventString(int index) const {
  return index >= 0 && index < 3 ? strings[index] : kNoString;
}

void Event::SetEventString(int index, const std::wstring& text) {
  if (index >= 0 && index < 3) {
    strings[index] = text;
  }
}

bool Event::IsMouseEvent() const {
  return type == kEventMouseMotion || type == kEventButtonDown || type == kEventButtonUp;
}

EventParam Event::GetEventState() const {
  // Kinds 1 to 5 keep their state in p1, button events in p2; every other kind reads 0.
  if (type >= kEventActivation && type <= kEventMouseMotion) {
    return p1;
  }
  if (type == kEventButtonDown || type == kEventButtonUp) {
    return p2;
  }
  return 0;
}

}  // namespace zs
