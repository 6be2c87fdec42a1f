// One page shown at a fixed size: loaded from the game's own text or files, laid out and drawn
// by the core's update, copied out by render, driven by injected mouse, keyboard and focus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/HtmlDocument.h"
#include "platform/web/PageLayout.h"
#include "platform/win32/WinTypes.h"

namespace web {

class WebCore;
class WebViewListener;

enum class MouseButton { kLeft, kMiddle, kRight };

class WebView {
 public:
  // Ends the view; it must not be used afterwards.
  void destroy();

  // Remote addresses are never fetched: they show an offline page and report a failed load.
  void loadURL(const std::string& url);
  // The page's bytes are characters 0..255; it counts as one of the game's own pages.
  void loadHTML(const std::string& html);
  // Copies the last drawn page: depth 4 (the core's byte order) or 3 (B, G, R); no partial copy.
  void render(unsigned char* destination, int rowSpan, int depth);

  void injectMouseMove(int x, int y);
  void injectMouseDown(MouseButton button);
  void injectMouseUp(MouseButton button);
  // Window keyboard messages as the window received them; only the focused view acts on them.
  void injectKeyboardEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void focus();
  void unfocus();
  void resize(int width, int height);
  void setTransparent(bool transparent);
  void setListener(WebViewListener* listener);
  // Lets the game's own pages call "Client.name(...)"; others never reach the listener.
  void setCallback(const std::string& name);

  bool hasFocus() const;
  bool isTransparent() const { return transparent_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getScrollY() const { return scrollY_; }
  const std::string& getURL() const { return url_; }
  const std::wstring& getTitle() const { return document_.title; }

 private:
  friend class WebCore;
  struct Request {
    enum Kind { kHtml, kUrl, kCallback } kind;
    std::string text;
    std::vector<std::wstring> arguments;
    std::string folder;  // relative addresses start here: the base folder, or a linking page's
  };

  WebView(WebCore* core, int width, int height, bool transparent);
  ~WebView();
  // One step of the core's update; false when the view was destroyed during it.
  bool Update();
  bool Process(const Request& request);
  bool LoadAddress(const std::string& url, const std::string& folder);
  bool Show(HtmlDocument document, const std::string& url, bool ownPage, const std::string& folder);
  void Fail(const std::string& url, const std::wstring& title, const std::wstring& message);
  void Relayout();
  void Repaint();
  int LinkAt(int x, int y) const;
  void Follow(int link);
  void ScrollTo(int y);

  WebCore* core_;
  WebViewListener* listener_ = nullptr;
  int width_;
  int height_;
  bool transparent_;
  bool destroyed_ = false;
  bool needsLayout_ = true;
  bool needsPaint_ = true;
  std::vector<uint32_t> pixels_;
  std::vector<Request> requests_;
  HtmlDocument document_;
  PageLayout layout_;
  FontCache fonts_;
  std::string url_;
  std::string folder_;   // the page's folder inside the base folder
  bool ownPage_ = false;  // made by the game (its HTML text or a file of its folder)
  std::vector<std::string> callbacks_;
  int mouseX_ = -1;
  int mouseY_ = -1;
  int hoverLink_ = -1;
  int pressedLink_ = -1;
  int scrollY_ = 0;
};

}  // namespace web
