// Optional registry of live items, reported on request; tracking stays off unless Initialize runs.
#pragma once

namespace zs {

class Item;

class ItemLeakDetector {
 public:
  ItemLeakDetector() = default;
  ItemLeakDetector(const ItemLeakDetector&) = default;
  ItemLeakDetector& operator=(const ItemLeakDetector&) = delete;
  virtual ~ItemLeakDetector() = default;

  static void Initialize();
  static bool IsEnabled();
  static void Report();

 protected:
  static void Register(Item* item);
  static void Unregister(Item* item);
};

}  // namespace zs
