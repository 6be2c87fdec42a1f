/*
 * Holds one page view whose work is queued: loadURL, loadHTML and followed links add requests, and
 * the core's update runs them in order through Process, then lays out and paints when the flags
 * ask for it. Any listener call may destroy the view. Deletion waits while the core updates, so
 * each step after a notification checks destroyed_ and stops with false. Input methods only track
 * the pointer, scroll or queue a link, and render copies the pixels the last update painted.
 */
#include "platform/web/WebView.h"

#include <algorithm>
#include <cstring>

#include "platform/web/PagePainter.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebCore.h"
#include "platform/web/WebViewListener.h"
#include "platform/window/WinUser.h"

namespace web {

namespace {

constexpr int kLineStep = 40;
// Packed with alpha in the top byte, as render reads it; every byte is set, so it reads the same
// in either byte order.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// Characters above 255 become '?', keeping the one-byte-per-character meaning pages have.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += static_cast<char>(c < 256 ? c : '?');
  return out;
}

// Keeps the pixel buffer non-empty and at most 8192 by 8192 pixels, 256 MiB.
int ClampSize(int value) { return std::clamp(value, 1, 8192); }

}  // namespace

WebView::WebView(WebCore* core, int width, int height, bool transparent)
    : core_(core), width_(ClampSize(width)), height_(ClampSize(height)), transparent_(transparent),
      document_(ParseHtml(std::string())) {
  pixels_.assign(static_cast<size_t>(width_) * height_, transparent_ ? 0u : kOpaqueWhite);
}

WebView::~WebView() = default;

// Repeated calls do nothing. The listener is cleared at once, so nothing is reported afterwards.
// With a core, the core deletes the view, later if it is updating, which keeps destroyed_ readable
// by the running step. A view whose core is gone deletes itself now.
void WebView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  listener_ = nullptr;
  if (core_) {
    core_->Forget(this);
  } else {
    delete this;
  }
}

// Only queued: nothing loads before the core's next update, and the empty folder makes relative
// addresses start at the base folder.
void WebView::loadURL(const std::string& url) { requests_.push_back(Request{Request::kUrl, url, {}, std::string()}); }

void WebView::loadHTML(const std::string& html) { requests_.push_back(Request{Request::kHtml, html, {}, std::string()}); }

void WebView::render(unsigned char* destination, int rowSpan, int depth) {
  // Rows are rowSpan bytes apart and all height_ rows are written, so the destination must hold
  // them all; a null destination or any other depth copies nothing.
  if (!destination || (depth != 4 && depth != 3)) return;
  // RGBA exchanges bytes 0 and 2: pixel 0x80FF2010 is written 10 20 FF 80, or FF 20 10 80 when
  // swapped, and depth 3 drops the last byte. Without a core there is no swap.
  const bool swap = core_ && core_->getPixelFormat() == PixelFormat::kRGBA;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* source = pixels_.data() + static_cast<size_t>(y) * width_;
    unsigned char* row = destination + static_cast<ptrdiff_t>(y) * rowSpan;
    for (int x = 0; x < width_; ++x) {
      const uint32_t p = source[x];
      unsigned char* out = row + static_cast<ptrdiff_t>(x) * depth;
      out[0] = static_cast<unsigned char>(swap ? p >> 16 : p);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(swap ? p : p >> 16);
      if (depth == 4) out[3] = static_cast<unsigned char>(p >> 24);
    }
  }
}

// The position is kept because button events carry none; the listener hears only when the link
// under the pointer changes, with an empty address for none.
void WebView::injectMouseMove(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
  const int link = LinkAt(x, y);
  if (link == hoverLink_) return;
  hoverLink_ = link;
  if (listener_) listener_->onChangeTargetURL(link >= 0 ? layout_.hrefs[link] : std::string());
}

void WebView::injectMouseDown(MouseButton button) {
  // Only the left button follows links, as in any browser.
  if (button == MouseButton::kLeft) pressedLink_ = LinkAt(mouseX_, mouseY_);
}

// A click follows a link only when press and release fall on the same link; pressedLink_ is
// cleared either way, so a later release cannot reuse it.
void WebView::injectMouseUp(MouseButton button) {
  if (button != MouseButton::kLeft) return;
  const int link = LinkAt(mouseX_, mouseY_);
  const int pressed = pressedLink_;
  pressedLink_ = -1;
  if (link >= 0 && link == pressed) Follow(link);
}

