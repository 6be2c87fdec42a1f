// A modal frame: opened over a parent it darkens the screen behind it, pauses every other clock
// and takes the input nobody above it took; nested opens keep it open until the last close.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/clocks/Clock.h"
#include "widgets/screen/FullScreenFader.h"

namespace zs {

class ModalItem : public Clock {
 public:
  ModalItem();
  ~ModalItem() override;

  bool IsKindOf(int32_t typeId) const override;
  // The end of the darkening's fade-out detaches the frame.
  void Cue(Base* sender, int32_t kind, intptr_t data) override;

  virtual void Open(Item* parent, int32_t priority);
  virtual void Close();
  // Remembers whether the other clocks were really paused: a frame whose override pauses
  // nothing must not resume, on closing or deletion, clocks someone else paused.
  void PauseOthers(bool pause) override;

  FullScreenFader& GetFader() { return fader_; }
  size_t GetOpenCount() const { return priorities_.size(); }

 private:
  FullScreenFader fader_;
  std::vector<int32_t> priorities_;
  bool othersPaused_ = false;
};

}  // namespace zs
