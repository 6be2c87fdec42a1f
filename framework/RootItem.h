// The single top of the item tree: updates, draws, deletes queued items, delivers posted events
// and receives the shell's input, synthesising double clicks.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"

namespace zs {

class Display;

class RootItem : public Actor {
 public:
  RootItem();
  ~RootItem() override;

  void Cycle() override;
  std::wstring TranslateText(const std::wstring& text) override;
  bool DispatchEvent(Event& event) override;
  void RefreshEventManager() override;

  virtual bool IsSuspended() const;
  virtual void SetSuspended(bool suspended);
  virtual void SetDoubleClickEnabled(bool enabled);
  virtual void QueueDelete(Item* item);
  virtual void Render(Display* display);
  // Event parameters may carry pointers, so they are pointer-sized.
  virtual bool PostEvent(int32_t type, intptr_t code, intptr_t data1, intptr_t data2,
                         const std::wstring& text0 = std::wstring(), const std::wstring& text1 = std::wstring(),
                         const std::wstring& text2 = std::wstring());
  virtual void ProcessEvents();

  size_t GetPendingEventCount() const { return events_.size(); }

 protected:
  // Replaces a button-up by a double click when it repeats the last one in time and place.
  void SynthesiseDoubleClick(Event& event);

  bool suspended_ = true;
  EventManager eventManager_;
  int32_t doubleClickTime_ = 500;
  std::deque<Event> events_;
  // Weak, so an item deleted some other way before its turn is skipped, not deleted twice.
  std::vector<ItemRef<Item>> deleteQueue_;
  Event lastButtonUp_;
  int32_t lastButtonUpTime_ = 0;
  bool doubleClickEnabled_ = false;
};

// The process-wide root, set by the game's configuration and cleared at shutdown.
RootItem* GetRootItem();
void SetRootItem(RootItem* root);

}  // namespace zs
