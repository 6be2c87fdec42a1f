// The designer helper library's stand-in, loaded as the game loads the real one: from the
// program's folder by its Windows name.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/vgg3helper/VGG3HelperDLL.h"
#include "platform/win32/WinModule.h"

namespace {

// Writes down every callback with the thread it came on.
class RecordingLink : public IVGG3CommunicationLink {
 public:
  // Writes one line per dress call, with a null argument shown as '-', so the expected text shows
  // which of the nine values arrived.
  void DressModel(const char* gender, const char* description, const char* hair, const char* category,
                  const char* name, const char* baseColor, const char* pattern, const char* patternColor,
                  const char* accentColor) override {
    std::string line = "DressModel";
    for (const char* text : {gender, description, hair, category, name, baseColor, pattern, patternColor, accentColor})
      line += std::string(" ") + (text ? text : "-");
    Note(line);
  }
  // name is appended as is, so this callback needs a non-null item name.
  void PutOnItem(const char* name) override { Note(std::string("PutOnItem ") + name); }
  void ReloadClothingData() override { Note("ReloadClothingData"); }

  // Call lines and thread ids go into two parallel vectors, so index i of both describes the same
  // callback.
  void Note(const std::string& line) {
    calls.push_back(line);
    threads.push_back(std::this_thread::get_id());
  }

  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
};

// Looks up an export by name and casts it to the given function pointer type; a missing export
// comes back null, and the test checks all eight at once.
template <typename F>
F Proc(HMODULE library, const char* name) {
  return reinterpret_cast<F>(GetProcAddress(library, name));
}

}  // namespace

TEST(HelperStandIn, RecordsTheBridgeCallsAndCallsTheLinkBack) {
  HMODULE library = LoadLibraryW(L"VGG3HelperDLL.dll");
  ASSERT_NE(library, nullptr) << "the stand-in is copied beside the test";
  const auto open = Proc<OpenBridgeFunction>(library, "OpenBridge");
  const auto close = Proc<CloseBridgeFunction>(library, "CloseBridge");
  const auto journal = Proc<StandInJournalFunction>(library, "VGG3StandIn_Journal");
  const auto clear = Proc<StandInClearJournalFunction>(library, "VGG3StandIn_ClearJournal");
  const auto dress = Proc<StandInDressModelFunction>(library, "VGG3StandIn_DressModel");
  const auto dressOffThread = Proc<StandInDressModelFunction>(library, "VGG3StandIn_DressModelOffThread");
  const auto putOn = Proc<StandInPutOnItemFunction>(library, "VGG3StandIn_PutOnItem");
  const auto reload = Proc<StandInReloadClothingDataFunction>(library, "VGG3StandIn_ReloadClothingData");
  ASSERT_TRUE(open && close && journal && clear && dress && dressOffThread && putOn && reload);
  // The journal lives in the loaded library, so it is emptied first in case earlier calls left
  // entries.
  clear();

  RecordingLink link;
  HelperBridge* bridge = open(&link);
  ASSERT_NE(bridge, nullptr);
  bridge->SetLink(&link);
  bridge->AddModelDescription("female", "desc_a");
  bridge->AddModelHair("male", "hair_b");
  dress("female", nullptr, "hair", "shirt", "top", nullptr, nullptr, nullptr, nullptr);
  putOn("hat");
  reload();
  dressOffThread("male", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Closing null gets its own journal entry, and a call after close finds no link, so it is only
  // journalled.
  close(bridge);
  close(nullptr);
  putOn("after close");

  EXPECT_EQ(std::string(journal()),
            "OpenBridge\nSetLink\nAddModelDescription female desc_a\nAddModelHair male hair_b\nCloseBridge\n"
            "CloseBridge (null)\nPutOnItem without a link\n");
  EXPECT_EQ(link.calls, (std::vector<std::string>{"DressModel female - hair shirt top - - - -", "PutOnItem hat",
                                                  "ReloadClothingData", "DressModel male - - - - - - - -"}));
  ASSERT_EQ(link.threads.size(), 4u);
  EXPECT_EQ(link.threads[0], std::this_thread::get_id());
  // The first callback arrives on the test's own thread, while the off-thread dress call arrives
  // on another one.
  EXPECT_NE(link.threads[3], std::this_thread::get_id());
}
