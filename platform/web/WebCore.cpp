#include "platform/web/WebCore.h"

#include <algorithm>

#include "platform/web/WebView.h"

namespace web {

WebCore::WebCore(LogLevel, bool enablePlugins, PixelFormat format) : pluginsEnabled_(enablePlugins), format_(format) {}

WebCore::~WebCore() {
  for (WebView* view : views_) view->core_ = nullptr;
  for (WebView* view : doomed_) delete view;
}

void WebCore::setBaseDirectory(const std::string& path) { baseDirectory_ = path; }

WebView* WebCore::createWebView(int width, int height, bool isTransparent, bool, int) {
  // Pages are always drawn in the core's update and copied by render, which is what asynchronous
  // rendering promises; the render rate follows the game's frame rate.
  auto* view = new WebView(this, width, height, isTransparent);
  views_.push_back(view);
  return view;
}

void WebCore::update() {
  updating_ = true;
  // A listener may destroy views or make new ones while this runs.
  const std::vector<WebView*> views = views_;
  for (WebView* view : views) {
    if (std::find(views_.begin(), views_.end(), view) != views_.end()) view->Update();
  }
  updating_ = false;
  std::vector<WebView*> doomed;
  doomed.swap(doomed_);
  for (WebView* view : doomed) delete view;
}

void WebCore::Forget(WebView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
  if (focused_ == view) focused_ = nullptr;
  if (updating_) {
    doomed_.push_back(view);
  } else {
    delete view;
  }
}

void WebCore::SetFocused(WebView* view) { focused_ = view; }

}  // namespace web
