/*
 * Drives an actor's cel through a frame list parsed from text or, when the list is empty, through
 * every cel of the actor's animation. Apply turns the curved progress into a step index e = count
 * × shiftedT. Depending on cycleType_, it plays forward (1), backward (2), forward then back (3)
 * or makes a random pick per period (4). When a period ends, NextLoop restarts through Start while
 * loops remain. Otherwise the end frame is shown and Finish removes and deletes the modifier.
 */
#include "widgets/modifiers/Cycler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/XmlData.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/ListText.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

Cycler::Cycler() { SetName(L"Cycler"); }

Cycler::Cycler(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, int32_t loops,
               const std::wstring& frameListText)
    : Modifier(duration, cueTarget), cycleType_(cycleType), loops_(loops) {
  SetName(L"Cycler");
  if (!frameListText.empty()) ParseFrames(frameListText);
}

Cycler::Cycler(XmlData* xml) : Modifier(xml) {
  if (xml == nullptr) return;
  xml->GetInt(L"loops", loops_, 1);
  xml->GetInt(L"cycleType", cycleType_, 1);
  std::wstring text;
  xml->GetString(L"frames", text, std::wstring());
  if (!text.empty()) ParseFrames(text);
  // The element's name attribute replaces the name from the base, with "Cycler" when absent.
  xml->GetString(L"name", text, L"Cycler");
  SetName(text);
}

bool Cycler::IsKindOf(int32_t typeId) const { return typeId == kTypeCycler || Modifier::IsKindOf(typeId); }

bool Cycler::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"loops") {
    SetLoops(TextToInt(value));
  } else if (name == L"type") {
    SetCycleType(TextToInt(value));
  } else {
    return Modifier::SetProperty(name, value);
  }
  return true;
}

Cycler* Cycler::Clone() const { return new Cycler(*this); }

// Splits on commas. "a:b" appends every value from a to b inclusive in either direction, and "a*b"
// appends a b+1 times (once when b is 0 or less). A lone number appends itself, other pieces are
// skipped, and each form stops at kMaxListEntries. Example: "0:3,5*2,7" gives 0 1 2 3 5 5 5 7.
void Cycler::ParseFrames(const std::wstring& text) {
  const std::string list = NarrowListText(text);
  size_t start = 0;
  // The <= lets the piece after the last comma be read; start then passes the end by one, which
  // stops the loop.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const std::string piece = list.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    int a = 0;
    int b = 0;
    if (std::sscanf(piece.c_str(), "%d:%d", &a, &b) == 2) {
      const int step = a <= b ? 1 : -1;
      // v is 64-bit so stepping past an int-limit b cannot overflow; the break on v == b ends the
      // range and the size test caps it.
      for (int64_t v = a; frames_.size() < kMaxListEntries; v += step) {
        frames_.push_back(static_cast<int32_t>(v));
        if (v == b) break;
      }
    } else if (std::sscanf(piece.c_str(), "%d*%d", &a, &b) == 2) {
      // b+1 is computed in 64 bits so an int-maximum b does not overflow.
      const int64_t times = b > 0 ? static_cast<int64_t>(b) + 1 : 1;
      for (int64_t i = 0; i < times && frames_.size() < kMaxListEntries; ++i) frames_.push_back(a);
    } else if (std::sscanf(piece.c_str(), "%d", &a) == 1 && frames_.size() < kMaxListEntries) {
      frames_.push_back(a);
    }
  }
}

Actor* Cycler::GetOwnerActor() const { return dynamic_cast<Actor*>(GetOwner()); }

void Cycler::Start() {
  Modifier::Start();
  phase_ = 1;
}

// Example: loops_ 3 gives three periods, since the first two calls return true and the third
// false.
bool Cycler::NextLoop() {
  if (--loops_ > 0) {
    Start();
    return true;
  }
  return false;
}

// The index is kept inside the list (a curve may take the progress below 0).
void Cycler::ShowFrame(Actor* actor, int32_t count, int32_t index) {
  if (count <= 0) return;
  index = std::clamp(index, 0, count - 1);
  // Without a frame list the index is the cel itself; otherwise it selects an entry of frames_.
  actor->SetCel(frames_.empty() ? index : frames_[static_cast<size_t>(index)]);
}

// lastFrame is where the finished cycle rests: n-1 for forward, 0 for backward and
// forward-then-back.
void Cycler::EndPeriod(Actor* actor, int32_t count, int32_t lastFrame) {
  if (NextLoop()) return;
  ShowFrame(actor, count, lastFrame);
  Finish();
}

void Cycler::Apply(double t, double shiftedT) {
  Actor* actor = GetOwnerActor();
  // A type outside 1..4, a non-actor owner or an actor without animation leaves this frame
  // untouched.
  if (cycleType_ < 1 || cycleType_ > 4 || !actor || !actor->GetAnim()) return;
  // A count of 0 sends types 1 to 3 straight to EndPeriod, and ShowFrame then shows nothing.
  const int32_t n = frames_.empty() ? actor->GetAnim()->GetCelCount() : static_cast<int32_t>(frames_.size());
  const double scaled = n * shiftedT;
  // A curve may give any value; the step index stays a defined integer.
  const int32_t e = std::isfinite(scaled) ? static_cast<int32_t>(std::clamp(scaled, -1e9, 1e9)) : 0;
  switch (cycleType_) {
    case 1:
      if (e < n) {
        ShowFrame(actor, n, e);
      } else {
        EndPeriod(actor, n, n - 1);
      }
      break;
    case 2:
      if (e < n) {
        // Backward: e 0 shows index n-1; with n 4 and shiftedT 0.5, e 2 shows index 1.
        ShowFrame(actor, n, n - e - 1);
      } else {
        EndPeriod(actor, n, 0);
      }
      break;
    case 3:
      if (e < n) {
        ShowFrame(actor, n, e);
      } else if (e < 2 * n) {
        // On the way back, with n 4, e 5 shows index 2.
        ShowFrame(actor, n, 2 * n - e - 1);
      } else {
        EndPeriod(actor, n, 0);
      }
      break;
    default:
      // The random type acts only once a period ends on raw progress t.
      if (t < 1.0) break;
      // One frame has nothing to choose from: it is the pick.
      if (n == 1) {
        lastRandomFrame_ = 0;
      } else if (n > 1) {
        // Draws until the pick differs from the previous one, so a cel never repeats twice in a
        // row; the first draw compares against -1 and always takes.
        int32_t r = lastRandomFrame_;
        while (r == lastRandomFrame_) r = crt_rand() % n;
        lastRandomFrame_ = r;
      }
      // lastRandomFrame_ is still -1 only when n is 0, and then no frame is shown.
      if (lastRandomFrame_ >= 0) ShowFrame(actor, n, lastRandomFrame_);
      // Unlike EndPeriod, the pick is shown before the loop count decides, so every period ends on
      // a fresh frame.
      if (!NextLoop()) Finish();
      break;
  }
}

void Cycler::Finish() {
  Modifier::Finish();
  RemoveAndDeleteModifier(this);
}

int32_t Cycler::GetLoops() const { return loops_; }
int32_t Cycler::GetCycleType() const { return cycleType_; }
void Cycler::SetLoops(int32_t loops) { loops_ = loops; }
void Cycler::SetCycleType(int32_t cycleType) { cycleType_ = cycleType; }

}  // namespace zs
