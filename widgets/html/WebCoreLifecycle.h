// The process's one web core behind every HTML view: made with the game object, stepped once
// per frame after the item tree, ended with the game object; and the keyboard messages the
// game queues for the focused view meanwhile. Main thread only.
#pragma once

#include <vector>

#include "platform/win32/WinTypes.h"

namespace web {
class WebCore;
}

namespace zs {

struct WebKeyboardMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

void CreateWebCore();
void UpdateWebCore();
void DestroyWebCore();
// Keeps only keyboard messages (0x100 to 0x108); the queue empties after each core update.
void QueueWebKeyboardMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Null before CreateWebCore and after DestroyWebCore.
web::WebCore* GetWebCore();
const std::vector<WebKeyboardMessage>& GetQueuedWebKeyboardMessages();

}  // namespace zs
