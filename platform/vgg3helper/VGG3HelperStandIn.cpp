// A stand-in for the outside designer helper library, built for tests: it records what the game
// hands it and, through its test-only exports, calls the link's callbacks as the real library
// would from its own user interface.
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/vgg3helper/VGG3HelperDLL.h"

// Exports with C names and default visibility, so they can be looked up by their plain names.
#define VGG3_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Guards gJournal, gLink and gBridges.
std::mutex gLock;
std::vector<std::string> gJournal;
// Backs the text that VGG3StandIn_Journal returns; the pointer stays valid only until the next
// call rebuilds the text.
std::string gJournalText;
// Set only by SetLink; the link passed to OpenBridge is journaled but not stored.
IVGG3CommunicationLink* gLink = nullptr;

// Null arguments appear as "(null)" in the journal.
std::string Text(const char* text) { return text ? std::string(text) : std::string("(null)"); }

void Note(const std::string& line) {
  std::lock_guard<std::mutex> lock(gLock);
  gJournal.push_back(line);
}

class StandInBridge final : public HelperBridge {
 public:
  void Reserved1() override { Note("Reserved1"); }
  void Reserved2() override { Note("Reserved2"); }
  void SetLink(IVGG3CommunicationLink* link) override {
    // Note takes the lock itself, so it runs before the guard below; taking the non-recursive
    // mutex twice would deadlock.
    Note(link ? "SetLink" : "SetLink (null)");
    std::lock_guard<std::mutex> lock(gLock);
    gLink = link;
  }
  void Reserved4() override { Note("Reserved4"); }
  void AddModelDescription(const char* gender, const char* description) override {
    Note("AddModelDescription " + Text(gender) + " " + Text(description));
  }
  void AddModelHair(const char* gender, const char* hair) override {
    Note("AddModelHair " + Text(gender) + " " + Text(hair));
  }
};

// Bridges handed out and not yet closed; CloseBridge frees only pointers found here.
std::set<StandInBridge*> gBridges;

// Copies the link under the lock and returns it, so the callbacks run without the lock held and
// can call back into this library.
IVGG3CommunicationLink* Link() {
  std::lock_guard<std::mutex> lock(gLock);
  return gLink;
}

}  // namespace

VGG3_EXPORT HelperBridge* OpenBridge(IVGG3CommunicationLink* link) {
  // Journaled before the lock is taken, because Note locks too.
  Note(link ? "OpenBridge" : "OpenBridge (null)");
  auto* bridge = new StandInBridge();
  std::lock_guard<std::mutex> lock(gLock);
  gBridges.insert(bridge);
  return bridge;
}

VGG3_EXPORT void CloseBridge(HelperBridge* bridge) {
  // The cast pointer is used only as a set key until the lookup finds it, and only then deleted.
  auto* ours = static_cast<StandInBridge*>(bridge);
  std::lock_guard<std::mutex> lock(gLock);
  // Closing null still clears the link below.
  if (bridge == nullptr) {
    gJournal.push_back("CloseBridge (null)");
  } else if (gBridges.erase(ours) == 0) {
    gJournal.push_back("CloseBridge (unknown)");
    // An unknown bridge returns early, leaving the link as it is.
    return;
  } else {
    gJournal.push_back("CloseBridge");
    delete ours;
  }
  // After a close, the callback exports find no link and journal that fact instead.
  gLink = nullptr;
}

VGG3_EXPORT const char* VGG3StandIn_Journal() {
  std::lock_guard<std::mutex> lock(gLock);
  gJournalText.clear();
  // Each line ends with a newline; an empty journal gives an empty string.
  for (const std::string& line : gJournal) gJournalText += line + "\n";
  return gJournalText.c_str();
}

VGG3_EXPORT void VGG3StandIn_ClearJournal() {
  std::lock_guard<std::mutex> lock(gLock);
  // Only the journal is cleared; the link and the open bridges stay.
  gJournal.clear();
}

VGG3_EXPORT void VGG3StandIn_DressModel(const char* gender, const char* description, const char* hair,
                                        const char* category, const char* name, const char* baseColor,
                                        const char* pattern, const char* patternColor, const char* accentColor) {
  if (IVGG3CommunicationLink* link = Link()) {
    link->DressModel(gender, description, hair, category, name, baseColor, pattern, patternColor, accentColor);
  } else {
    Note("DressModel without a link");
  }
}

VGG3_EXPORT void VGG3StandIn_DressModelOffThread(const char* gender, const char* description, const char* hair,
                                                 const char* category, const char* name, const char* baseColor,
                                                 const char* pattern, const char* patternColor,
                                                 const char* accentColor) {
  // The thread receives the same pointers, and the join below keeps the caller's strings alive
  // while it runs.
  std::thread caller(VGG3StandIn_DressModel, gender, description, hair, category, name, baseColor, pattern,
                     patternColor, accentColor);
  // Returns only after the callback has finished on the other thread.
  caller.join();
}

VGG3_EXPORT void VGG3StandIn_PutOnItem(const char* name) {
  if (IVGG3CommunicationLink* link = Link()) {
    link->PutOnItem(name);
  } else {
    Note("PutOnItem without a link");
  }
}

VGG3_EXPORT void VGG3StandIn_ReloadClothingData() {
  if (IVGG3CommunicationLink* link = Link()) {
    link->ReloadClothingData();
  } else {
    Note("ReloadClothingData without a link");
  }
}
