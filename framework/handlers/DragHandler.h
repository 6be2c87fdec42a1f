// Lets the user drag its owner: a press on the owner and the first motion start a cursor-following move.
#pragma once

#include "framework/ItemRef.h"
#include "framework/handlers/ButtonHandler.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class MoveWithCursor;

class DragHandler : public ButtonHandler {
 public:
  DragHandler();
  ~DragHandler() override;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void OnClick(int32_t button) override;
  void OnMouseDown(Event& event) override;
  void OnMouseUp(Event& event) override;
  void OnMouseMove(Event& event) override;

  virtual zs::Rect GetConfines() const;
  virtual bool GetConfineToScreen() const;
  virtual int32_t GetSnapTo() const;
  virtual void SetConfines(const zs::Rect& confines);
  virtual void SetConfineToScreen(bool confine);
  virtual void SetSnapTo(int32_t snapTo);
  virtual void SetDragThreshold(int32_t threshold);
  virtual void EndDrag(Event& event);
  virtual void BeginDrag(Event& event);

  bool IsDragging() const { return mover_.Get() != nullptr; }
  MoveWithCursor* GetMover() const { return mover_.Get(); }

 private:
  void PostDragEvent(int32_t kind);

  int32_t dragThreshold_ = 5;
  zs::Rect confines_;
  bool confineToScreen_ = false;
  zs::Point pressPoint_;
  ItemRef<MoveWithCursor> mover_;  // owned by the owner item, which may delete it any time
  int32_t snapTo_ = 1;
};

}  // namespace zs
