// The drag layer: the garment or group of garments the player carries from a rack or a model,
// drawn under the mouse until the next click puts it on a model or back on its rack. It also
// carries the cursor of a pending power-up and the Highlight power-up's score tags. It is offered
// every mouse event first and takes none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/istring.h"
#include "framework/ItemRef.h"
#include "runway/RunwayManagerEvent.h"
#include "runway/racks/RackItem.h"
#include "shell/geometry/Point.h"

namespace zs {
class Actor;
class Button;
class Item;
}  // namespace zs

class RunwayMode;

class MouseDrugger : public RunwayManagerEvent {
 public:
  static constexpr int32_t kDragLayerPriority = 10000;
  // Pointer columns from here on show the right tag.
  static constexpr int kRightTagFromX = 549;

  explicit MouseDrugger(RunwayMode& runway);
  // Frees whatever is carried, a single garment or a closet group alike, so leaving a level
  // mid-carry loses nothing.
  ~MouseDrugger();
  MouseDrugger(const MouseDrugger&) = delete;
  MouseDrugger& operator=(const MouseDrugger&) = delete;

  // Level start.
  void Setup();
  // The layer joins the parent and takes the runway screen's two highlight tags.
  void AttachTo(zs::Item* parent);
  // Sees every event first and takes none: the carried garments follow the pointer.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // In highlight mode, after the rooms and racks had the motion: the tag of the garment hovered
  // now (left of column 549 the left tag, else the right), or the power-up's cursor.
  void ShowHighlightTags(int32_t kind, zs::Point point);

  // Picks up a rack's garment (single) or the whole closet style of a closet rack.
  void StartDrag(int rack, int slot, zs::Point offset, zs::Point point, bool single);
  // With returnToRack the carried garments go back to their slots; without, a dressing room is
  // taking them (it empties the carried item or group itself).
  void EndDrag(bool returnToRack);
  // Puts back whatever is carried.
  void CancelDrag();
  bool IsDragging() const { return !carriedItem_.empty || !carriedGroup_.empty(); }
  // The gender of what is carried (ask only while dragging).
  istring GetCarriedGender() const;

  void SetHighlightMode(bool on);
  bool IsHighlightMode() const { return highlightMode_; }
  // A hovered garment's scores for the tags; the empty name means nothing is hovered.
  void ShowItemScores(const std::wstring& name);
  // The image shown under the pointer; the empty name hides it.
  void SetCursorImage(const std::wstring& name);

  // The carried garment and group, for the dressing room that dresses its model with them.
  RackItem& GetCarriedItem() { return carriedItem_; }
  std::vector<RackItem>& GetCarriedGroup() { return carriedGroup_; }
  zs::Item* GetDragLayer() const { return dragLayer_.get(); }
  zs::Actor* GetGroupFrame() const { return groupFrame_.get(); }
  zs::Button* GetCursorButton() const { return cursorButton_.get(); }
  zs::Point GetGrabOffset() const { return grabOffset_; }
  void SetGrabOffset(zs::Point offset) { grabOffset_ = offset; }

 private:
  void PlayUseSound(const wchar_t* id);
  // The garment hints of level "1 2", one after every third garment put on a model.
  void CountUsedGarment();
  // Lets go of the screen's tags before the layer goes.
  void ReleaseTags();

  RunwayMode& runway_;  // the owner
  std::unique_ptr<zs::Item> dragLayer_;
  RackItem carriedItem_;
  std::vector<RackItem> carriedGroup_;
  std::unique_ptr<zs::Actor> groupFrame_;
  std::unique_ptr<zs::Button> cursorButton_;
  bool highlightMode_ = false;
  bool tagPending_ = false;
  zs::ItemRef<zs::Item> leftTag_;
  zs::ItemRef<zs::Item> rightTag_;
  zs::ItemRef<zs::Item> leftHighScore_;
  zs::ItemRef<zs::Item> leftLowScore_;
  zs::ItemRef<zs::Item> rightHighScore_;
  zs::ItemRef<zs::Item> rightLowScore_;
  zs::Point grabOffset_;
};
