// Shakes a model's hair and face layers together by a list of offsets, one per step, while the
// body plays an animation; it is attached to a layer whose parent is the model body.
#pragma once

#include <vector>

#include "framework/modifiers/Modifier.h"
#include "shell/geometry/Point.h"

namespace zs {

class XmlData;

class HeadLayers;

class FaceMover : public Modifier {
 public:
  FaceMover() = default;
  FaceMover(int32_t duration, const std::wstring& offsetsText);
  // Also "offsets".
  explicit FaceMover(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  void SetOwner(Item* owner) override;
  // Remembers where hair and face stand.
  void Start() override;
  // Steps on the raw progress: the curve plays no part.
  void Apply(double t, double shiftedT) override;
  // Puts hair and face back, then ends itself.
  void Finish() override;

  void AddOffset(const zs::Point& offset);
  // Appends the offsets of a text such as "0,0*2;1,-2".
  void ParseOffsets(const std::wstring& text);
  const std::vector<zs::Point>& GetOffsets() const { return offsets_; }

 private:
  HeadLayers* GetBody() const;

  std::vector<zs::Point> offsets_;
  zs::Point savedHairPosition_;
  zs::Point savedFacePosition_;
};

}  // namespace zs