void WebView::injectKeyboardEvent(HWND, UINT message, WPARAM wParam, LPARAM) {
  // Only key presses count, and only in the focused view. Page Up and Down move by one view
  // height, and ScrollTo clamps End's target to the last screenful.
  if (!hasFocus() || (message != WM_KEYDOWN && message != WM_SYSKEYDOWN)) return;
  switch (static_cast<int>(wParam)) {
    case VK_UP: ScrollTo(scrollY_ - kLineStep); break;
    case VK_DOWN: ScrollTo(scrollY_ + kLineStep); break;
    case VK_PRIOR: ScrollTo(scrollY_ - height_); break;
    case VK_NEXT: ScrollTo(scrollY_ + height_); break;
    case VK_HOME: ScrollTo(0); break;
    case VK_END: ScrollTo(layout_.height); break;
    default: break;
  }
}

void WebView::focus() {
  // Each core has at most one focused view: the previous one loses focus, with its own
  // notification, before this one gains it. Without a core nothing happens.
  if (!core_ || core_->getFocusedView() == this) return;
  if (WebView* previous = core_->getFocusedView()) previous->unfocus();
  core_->SetFocused(this);
  if (listener_) listener_->onChangeKeyboardFocus(true);
}

void WebView::unfocus() {
  if (!hasFocus()) return;
  core_->SetFocused(nullptr);
  if (listener_) listener_->onChangeKeyboardFocus(false);
}

bool WebView::hasFocus() const { return core_ && core_->getFocusedView() == this; }

void WebView::resize(int width, int height) {
  width = ClampSize(width);
  height = ClampSize(height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // The pixels are cleared at once, so render shows the blank clear colour until the next update
  // lays out and paints at the new width.
  pixels_.assign(static_cast<size_t>(width_) * height_, transparent_ ? 0u : kOpaqueWhite);
  needsLayout_ = true;
}

void WebView::setTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  needsPaint_ = true;
}

void WebView::setListener(WebViewListener* listener) { listener_ = listener; }

void WebView::setCallback(const std::string& name) {
  if (std::find(callbacks_.begin(), callbacks_.end(), name) == callbacks_.end()) callbacks_.push_back(name);
}

bool WebView::Update() {
  // Requests made by listeners during this step wait for the next one.
  std::vector<Request> requests;
  requests.swap(requests_);
  for (const Request& request : requests) {
    // Stops at the first request that leaves the view destroyed; the requests after it are dropped
    // with the view.
    if (!Process(request)) return false;
  }
  if (needsLayout_) Relayout();
  if (needsPaint_) Repaint();
  return true;
}

bool WebView::Process(const Request& request) {
  switch (request.kind) {
    case Request::kHtml:
      // Text from loadHTML counts as the game's own page, with no address, and its links resolve
      // from the base folder.
      return Show(ParseHtml(request.text), std::string(), true, std::string());
    case Request::kUrl:
      return LoadAddress(request.text, request.folder);
    case Request::kCallback:
      if (listener_) listener_->onCallback(request.text, request.arguments);
      return !destroyed_;
  }
  return true;
}

bool WebView::LoadAddress(const std::string& url, const std::string& folder) {
  const std::string base = core_ ? core_->getBaseDirectory() : std::string();
  const WebAddress address = ClassifyAddress(url, base, folder);
  // Ignored and callback addresses given to loadURL do nothing and notify nobody; callbacks run
  // only through a followed link.
  if (address.kind == AddressKind::kIgnored || address.kind == AddressKind::kCallback) return true;
  if (listener_) listener_->onBeginNavigation(url);
  if (destroyed_) return false;
  std::string contents;
  switch (address.kind) {
    case AddressKind::kBlank:
      return Show(ParseHtml(std::string()), url, true, std::string());
    case AddressKind::kFile:
      if (ReadBaseFile(base, address.path, contents)) {
        // The new page's folder is its path up to the last slash: "docs/help.html" gives "docs/",
        // and "index.html" gives "".
        const size_t slash = address.path.rfind('/');
        return Show(ParseHtml(contents), url, true, slash == std::string::npos ? "" : address.path.substr(0, slash + 1));
      }
      Fail(url, L"Page not available", L"The page could not be found in the game folder.");
      break;
    case AddressKind::kRemote:
      Fail(url, L"Offline", L"This page is on the internet, and the game does not go online.");
      break;
    default:
      Fail(url, L"Page not available", L"Only pages inside the game folder can be shown.");
      break;
  }
  return !destroyed_;
}

