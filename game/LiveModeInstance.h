// The pointer a game mode class keeps to its live instance, behind the class's getter. Each new
// instance takes it over; an instance clears it on deletion only while it still points at that
// instance, so an old instance that is still closing never blanks the getter of a newer one.
#pragma once

template <typename T>
class LiveModeInstance {
 public:
  // The newest instance still alive, or null.
  static T* GetLive() { return live_; }

  LiveModeInstance(const LiveModeInstance&) = delete;
  LiveModeInstance& operator=(const LiveModeInstance&) = delete;

 protected:
  explicit LiveModeInstance(T* self) : self_(self) { live_ = self; }
  ~LiveModeInstance() {
    if (live_ == self_) live_ = nullptr;
  }

 private:
  inline static T* live_ = nullptr;
  T* self_;
};
