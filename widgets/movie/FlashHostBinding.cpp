/*
 * Loads the movie host library on demand and keeps the communicator that its factory made.
 * LoadFlashCommunicator hands out a test communicator when one is set. Otherwise it uses a single
 * function-local binding that is created on first use.
 */
#include "widgets/movie/FlashHostBinding.h"

#include "platform/win32/WinModule.h"
#include "shell/system/Log.h"

namespace zs {

namespace {
constexpr int kFactoryArgument = 101;
}  // namespace

FlashHostBinding::FlashHostBinding(std::wstring libraryName) : libraryName_(std::move(libraryName)) {}

FlashCommunicator* FlashHostBinding::GetCommunicator() {
  // tried_ is set before loading, so a failed load is never retried and attempts_ never goes past
  // 1.
  if (tried_) return communicator_;
  tried_ = true;
  ++attempts_;
  // The system layer loads only from the program's folder, never from a search path.
  HMODULE library = LoadLibraryW(libraryName_.c_str());
  if (library == nullptr) {
    LogLine(L"Movies are off: the movie host library " + libraryName_ + L" could not be loaded");
    return nullptr;
  }
  auto create = reinterpret_cast<CreateFlashCommunicatorProc>(GetProcAddress(library, kCreateFlashCommunicatorName));
  if (create == nullptr) {
    LogLine(L"Movies are off: " + libraryName_ + L" has no CreateFlashCommunicator");
    return nullptr;
  }
  communicator_ = create(kFactoryArgument);
  return communicator_;
}

namespace {
FlashCommunicator* g_testCommunicator = nullptr;
}  // namespace

void SetFlashCommunicatorForTests(FlashCommunicator* communicator) { g_testCommunicator = communicator; }

FlashCommunicator* LoadFlashCommunicator() {
  // While a test communicator is set, the binding is not consulted at all.
  if (g_testCommunicator != nullptr) return g_testCommunicator;
  static FlashHostBinding binding(L"zuvoflash.dll");
  return binding.GetCommunicator();
}

}  // namespace zs
