/*
 * Moves a model's hair and face layers by one offset per step. Start saves both positions from the
 * owner's parent body. Apply adds the offset picked by raw progress to each saved position. Both
 * the end of progress and Finish put the saved positions back before the modifier removes and
 * deletes itself. Offsets come from AddOffset or from a parsed text.
 */
#include "widgets/modifiers/FaceMover.h"

#include <algorithm>
#include <cstdio>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/HeadLayers.h"
#include "widgets/modifiers/ListText.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

FaceMover::FaceMover(int32_t duration, const std::wstring& offsetsText) : Modifier(duration, std::wstring()) {
  if (!offsetsText.empty()) ParseOffsets(offsetsText);
}

FaceMover::FaceMover(XmlData* xml) : Modifier(xml) {
  if (xml == nullptr) return;
  std::wstring text;
  xml->GetString(L"offsets", text, std::wstring());
  if (!text.empty()) ParseOffsets(text);
}

bool FaceMover::IsKindOf(int32_t typeId) const { return typeId == kTypeFaceMover || Modifier::IsKindOf(typeId); }

void FaceMover::SetOwner(Item* owner) { Modifier::SetOwner(owner); }

void FaceMover::AddOffset(const zs::Point& offset) { offsets_.push_back(offset); }

// Splits on semicolons. "x,y*n" appends the point n+1 times (nothing when n is negative), and a
// malformed repeat is skipped. Any other piece is read as one point by TextToPoint. Entries stop
// at kMaxListEntries. Example: "0,0*2;1,-2" gives (0,0) three times, then (1,-2).
void FaceMover::ParseOffsets(const std::wstring& text) {
  const std::string list = NarrowListText(text);
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string piece = list.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    if (piece.find('*') != std::string::npos) {
      int x = 0;
      int y = 0;
      int n = 0;
      if (std::sscanf(piece.c_str(), "%d,%d*%d", &x, &y, &n) != 3) continue;
      // i is 64-bit so i <= n ends even when n is the int maximum.
      for (int64_t i = 0; i <= n && offsets_.size() < kMaxListEntries; ++i) AddOffset(zs::Point(x, y));
    } else if (offsets_.size() < kMaxListEntries) {
      AddOffset(TextToPoint(NarrowToWide(piece)));
    }
  }
}

// Only a model body has hair and face layers to move.
HeadLayers* FaceMover::GetBody() const {
  Item* owner = GetOwner();
  return owner ? dynamic_cast<HeadLayers*>(owner->GetParent()) : nullptr;
}

void FaceMover::Start() {
  Modifier::Start();
  if (HeadLayers* body = GetBody()) body->GetHairAndFacePositions(savedHairPosition_, savedFacePosition_);
}

void FaceMover::Apply(double t, double) {
  HeadLayers* body = GetBody();
  if (t >= 1.0) {
    // Restores only when offsets exist, since otherwise Apply moved nothing; Finish below restores
    // again in any case.
    if (body && !offsets_.empty()) body->SetHairAndFacePositions(savedHairPosition_, savedFacePosition_);
    Finish();
    return;
  }
  if (!body || offsets_.empty()) return;
  const int32_t n = static_cast<int32_t>(offsets_.size());
  // Example: 4 offsets at t 0.6 give step 2; the clamp keeps progress below 0 or at the top inside
  // the list.
  const int32_t i = std::clamp(static_cast<int32_t>(t * n), 0, n - 1);
  const zs::Point offset = offsets_[static_cast<size_t>(i)];
  body->SetHairAndFacePositions(savedHairPosition_ + offset, savedFacePosition_ + offset);
}

void FaceMover::Finish() {
  // Restores before Modifier::Finish and the delete, while owner and parent are still reachable.
  if (HeadLayers* body = GetBody()) body->SetHairAndFacePositions(savedHairPosition_, savedFacePosition_);
  Modifier::Finish();
  RemoveAndDeleteModifier(this);
}

}  // namespace zs
