// Loads the whole catalogue (RegisterCatalogFactories) beside the main thread, which animates
// the loading bar from the step count and uses the catalogue once IsDone says so.
#pragma once

#include <atomic>
#include <functional>
#include <utility>

#include "shell/system/Thread.h"

class CatalogLoaderThread : public zs::Thread {
 public:
  // afterLoad runs on the loader too, once the catalogue is loaded (images the screen will show
  // are decoded there rather than in a frame of the main thread).
  explicit CatalogLoaderThread(std::function<void()> afterLoad = nullptr) : afterLoad_(std::move(afterLoad)) {}
  int Run() override;

  // From the load's step counter, on this thread.
  void AdvanceLoadingStep() { steps_.fetch_add(1, std::memory_order_relaxed); }
  int GetSteps() const { return steps_.load(std::memory_order_relaxed); }
  // Once true, everything the load wrote is visible to the caller.
  bool IsDone() const { return done_.load(std::memory_order_acquire); }

 private:
  std::function<void()> afterLoad_;
  std::atomic<int> steps_{0};
  std::atomic<bool> done_{false};
};
