#include "widgets/screen/ModalItem.h"

#include "framework/ItemTree.h"
#include "framework/TypeIds.h"
#include "shell/system/DebugStream.h"

namespace zs {

ModalItem::ModalItem() {
  SetName(MakeUniqueName(L"ModalItem"));
  SetModal(true);
}

ModalItem::~ModalItem() {
  // The darkening is a member: it must leave the child list before the item tears it down.
  RemoveChild(&fader_);
  // Called by name: a subclass's override is gone by now, only a real pause is undone.
  if (othersPaused_) ModalItem::PauseOthers(false);
}

bool ModalItem::IsKindOf(int32_t typeId) const { return typeId == kTypeModalItem || Item::IsKindOf(typeId); }

void ModalItem::Open(Item* parent, int32_t priority) {
  if (!parent) {
    DebugStream() << L"ModalItem::Open without a parent: " << GetName();
    return;
  }
  priorities_.push_back(priority);
  SetPriority(priority);
  if (priorities_.size() != 1) return;
  parent->AddChild(this);
  AddChild(&fader_);
  fader_.SetName(L"ModalItem::_fader");
  fader_.SetAlpha(0);
  fader_.SetEndAlpha(128);
  fader_.SetPriority(-1);
  fader_.Fade(GetName());
  // Reopened while the last close was still fading out: the others are paused already.
  if (!othersPaused_) PauseOthers(true);
}

void ModalItem::PauseOthers(bool pause) {
  Clock::PauseOthers(pause);
  othersPaused_ = pause;
}

void ModalItem::Close() {
  // A close without an open would resume clocks someone else paused.
  if (priorities_.empty()) {
    DebugStream() << L"ModalItem::Close of a frame that is not open: " << GetName();
    return;
  }
  priorities_.pop_back();
  if (!priorities_.empty()) return;
  fader_.SetAlpha(128);
  fader_.SetEndAlpha(0);
  fader_.Fade(GetName());
}

void ModalItem::Cue(Base* sender, int32_t kind, intptr_t data) {
  (void)kind;
  (void)data;
  if (sender != &fader_ || fader_.GetAlpha() != 0 || !priorities_.empty()) return;
  if (othersPaused_) PauseOthers(false);
  RemoveChild(&fader_);
  if (Item* parent = GetParent()) parent->RemoveChild(this);
}

}  // namespace zs
