// Events, their property ids and the queue's posting operations.
#include <gtest/gtest.h>

#include "shell/Event.h"
#include "shell/EventQueue.h"
#include "shell/KeyCode.h"

namespace zs {
namespace {

// Pops the queue oldest first into a vector, copying each event before RemoveOldest discards it,
// so tests can index events in posting order; an empty queue gives an empty vector.
std::vector<Event> Drain(EventQueue& queue) {
  std::vector<Event> events;
  while (!queue.IsEmpty()) {
    events.push_back(queue.Oldest());
    queue.RemoveOldest();
  }
  return events;
}

TEST(EventProperties, ReadThroughTheIdTable) {
  // Each array holds the kind followed by p0 to p5, so motion has p0=10 through p5=15, as the key
  // write test below confirms with p2=30 and p3=97.
  const EventParam motion[7] = {kEventMouseMotion, 10, 11, 12, 13, 14, 15};
  const EventParam button[7] = {kEventButtonDown, 20, 21, 22, 23, 24, 25};
  // This key event has 273 in p3 and 0 in p5, which makes id 5 read p3 below.
  const EventParam key[7] = {kEventKeyDown, 0, 1, 30, 273, 0, 0};
  Event m(motion, nullptr), b(button, nullptr), k(key, nullptr);
  // Ids resolve by the event's kind: for motion, ids 0, 13, 17 and 39 all read p0, while id 6
  // reads p2 on motion but p3 on a button; ids 42 and 8 read -1 on a key event.
  struct Case {
    const Event* event;
    int id;
    EventParam expected;
  } cases[] = {
      {&m, 0, 10},  {&m, 13, 10}, {&m, 17, 10}, {&m, 39, 10}, {&m, 1, 11},  {&m, 12, 11}, {&m, 18, 11},
      {&m, 2, 12},  {&m, 19, 12}, {&m, 3, 13},  {&m, 4, 14},  {&m, 9, 14},  {&m, 10, 15}, {&m, 5, 15},
      {&m, 6, 12},  {&m, 14, 12}, {&m, 7, 13},  {&m, 15, 13}, {&b, 6, 23},  {&b, 7, 24},  {&k, 6, 0},
      {&k, 7, 0},   {&k, 42, -1}, {&k, 8, -1},  {&k, 5, 273},  // no character: the key code
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.event->GetEventInt(c.id), c.expected) << "kind " << c.event->type << " id " << c.id;
  }
  EventParam x = -1, y = -1;
  // A point id fills both outputs from adjacent parameters: on motion, id 8 gives p2 and p3 (12,
  // 13) and id 11 gives p4 and p5 (14, 15).
  m.GetEventPoint(8, x, y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 13);
  b.GetEventPoint(16, x, y);
  EXPECT_EQ(x, 23);
  m.GetEventPoint(11, x, y);
  EXPECT_EQ(x, 14);
  EXPECT_EQ(y, 15);
  // A key event sets both outputs to 0 rather than leaving them at their earlier 14 and 15.
  k.GetEventPoint(8, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The state is p1 on motion (11) but p2 on a button press (22).
  EXPECT_EQ(m.GetEventState(), 11);
  EXPECT_EQ(b.GetEventState(), 22);
}

TEST(EventProperties, WritesFollowTheKindAndIgnoreUnknownIds) {
  const EventParam key[7] = {kEventKeyDown, 0, 1, 30, 97, 1, 65};
  Event k(key, nullptr);
  k.SetEventInt(6, 99);  // a key event has no mouse x
  k.SetEventInt(42, 99);
  k.SetEventInt(5, 66);
  EXPECT_EQ(k.p5, 66);
  // Neither ignored write reached p2 or p3; only id 5 changed p5, from 65 to 66.
  EXPECT_EQ(k.p2, 30);
  EXPECT_EQ(k.p3, 97);
  // Parameters hold pointers whole.
  int object = 0;
  // EventParam is wide enough that a pointer comes back unchanged through id 17.
  k.SetEventInt(17, reinterpret_cast<EventParam>(&object));
  EXPECT_EQ(reinterpret_cast<int*>(k.GetEventInt(17)), &object);
}

TEST(EventQueueTest, FirstMotionAfterEnteringGainsMouseFocusFirst) {
  EventQueue queue;
  queue.PostMotion(10, 20);
  queue.PostMotion(15, 18);
  queue.PostMouseLeave();
  queue.PostMotion(16, 18);
  auto events = Drain(queue);
  // Four posts give six events: an activation with p0 and p1 set comes before the first motion,
  // the leave posts one with p0=0, and the motion after it is again preceded by an activation.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].type, kEventActivation);
  EXPECT_EQ(events[0].p0, 1);
  EXPECT_EQ(events[0].p1, 1);
  EXPECT_EQ(events[1].type, kEventMouseMotion);
  // p4 is 15-10=5 and p5 is 18-20=-2.
  EXPECT_EQ(events[2].p4, 5);  // delta to the previous position
  EXPECT_EQ(events[2].p5, -2);
  EXPECT_EQ(events[3].type, kEventActivation);
  EXPECT_EQ(events[3].p0, 0);
  EXPECT_EQ(events[4].type, kEventActivation);
  EXPECT_EQ(events[5].type, kEventMouseMotion);
  // Posted events carry the queue as their source.
  EXPECT_EQ(events[5].source, &queue);
}

TEST(EventQueueTest, ButtonsAndTheMotionAfterAButtonUp) {
  EventQueue queue;
  queue.PostButtonDown(3, 40, 50);
  // IsButtonDown tracks each button number separately: 3 is down after its press, 1 never was, and
  // the release clears 3.
  EXPECT_TRUE(queue.IsButtonDown(3));
  EXPECT_FALSE(queue.IsButtonDown(1));
  queue.PostButtonUp(3, 41, 51);
  EXPECT_FALSE(queue.IsButtonDown(3));
  auto events = Drain(queue);
  queue.PostMotionAtButtonUp(events[0]);  // not a button up: nothing
  // From the button up at (41, 51), a motion is posted at that spot with p1=0 and p4=0; the next
  // post repeats the last position, which the release also set.
  queue.PostMotionAtButtonUp(events[1]);
  queue.PostMotionAtLastPosition();
  auto motions = Drain(queue);
  ASSERT_EQ(motions.size(), 2u);
  EXPECT_EQ(motions[0].type, kEventMouseMotion);
  EXPECT_EQ(motions[0].p1, 0);
  EXPECT_EQ(motions[0].p2, 41);
  EXPECT_EQ(motions[0].p3, 51);
  EXPECT_EQ(motions[0].p4, 0);
  EXPECT_EQ(motions[1].p2, 41);
  int x = 0, y = 0;
  queue.GetLastPosition(x, y);
  EXPECT_EQ(x, 41);
  EXPECT_EQ(y, 51);
}

TEST(EventQueueTest, ModifierBitsOfShiftAndCapsLock) {
  EventQueue queue;
  // Modifier bits are shared state outside the queue, so the test compares against whatever was
  // set before rather than against zero.
  int before = GetModifierBits();
  queue.PostKeyDown(kKeyLeftShift, 0x2A, 1);
  queue.PostKeyUp(kKeyLeftShift, 0x2A, 1);
  queue.PostKeyDown(kKeyCapsLock, 0x3A, 1);
  queue.PostKeyUp(kKeyCapsLock, 0x3A, 1);
  queue.PostKeyDown(kKeyCapsLock, 0x3A, 1);
  auto events = Drain(queue);
  EXPECT_EQ(events[0].p4, before | kModLeftShift);
  EXPECT_EQ(events[1].p4, before & ~kModLeftShift);
  // Caps lock flips its bit on each press: the first press flips it relative to before, and the
  // second flips it back.
  EXPECT_EQ(events[2].p4 & kModCapsLock, (before & kModCapsLock) ^ kModCapsLock);
  // The caps lock release is expected to carry a p4 of 0, whatever the other bits were.
  EXPECT_EQ(events[3].p4, 0);
  EXPECT_EQ(events[4].p4 & kModCapsLock, before & kModCapsLock);
  // Shift was released and caps lock pressed twice, so the shared bits end as they began.
  EXPECT_EQ(GetModifierBits(), before);
}

// Virtual keys map to key codes through a table in which several inputs share an output, as 161,
// 16 and 160 all give 304, and unmapped keys such as 96, 186 and 255 give 0.
TEST(KeyCodes, VirtualKeyTable) {
  struct Case {
    int virtualKey;
    int keyCode;
  } cases[] = {
      {8, 8},     {9, 9},     {13, 13},   {19, 19},   {27, 27},   {32, 32},   {48, 48},   {57, 57},
      {65, 97},   {90, 122},  {46, 127},  {187, 61},  {188, 44},  {189, 45},  {190, 46},  {191, 47},
      {220, 92},  {226, 60},  {192, 323}, {110, 266}, {111, 267}, {106, 268}, {109, 269}, {107, 270},
      {38, 273},  {40, 274},  {39, 275},  {37, 276},  {45, 277},  {36, 278},  {35, 279},  {33, 280},
      {34, 281},  {112, 282}, {126, 296}, {144, 300}, {20, 301},  {145, 302}, {161, 303}, {160, 304},
      {16, 304},  {163, 305}, {162, 306}, {17, 306},  {165, 307}, {164, 308}, {18, 308},  {92, 309},
      {91, 310},  {44, 316},  {93, 319},  {96, 0},    {105, 0},   {186, 0},   {219, 0},   {221, 0},
      {222, 0},   {0, 0},     {255, 0},
  };
  for (const Case& c : cases) {
    // Each mismatch prints the virtual key that failed.
    EXPECT_EQ(KeyCodeFromVirtualKey(c.virtualKey), c.keyCode) << c.virtualKey;
  }
}

}  // namespace
}  // namespace zs