bool WebView::Show(HtmlDocument document, const std::string& url, bool ownPage, const std::string& folder) {
  // Every shown page reports status 200. The title is sent only when it is non-empty, and a
  // destroyed_ check follows each notification. Layout waits for the end of Update.
  if (listener_) listener_->onBeginLoading(url, 200, L"text/html");
  if (destroyed_) return false;
  document_ = std::move(document);
  url_ = url;
  ownPage_ = ownPage;
  folder_ = folder;
  scrollY_ = 0;
  hoverLink_ = pressedLink_ = -1;
  needsLayout_ = true;
  if (listener_ && !document_.title.empty()) listener_->onReceiveTitle(document_.title);
  if (destroyed_) return false;
  if (listener_) listener_->onFinishLoading();
  return !destroyed_;
}

void WebView::Fail(const std::string& url, const std::wstring& title, const std::wstring& message) {
  // ownPage_ is cleared below, so no link on this error page can reach a callback.
  const std::string page = "<html><head><title>" + Narrow(title) + "</title></head><body><h2>" + Narrow(title) +
                           "</h2><p>" + Narrow(message) + "</p><p><font color=\"#808080\">" + Escape(url) +
                           "</font></p></body></html>";
  document_ = ParseHtml(page);
  url_ = url;
  ownPage_ = false;
  scrollY_ = 0;
  hoverLink_ = pressedLink_ = -1;
  needsLayout_ = true;
  if (listener_) listener_->onFailLoading(url);
}

void WebView::Relayout() {
  layout_ = LayoutPage(document_, width_, fonts_);
  needsLayout_ = false;
  needsPaint_ = true;
  ScrollTo(scrollY_);
}

void WebView::Repaint() {
  uint32_t clear = transparent_ ? 0u : kOpaqueWhite;
  if (layout_.hasBackground) clear = layout_.background;
  PaintPage(layout_, scrollY_, fonts_, clear, pixels_.data(), width_, height_);
  needsPaint_ = false;
}

int WebView::LinkAt(int x, int y) const {
  // Pointer positions are in view space, so adding the scroll offset gives page coordinates. The
  // first matching box wins and its link index is returned, or -1 for none.
  const int pageY = y + scrollY_;
  for (const PageLink& link : layout_.links) {
    if (x >= link.x && x < link.x + link.width && pageY >= link.y && pageY < link.y + link.height) return link.index;
  }
  return -1;
}

void WebView::Follow(int link) {
  // Runs from mouse input outside update, so everything is queued and the listener hears of it in
  // the next update.
  const std::string& href = layout_.hrefs[link];
  const WebAddress address = ClassifyAddress(href, core_ ? core_->getBaseDirectory() : std::string(), folder_);
  if (address.kind == AddressKind::kCallback) {
    // Only the game's own pages may call back into it, and only by the names it offered.
    if (ownPage_ && std::find(callbacks_.begin(), callbacks_.end(), address.callback) != callbacks_.end()) {
      requests_.push_back(Request{Request::kCallback, address.callback, address.arguments, std::string()});
    }
    return;
  }
  // Remote and refused addresses are queued too, so they reach LoadAddress and show the failure
  // page; the current folder_ travels with the request.
  if (address.kind != AddressKind::kIgnored) requests_.push_back(Request{Request::kUrl, href, {}, folder_});
}

void WebView::ScrollTo(int y) {
  // The scroll range runs from 0 to the page height minus the view height: a 1000-pixel page in a
  // 300-pixel view scrolls 0..700, and a page shorter than the view stays at 0.
  const int limit = std::max(0, layout_.height - height_);
  const int clamped = std::clamp(y, 0, limit);
  if (clamped == scrollY_) return;
  scrollY_ = clamped;
  needsPaint_ = true;
}

}  // namespace web
