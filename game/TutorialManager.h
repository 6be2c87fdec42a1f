// The tutorial popups of a mode that teaches: a queue of popups shown one at a time, each closed
// by the next mouse click. Each tutorial id shows at most once per player: the current player's
// profile keeps one flag per id.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/ItemRef.h"

class Tutorial;

class TutorialManager : public zs::Actor {
 public:
  TutorialManager();
  ~TutorialManager() override;
  TutorialManager(const TutorialManager&) = delete;

  // Queues the tutorial of an id (0 to 30) when the current player has not seen it yet, and
  // marks it seen.
  virtual void Trigger(int id, const zs::Point& anchor, bool withArrow, bool vertical, bool deferred);
  virtual void Enqueue(const std::wstring& text, const zs::Point& anchor, bool withArrow, bool vertical,
                       bool deferred);
  // Closes the popup on screen and shows the next waiting one; true when one was shown.
  virtual bool ShowNext();
  virtual int QueueCount() const { return static_cast<int>(queue_.size()); }
  virtual bool IsShowing() const;

  bool HandleEvent(zs::Event& event) override;

  Tutorial* GetCurrent() const { return current_.Get(); }

 private:
  bool started_ = false;
  int popupCounter_ = 0;
  std::deque<Tutorial*> queue_;
  zs::ItemRef<Tutorial> current_;
  bool swallowClicks_ = true;
  // Every popup shown: those still sliding out when the manager goes are deleted with it.
  std::vector<zs::ItemRef<Tutorial>> shown_;
};
