/*
 * Keeps a process-wide list of live items behind an on/off switch. Initialize turns tracking on;
 * after that, Register and Unregister add and remove item pointers under a mutex, and Report logs
 * each item still listed with its name, creation id and ToString text. While the switch is off,
 * Register and Unregister return at once, so items made before Initialize are never listed and
 * unregistering them does nothing. Report then only logs how to turn tracking on. The registry is
 * a function-local static, so it is built on first use whatever the static construction order.
 */
#include "framework/ItemLeakDetector.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "framework/Item.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

// Shared by every item through GetRegistry.
struct Registry {
  // Items are built on loader threads too, so the switch is atomic and the list is locked.
  std::atomic<bool> enabled{false};
  std::mutex lock;
  std::vector<Item*> items;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void ItemLeakDetector::Initialize() { GetRegistry().enabled = true; }

bool ItemLeakDetector::IsEnabled() { return GetRegistry().enabled; }

void ItemLeakDetector::Register(Item* item) {
  Registry& r = GetRegistry();
  if (!r.enabled) return;
  std::lock_guard<std::mutex> guard(r.lock);
  r.items.push_back(item);
}

void ItemLeakDetector::Unregister(Item* item) {
  Registry& r = GetRegistry();
  if (!r.enabled) return;
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = std::find(r.items.begin(), r.items.end(), item);
  // Only the first match is erased, so an item registered twice stays listed until it is
  // unregistered twice.
  if (it != r.items.end()) r.items.erase(it);
}

void ItemLeakDetector::Report() {
  Registry& r = GetRegistry();
  if (!r.enabled) {
    DebugStream() << L"leaked items: you didn't call ItemLeakDetector::Initialize, call it if you want turn it on. "
                     L"sample:";
    DebugStream() << L"    ItemLeakDetector::Initialize();  // first thing in the program entry";
    return;
  }
  std::lock_guard<std::mutex> guard(r.lock);
  DebugStream() << L"leaked items: " << r.items.size();
  // Runs under the lock, so items registering on other threads wait until the report is done.
  for (size_t i = 0; i < r.items.size(); ++i) {
    const Item* item = r.items[i];
    DebugStream() << i << L") name: '" << item->GetName() << L"' id: " << item->GetCreationID() << L"\n"
                  << item->ToString();
  }
  if (!r.items.empty()) {
    DebugStream() << L"--------- if you want kill and find leak place -> goto Base::GenCreationID() and uncomment "
                     L"assert line with your id ";
  }
}

}  // namespace zs
