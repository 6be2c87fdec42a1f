// Keeps its owner under the pointer, inside a confining rectangle; runs until it is removed.
#pragma once

#include "framework/modifiers/Mover.h"
#include "shell/geometry/Rect.h"

namespace zs {

class MoveWithCursor : public Mover {
 public:
  MoveWithCursor();
  explicit MoveWithCursor(const zs::Rect& confines);
  // Also "useOffset" (default yes) and "confines" (default the logical screen).
  explicit MoveWithCursor(XmlData* xml);
  MoveWithCursor(const MoveWithCursor& other);
  ~MoveWithCursor() override;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Start() override;
  void Apply(double t, double shiftedT) override;

  virtual zs::Rect GetConfines() const;
  virtual void SetConfines(const zs::Rect& confines);
  virtual void SetOffset(const zs::Point& offset);
  virtual void SetUseOffset(int32_t useOffset);

 private:
  zs::Point CursorInParent() const;

  zs::Rect confines_;
  zs::Point offset_;
  int32_t useOffset_ = 1;
};

}  // namespace zs
