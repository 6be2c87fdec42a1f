#include "widgets/html/WebCoreLifecycle.h"

#include <memory>

#include "platform/web/WebCore.h"
#include "shell/ApplicationWin32.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

constexpr int kFolderCapacity = 512;

std::unique_ptr<web::WebCore>& Core() {
  static std::unique_ptr<web::WebCore> core;
  return core;
}

std::vector<WebKeyboardMessage>& Queue() {
  static std::vector<WebKeyboardMessage> queue;
  return queue;
}

// The core is made before the game chooses its folder: until the folder is known the core has
// no base directory, and each update follows the folder the application holds, so a later game
// of the same process that chose another folder does not read pages from the earlier one's.
void TakeGameFolder(web::WebCore& core) {
  wchar_t folder[kFolderCapacity] = {};
  GetApplication()->GetFileSystem()->GetGameFolder(folder, kFolderCapacity);
  folder[kFolderCapacity - 1] = L'\0';
  const std::string narrow = WideToNarrow(folder);
  if (!narrow.empty() && narrow != core.getBaseDirectory()) core.setBaseDirectory(narrow);
}

}  // namespace

void CreateWebCore() {
  if (Core()) return;
  // Pages never host plugins.
  Core() = std::make_unique<web::WebCore>(web::LogLevel::kNone, false, web::PixelFormat::kBGRA);
  TakeGameFolder(*Core());
}

void UpdateWebCore() {
  if (!Core()) return;
  TakeGameFolder(*Core());
  Core()->update();
  Queue().clear();
}

void DestroyWebCore() {
  Core().reset();
  Queue().clear();
  Queue().shrink_to_fit();
}

void QueueWebKeyboardMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message < 0x100 || message > 0x108) return;
  Queue().push_back(WebKeyboardMessage{window, message, wParam, lParam});
}

web::WebCore* GetWebCore() { return Core().get(); }

const std::vector<WebKeyboardMessage>& GetQueuedWebKeyboardMessages() { return Queue(); }

}  // namespace zs
